/*
 * Turns numbers into short texts, draws and compares numbers, and writes and reads bracketed
 * parameters in names. AddParam and AddParamList build the brackets that GetParamList takes apart
 * again, and the two item-name readers pick one parameter from its result by position. The
 * functions keep no state, so they can be called in any order.
 */
#include "core/util/util_text.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/digest.h"
#include "base/number_format.h"
#include "base/parse.h"
#include "platform/engine/random.h"

namespace kavo::Util {
namespace {

/// By `LANGUAGE_TYPE`.
constexpr std::array kLanguageNames = {
    "english",    "german",     "french", "portugal",  "spain",  "russian", "chinese", "traditional_chinese",
    "indonesian", "vietnamese", "thai",   "ukrainian", "korean", "turkish", "italian", "japanese",
    "malay",      "polish",     "dutch",  "romanian",  "czech"};

constexpr int32_t kMostDecimalsOfAFloat = 7;

// A missing parameter and one that is no number both give 0, just like a real "0". Empty brackets
// are dropped before counting, so index 0 of "[][5]" is 5.
int64_t NumericParam(std::string_view name, size_t index) {
    const std::vector<std::string> params = GetParamList(name);
    return index < params.size() ? TryParseLong(params[index]).value_or(0) : 0;
}

}  // namespace

std::string LongValueToString(int64_t value, int32_t decimals) {
    // Two decimals give ".##", and nine are cut to seven marks. Below one the pattern stays empty.
    const std::string pattern = decimals < 1 ? "" : "." + std::string(std::min(decimals, kMostDecimalsOfAFloat), '#');
    const auto x = static_cast<float>(value);
    // This also takes every negative value, so -5000 is written in full, without a suffix.
    if (value <= 999)
        return std::to_string(value);
    if (value <= 999'999)
        return FormatNumber(x / 1e3f, pattern) + "k";
    if (value <= 999'999'999)
        return FormatNumber(x / 1e6f, pattern) + "m";
    // From here the limits are compared as floats, unlike the integer limits above.
    if (x < 1e12f)
        return FormatNumber(x / 1e9f, pattern) + "b";
    if (x < 1e15f)
        return FormatNumber(x / 1e12f, pattern) + "t";
    return "999.99t";
}

std::string LongValueToCommaString(int64_t value) {
    return FormatThousands(value);
}

glm::vec3 Round(const glm::vec3& vector) {
    return {RoundHalfToEven(vector.x), RoundHalfToEven(vector.y), RoundHalfToEven(vector.z)};
}

// The ends may come in either order. For an upper end at the type's maximum the draw is moved down
// by one and the result back up: a lower end of 5 draws from 4 and adds 1. Limiting the lower end
// to -max keeps the subtraction from overflowing.
int32_t RandomRange(int32_t min, int32_t max) {
    if (min > max)
        std::swap(min, max);
    // The engine leaves the upper bound out, and the largest integer has no successor.
    if (max == std::numeric_limits<int32_t>::max())
        return engine::Random::Range(std::max(min, -max) - 1, max) + 1;
    return engine::Random::Range(min, max + 1);
}

int64_t Max(const std::vector<int64_t>& values) {
    return values.empty() ? std::numeric_limits<int64_t>::min() : std::ranges::max(values);
}

int64_t Min(const std::vector<int64_t>& values) {
    return values.empty() ? std::numeric_limits<int64_t>::max() : std::ranges::min(values);
}

// No value and an empty value differ here: the first gives no text, the second "[]". GetParamList
// skips the "[]", so "3", "", "7" come back as "3", "7" and the later positions move up.
std::string AddParam(std::optional<std::string_view> value) {
    return value ? fmt::format("[{}]", *value) : "";
}

std::string AddParam(int64_t value) {
    return AddParam(std::to_string(value));
}

std::string AddParamList(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values)
        text += AddParam(value);
    return text;
}

std::vector<std::string> GetParamList(std::string_view name) {
    // Brackets do not nest: a parameter runs from a "[" to the next "]", whatever stands between them.
    std::vector<std::string> params;
    // In "[3]cell_item" the opening bracket is at 0 and the closing one at 2, so one character
    // from position 1 is taken. In "[a[b]" the parameter is "a[b". A bracket that is never closed
    // ends the search, and what was found before it is kept.
    size_t open = name.find('[');
    while (open != std::string_view::npos) {
        const size_t close = name.find(']', open + 1);
        if (close == std::string_view::npos)
            break;
        if (close > open + 1)
            params.emplace_back(name.substr(open + 1, close - open - 1));
        open = name.find('[', close + 1);
    }
    return params;
}

int64_t GetIapInstantIdByItemName(std::string_view name) {
    return NumericParam(name, 0);
}

int64_t GetIapProjectIdByItemName(std::string_view name) {
    return NumericParam(name, 1);
}

std::string GetMd5(BytesView bytes) {
    return Md5Hex(bytes);
}

// The id is the index, so the names must stay in the order of the enum. ALL, which is -1, falls
// back to index 0.
std::string GetCurLanguageString(int32_t language_id) {
    return kLanguageNames[language_id > 0 && language_id < CountOf(kLanguageNames) ? language_id : 0];
}

void ShowDebugInfo(const std::vector<std::string>& values) {
    std::string line = "debug ===> ";
    for (const std::string& value : values)
        line += value + ", ";
    console::Log(line);
}

}  // namespace kavo::Util
