#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Numbers as players, scripts and the server see them. Nothing here depends on the locale.
namespace kavo {

/// The general form with up to 15 significant digits: "0.1", "1E+15", "1E-05", "NaN", "-Infinity".
std::string FormatDouble(double value);
/// The same with up to 7 significant digits.
std::string FormatFloat(float value);
/// The fewest digits that read back as the same float, in the general form's layout: "0.1", "16777216", "1E+07",
/// "1.5E-05", "-0", "3.4028235E+38". Plain digits are used up to seven of them or as many as the number has.
std::string FormatFloatRoundTrip(float value);
/// "True" or "False".
std::string FormatBool(bool value);
/// "-1,234,567".
std::string FormatThousands(int64_t value);

/// A number by a pattern; raises `FormatError` for one that does not suit it.
///
///     ""                     the general form
///     "f1", "F2"             that many decimals
///     "N0"                   the same with thousands separators
///     "D2", "X2", "x8"       an integer in at least that many decimal or hexadecimal digits
///     "0.#", "#.#", "#,0.0"  a picture: "0" is a digit, "#" a digit unless it is an outer zero
///
/// The value is first cut to its 15 or 7 significant digits; halves then round away from zero. Zero has no sign.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(int64_t value, std::string_view pattern);
template <std::integral Integer>
std::string FormatNumber(Integer value, std::string_view pattern) {
    return FormatNumber(static_cast<int64_t>(value), pattern);
}

/// One argument of `FormatIndexed`.
struct FormatArgument {
    FormatArgument(std::string text) : m_value(std::move(text)) {}
    FormatArgument(std::string_view text) : m_value(std::string(text)) {}
    FormatArgument(const char* text) : m_value(std::string(text)) {}
    FormatArgument(bool value) : m_value(FormatBool(value)) {}
    FormatArgument(float value) : m_value(value) {}
    FormatArgument(double value) : m_value(value) {}
    template <std::integral Integer>
    FormatArgument(Integer value) : m_value(static_cast<int64_t>(value)) {}

    /// Text ignores the pattern.
    std::string ToString(std::string_view pattern = {}) const;

    std::variant<std::string, int64_t, float, double> m_value;
};

/// Fills the places "{0}", "{1,-8}" and "{2:f1}" of a text that comes from content; "{{" and "}}" are braces.
/// Raises `FormatError` for a stray brace or a place without an argument.
std::string FormatIndexed(std::string_view text, const std::vector<FormatArgument>& arguments);

}  // namespace kavo
