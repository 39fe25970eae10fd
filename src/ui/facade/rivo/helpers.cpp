/*
 * Builds and reads parameters carried in front of a name, edits and decodes texts, and answers a
 * few questions about the device, the time and the game's state. The functions work on their
 * arguments alone, apart from the screen size, the shared in-game flag and the message bus. Input
 * that cannot be used raises an error instead of giving a partial result.
 */
#include "ui/facade/rivo/helpers.h"

#include "base/parse.h"
#include "base/regex.h"
#include "base/text.h"
#include "base/utf16.h"
#include "core/bus/msg_manager.h"
#include "core/config/const.h"
#include "core/time/util_time.h"
#include "core/util/util_text.h"
#include "platform/engine/device.h"

namespace kavo::RIVO {
namespace {

constexpr float kWidestPadAspect = 1.6f;

constexpr bool IsCharacter(uint32_t code_point) {
    return code_point < 0xD800 || (code_point > 0xDFFF && code_point <= 0x10FFFF);
}

}  // namespace

// The new values take the place of those already in the name, so an empty list just strips them.
std::string SetParams(std::string_view name, const std::vector<int32_t>& values) {
    std::string text;
    for (const int32_t value : values)
        text += Util::AddParam(value);
    return text + RemoveParams(name);
}

std::vector<int32_t> GetParams(std::string_view name) {
    std::vector<int32_t> values;
    std::string collected;
    // An opening bracket drops what was gathered before it, and a closing one parses it:
    // "[3][-1]item" gives 3 and -1. The trailing "item" is gathered but not parsed.
    for (const char character : name) {
        if (character == '[')
            collected.clear();
        else if (character == ']')
            values.push_back(ParseInt(collected));
        else
            collected += character;
    }
    return values;
}

std::string RemoveParams(std::string_view name) {
    return std::string(AfterLast(name, "]"));
}

bool IsPad() {
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()) <
           kWidestPadAspect;
}

std::string GetTimeString(int64_t unix_time) {
    return Util::GetTimeString(unix_time);
}

std::string GetMonthDayTimeTelve(int64_t unix_time) {
    return Util::GetFormatTime(unix_time);
}

bool StringContains(std::string_view str, std::string_view pattern) {
    return Contains(str, pattern);
}

std::string StringReplace(std::string_view str, std::string_view old_str, std::string_view new_str) {
    if (old_str.empty())
        throw RangeError("the text to replace is empty");
    return ReplaceAll(str, old_str, new_str);
}

std::vector<std::string> Matches(std::string_view input_text, std::string_view pattern) {
    std::vector<std::string> texts;
    for (const RegexMatch& match : Regex(pattern).Matches(input_text))
        if (!match.Text().empty())
            texts.push_back(match.Text());
    return texts;
}

std::string GetConvertedString(std::string_view input_string) {
    std::string text;
    for (const std::string& piece : Split(input_string, '-')) {
        const uint32_t code_point = ParseHex(piece);
        // Surrogate halves such as "d83c" are refused, so a character beyond the basic plane must
        // come as its one code point.
        if (!IsCharacter(code_point))
            throw RangeError("\"" + piece + "\" is not a code point");
        AppendCodePoint(text, code_point);
    }
    return text;
}

void LoadMainSceneFinish() {
    Const::State().IS_IN_GAME = true;
}

void Reload() {
    MsgManager::Broadcast("system:reload");
}

}  // namespace kavo::RIVO
