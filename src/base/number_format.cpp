/*
 * Turns numbers into text and fills the numbered places of a text with them. Without a pattern a
 * real number goes to the formatting library; with one it becomes a `Decimal`, the pattern becomes
 * a `Picture`, and `Render` lays the one out by the other. `FormatIndexed` hands a place to
 * `FillPlace`, which comes back through `FormatArgument::ToString` to the `FormatNumber`
 * overloads. Nothing is kept between calls.
 */
#include "base/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/error.h"
#include "base/parse.h"
#include "base/text.h"
#include "base/utf16.h"

namespace kavo {
namespace {

constexpr int32_t kDoubleDigits = 15;
constexpr int32_t kFloatDigits = 7;
constexpr int32_t kMaxPrecision = 99;
constexpr int32_t kMaxWidth = 1'000'000;

/// The value 0.<digits> x 10^point.
struct Decimal {
    bool m_negative = false;
    std::string m_digits;
    int32_t m_point = 0;

    // Places outside the stored digits read as zero, so rounding and rendering need no padding on
    // either side.
    char Digit(int32_t index) const { return index >= 0 && index < CountOf(m_digits) ? m_digits[index] : '0'; }
    bool IsZero() const { return m_digits.find_first_not_of('0') == std::string::npos; }

    // 9.96 to one decimal: digits "996" and point 1 keep two digits, and the '6' carries. Both
    // nines fall away, leaving "1" with point 2, which is 10.
    void RoundToDecimals(int32_t decimals) {
        const int32_t kept = m_point + decimals;
        const bool carry = Digit(kept) >= '5';
        // A negative count puts the cut above the first digit; `Digit` gave '0' there, so nothing
        // carries and the number becomes zero.
        m_digits.resize(std::clamp(kept, 0, CountOf(m_digits)));
        if (!carry)
            return;
        while (m_digits.ends_with('9'))
            m_digits.pop_back();
        if (m_digits.empty()) {
            m_digits = "1";
            ++m_point;
        } else {
            ++m_digits.back();
        }
    }
};

// Cutting to the significant digits first hides the binary tail: 1.005 is stored slightly below
// that, but its 15 digits end in zeros after the 5, so "f2" gives 1.01.
Decimal ToDecimal(double value, int32_t significant) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const size_t exponent = text.find('e');
    return {value < 0, text[0] + text.substr(2, exponent - 2), ParseInt(text.substr(exponent + 1)) + 1};
}

// The sign is cut from the text because negating the lowest int64_t would overflow.
Decimal ToDecimal(int64_t value) {
    const std::string digits = std::to_string(value).substr(value < 0);
    return {value < 0, digits, CountOf(digits)};
}

struct Picture {
    int32_t m_whole_digits = 1;
    int32_t m_min_decimals = 0;
    int32_t m_max_decimals = 0;
    bool m_grouped = false;
};

[[noreturn]] void RaiseBadPattern(std::string_view pattern) {
    throw FormatError(fmt::format("\"{}\" is not a pattern for this number", pattern));
}

int32_t PrecisionOf(std::string_view pattern, int32_t fallback) {
    const std::optional<int32_t> precision = pattern.size() == 1 ? fallback : TryParseInt(pattern.substr(1));
    if (!precision || *precision < 0 || *precision > kMaxPrecision)
        RaiseBadPattern(pattern);
    return *precision;
}

// Needs a non-empty pattern. "#,0.0" gives one whole digit, one decimal at least and at most, and
// grouping.
Picture ReadPicture(std::string_view pattern) {
    if (const size_t letter = std::string_view("fFnN").find(pattern[0]); letter != std::string_view::npos) {
        const int32_t decimals = PrecisionOf(pattern, 2);
        return {1, decimals, decimals, letter >= 2};
    }
    const std::string_view whole = Before(pattern, ".");
    const std::string_view fraction = After(pattern, ".");
    if (whole.find_first_not_of("0#,") != whole.npos || fraction.find_first_not_of("0#") != fraction.npos)
        RaiseBadPattern(pattern);
    const std::string places = ReplaceAll(whole, ",", "");
    // Whole digits are compulsory from the first '0' on, decimals up to the last '0'. Without a
    // '0' both counts are 0: the first by the `min`, the second because npos + 1 wraps around.
    return {static_cast<int32_t>(places.size() - std::min(places.find('0'), places.size())),
            static_cast<int32_t>(fraction.rfind('0') + 1), CountOf(fraction), Contains(whole, ",")};
}

std::string Render(Decimal number, const Picture& picture) {
    number.RoundToDecimals(picture.m_max_decimals);
    // Tested after rounding, so that -0.04 by "f1" gives "0.0" without a sign. The reset also
    // takes the point to 0, so zero by "#.#" gives an empty text.
    if (number.IsZero())
        number = {};

    std::string text = number.m_negative ? "-" : "";
    // `place` is 1 for the units. Starting above the number's own digits writes leading zeros; a
    // comma follows places 4, 7 and so on.
    for (int32_t place = std::max(number.m_point, picture.m_whole_digits); place > 0; --place) {
        text += number.Digit(number.m_point - place);
        if (picture.m_grouped && place > 1 && place % 3 == 1)
            text += ',';
    }
    // Only zeros beyond the compulsory decimals go: 1.5 by "0.0##" drops from three decimals to
    // one.
    int32_t decimals = picture.m_max_decimals;
    while (decimals > picture.m_min_decimals && number.Digit(number.m_point + decimals - 1) == '0')
        --decimals;
    if (decimals > 0)
        text += '.';
    for (int32_t i = 0; i < decimals; ++i)
        text += number.Digit(number.m_point + i);
    return text;
}

std::string FormatReal(double value, int32_t significant, std::string_view pattern) {
    // NaN and the infinities have no digits to lay out, so they leave before the pattern is even
    // read.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (!pattern.empty())
        return Render(ToDecimal(value, significant), ReadPicture(pattern));
    // The library would write negative zero as "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
}

/// `place` is what stands between the braces.
std::string FillPlace(std::string_view place, const std::vector<FormatArgument>& arguments) {
    // The pattern is split off first, so that the comma in "{0:#,0}" is not taken for a width.
    const std::string_view head = Before(place, ":");
    const int32_t index = ParseInt(Before(head, ","));
    const int32_t width = Contains(head, ",") ? ParseInt(After(head, ",")) : 0;
    if (index < 0 || index >= CountOf(arguments) || width < -kMaxWidth || width > kMaxWidth)
        throw FormatError(fmt::format("the place {{{}}} cannot be filled", place));

    const std::string text = arguments[index].ToString(After(place, ":"));
    // Width counts UTF-16 units, not bytes, and a longer text is left whole. The limit checked
    // above also keeps `abs` from overflowing.
    const std::string padding(std::max(0, std::abs(width) - Utf16Length(text)), ' ');
    return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatDouble(double value) {
    return FormatNumber(value, "");
}

std::string FormatFloat(float value) {
    return FormatNumber(value, "");
}

std::string FormatFloatRoundTrip(float value) {
    if (std::isnan(value) || std::isinf(value))
        return FormatReal(value, kFloatDigits, "");
    // The library gives the shortest digits as "d.ddde+x"; only their layout is ours.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string_view scientific(buffer, end);
    const size_t e = scientific.find('e');
    // Taken from the text, since a comparison with 0 would miss the sign of -0.
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9')
            digits += c;
    const int32_t exponent = ParseInt(std::string_view(scientific).substr(e + 1 + (scientific[e + 1] == '+')));
    const int32_t count = CountOf(digits);
    // Where the first digit stands: 1 for units, 0 for tenths.
    const int32_t scale = exponent + 1;

    std::string text = negative ? "-" : "";
    // 1e7 has one digit and scale 8, above seven, so it becomes "1E+07"; 16777216 has eight digits
    // for the same scale and stays plain. At the low end 0.0001 has scale -3 and is the last plain
    // power of ten.
    if (scale > std::max(count, kFloatDigits) || scale < -3) {
        text += digits.substr(0, 1);
        if (count > 1)
            text += "." + digits.substr(1);
        return text + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    if (scale <= 0)
        return text + "0." + std::string(-scale, '0') + digits;
    if (scale >= count)
        return text + digits + std::string(scale - count, '0');
    return text + digits.substr(0, scale) + "." + digits.substr(scale);
}

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

std::string FormatThousands(int64_t value) {
    return FormatNumber(value, "N0");
}

std::string FormatNumber(double value, std::string_view pattern) {
    return FormatReal(value, kDoubleDigits, pattern);
}

std::string FormatNumber(float value, std::string_view pattern) {
    return FormatReal(value, kFloatDigits, pattern);
}

std::string FormatNumber(int64_t value, std::string_view pattern) {
    if (pattern.empty())
        return std::to_string(value);
    switch (pattern[0]) {
        case 'd':
        case 'D':
            return Render(ToDecimal(value), {std::max(1, PrecisionOf(pattern, 1))});
        case 'x':
            // A negative value shows its 64-bit two's complement, so -1 gives sixteen digits even
            // if it came from a narrower type.
            return fmt::format("{:0{}x}", static_cast<uint64_t>(value), PrecisionOf(pattern, 1));
        case 'X':
            return fmt::format("{:0{}X}", static_cast<uint64_t>(value), PrecisionOf(pattern, 1));
        default:
            return Render(ToDecimal(value), ReadPicture(pattern));
    }
}

std::string FormatArgument::ToString(std::string_view pattern) const {
    return std::visit(
        [&]<class Value>(const Value& value) {
            // The type held picks the overload, so a float keeps its 7 digits and an integer never
            // passes through double.
            if constexpr (std::is_same_v<Value, std::string>)
                return value;
            else
                return FormatNumber(value, pattern);
        },
        m_value);
}

std::string FormatIndexed(std::string_view text, const std::vector<FormatArgument>& arguments) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{' && text[i] != '}') {
            result += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == text[i]) {
            // Steps over the first brace of a pair; the loop steps over the second.
            result += text[i++];
        } else {
            const size_t close = text.find('}', i);
            // `close` equals `i` when the brace found is itself a lone '}'.
            if (close == i || close == text.npos)
                throw FormatError(fmt::format("stray brace in \"{}\"", text));
            result += FillPlace(text.substr(i + 1, close - i - 1), arguments);
            // Scanning goes on after the place, so braces inside an argument's text are not read
            // as places.
            i = close;
        }
    }
    return result;
}

}  // namespace kavo
