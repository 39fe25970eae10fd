#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Reading values from text, whatever the locale. The whole text must be the value, apart from white space around
/// it, and must fit the type. `Parse...` raises `FormatError` where `TryParse...` gives nothing.
namespace kavo {

/// Decimal digits after an optional sign.
std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<uint64_t> TryParseULong(std::string_view text);
/// Hexadecimal digits with no sign or prefix.
std::optional<uint32_t> TryParseHex(std::string_view text);
/// With an optional point, exponent and thousands separators; also "NaN", "Infinity" and "-Infinity".
std::optional<double> TryParseDouble(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

int32_t ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
uint32_t ParseHex(std::string_view text);
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace kavo
