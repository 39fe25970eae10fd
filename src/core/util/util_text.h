#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "base/bytes.h"
#include "base/enum_names.h"

namespace kavo {

KAVO_ENUM(LANGUAGE_TYPE, ALL = -1, ENGLISH, GERMAN, FRENCH, PORTUGUESE, SPAIN, RUSSIAN, CHINESE, TRADITIONALCHINESE,
          INDONESIAN, VIETNAMESE, THAI, UKRAINIAN, KOREAN, TURKISH, ITALIAN, JAPANESE, MALAY, POLISH, DUTCH, ROMANIAN,
          CZECH);

/// Numbers as the player reads them, and the bracketed parameters that node names carry ("[3]cell_item").
namespace Util {

/// "999", "1.5k", "1.23m", "2.5b", "7t", with at most `decimals` decimals.
std::string LongValueToString(int64_t value, int32_t decimals);
/// "-1,234,567".
std::string LongValueToCommaString(int64_t value);

/// Halves go to the even neighbour.
glm::vec3 Round(const glm::vec3& vector);
/// Both ends are included.
int32_t RandomRange(int32_t min, int32_t max);
/// For no values, the opposite end of the type's range.
int64_t Max(const std::vector<int64_t>& values);
int64_t Min(const std::vector<int64_t>& values);

/// "[value]"; the empty text for no value.
std::string AddParam(std::optional<std::string_view> value);
std::string AddParam(int64_t value);
std::string AddParamList(const std::vector<std::string>& values);
/// The parameters of a node name that are not empty, in order.
std::vector<std::string> GetParamList(std::string_view name);
/// The first and the second parameter as a number, else 0.
int64_t GetIapInstantIdByItemName(std::string_view name);
int64_t GetIapProjectIdByItemName(std::string_view name);

/// 32 lower-case hexadecimal digits.
std::string GetMd5(BytesView bytes);

/// The name that documents and requests use for a `LANGUAGE_TYPE`; "english" for an unknown one.
std::string GetCurLanguageString(int32_t language_id);

/// Logs the values on one line.
void ShowDebugInfo(const std::vector<std::string>& values);

}  // namespace Util
}  // namespace kavo
