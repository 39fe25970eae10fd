/*
 * Reads numbers and booleans through two layers: the `TryParse...` functions do the reading, and
 * the `Parse...` ones pass their result to `Expect`, which turns an empty optional into a
 * `FormatError`. Integers share one template, and floats are read as doubles and then narrowed.
 * `std::from_chars` does the numeric work, so the code around it handles what that function
 * refuses or takes too freely: white space, a leading plus, separators and special words.
 */
#include "base/parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "base/error.h"
#include "base/text.h"

namespace kavo {
namespace {

template <class Integer>
std::optional<Integer> ReadInteger(std::string_view text, int base) {
    // `std::from_chars` skips no white space and refuses a plus, so both go first. The plus is
    // dropped only before a digit: "+5" gives 5, while "+-5" keeps its plus and fails.
    text = TrimView(text);
    if (base == 10 && text.size() > 1 && text[0] == '+' && IsDigit(text[1]))
        text.remove_prefix(1);
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The end must be reached as well, or "12abc" would pass as 12.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// Digits, point and exponent, with no sign in front.
std::optional<double> ReadMagnitude(std::string_view text) {
    // Refuses a second sign, as in "--5", and the words "inf" and "nan", which `std::from_chars`
    // would accept.
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '.'))
        return std::nullopt;
    // Commas are dropped only before the point or exponent: "1,234.5" becomes "1234.5", but
    // "1.2,3" keeps its comma and is refused.
    const size_t whole_end = std::min(text.find_first_not_of("0123456789,"), text.size());
    const std::string plain = ReplaceAll(text.substr(0, whole_end), ",", "").append(text.substr(whole_end));

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Too large and too small give the same error code; a minus here can only belong to the
    // exponent. So "1e-400" leaves `value` at 0 and is accepted, while "1e400" is refused.
    const bool underflowed = error == std::errc::result_out_of_range && Contains(plain, "-");
    if ((error != std::errc() && !underflowed) || end != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

template <class Value>
Value Expect(std::optional<Value> value, std::string_view text, std::string_view kind) {
    if (!value)
        throw FormatError(fmt::format("\"{}\" is not {}", text, kind));
    return *value;
}

}  // namespace

std::optional<int32_t> TryParseInt(std::string_view text) {
    return ReadInteger<int32_t>(text, 10);
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    return ReadInteger<int64_t>(text, 10);
}

std::optional<uint64_t> TryParseULong(std::string_view text) {
    return ReadInteger<uint64_t>(text, 10);
}

// The whole-text rule refuses a prefix: "0x1F" reads 0 and stops at the "x".
std::optional<uint32_t> TryParseHex(std::string_view text) {
    return ReadInteger<uint32_t>(text, 16);
}

std::optional<double> TryParseDouble(std::string_view text) {
    text = TrimView(text);
    if (text == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    // The sign is taken off here because `ReadMagnitude` refuses one. Negating afterwards also
    // serves "-Infinity" and keeps the sign of "-0".
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const std::optional<double> magnitude =
        text == "Infinity" ? std::numeric_limits<double>::infinity() : ReadMagnitude(text);
    return magnitude && negative ? -*magnitude : magnitude;
}

std::optional<float> TryParseFloat(std::string_view text) {
    const std::optional<double> value = TryParseDouble(text);
    // A finite double beyond the float range, such as "1e39", turns infinite when narrowed and is
    // refused; a written "Infinity" is infinite on both sides and passes.
    if (!value || std::isinf(static_cast<float>(*value)) != std::isinf(*value))
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(TrimView(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

int32_t ParseInt(std::string_view text) {
    return Expect(TryParseInt(text), text, "a 32-bit integer");
}

int64_t ParseLong(std::string_view text) {
    return Expect(TryParseLong(text), text, "a 64-bit integer");
}

uint32_t ParseHex(std::string_view text) {
    return Expect(TryParseHex(text), text, "a hexadecimal number");
}

double ParseDouble(std::string_view text) {
    return Expect(TryParseDouble(text), text, "a number");
}

float ParseFloat(std::string_view text) {
    return Expect(TryParseFloat(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return Expect(TryParseBool(text), text, "true or false");
}

}  // namespace kavo
