#include "base/utf16.h"

#include <iterator>

#include <fmt/format.h>
#include <utf8.h>

#include "base/arithmetic.h"
#include "base/error.h"

namespace kavo {
namespace {

constexpr char32_t kFirstPairedCharacter = 0x10000;

constexpr bool IsLeadSurrogate(char32_t unit) {
    return (unit & 0xFC00) == 0xD800;
}
constexpr bool IsTrailSurrogate(char32_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const char* next = text.data();
    uint32_t character = 0;
    if (utf8::internal::validate_next(next, text.data() + text.size(), character) != utf8::internal::UTF8_OK) {
        text.remove_prefix(1);
        return kReplacementCharacter;
    }
    text.remove_prefix(next - text.data());
    return character;
}

void AppendCodePoint(std::string& text, char32_t character) {
    const bool valid = utf8::internal::is_code_point_valid(character);
    utf8::unchecked::append(valid ? character : kReplacementCharacter, std::back_inserter(text));
}

std::string DecodeUtf8(BytesView bytes) {
    if (utf8::is_valid(bytes.begin(), bytes.end()))
        return std::string(bytes);
    std::string text;
    while (!bytes.empty())
        AppendCodePoint(text, TakeCodePoint(bytes));
    return text;
}

std::string_view WithoutBom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    return text.starts_with(kBom) ? text.substr(kBom.size()) : text;
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = DecodeUtf8(text);
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        if (IsLeadSurrogate(character) && i + 1 < units.size() && IsTrailSurrogate(units[i + 1]))
            character = kFirstPairedCharacter + ((character & 0x3FF) << 10) + (units[++i] & 0x3FF);
        AppendCodePoint(text, character);
    }
    return text;
}

std::string DecodeUtf16Le(BytesView bytes) {
    const uint8_t* data = Unsigned(bytes);
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    std::string text = FromUtf16(units);
    if (bytes.size() % 2 != 0)
        AppendCodePoint(text, kReplacementCharacter);
    return text;
}

int32_t Utf16Length(std::string_view text) {
    int32_t length = 0;
    while (!text.empty())
        length += TakeCodePoint(text) < kFirstPairedCharacter ? 1 : 2;
    return length;
}

std::string Utf16Substring(std::string_view text, int32_t start, int32_t length) {
    const std::u16string units = ToUtf16(text);
    if (start < 0 || length < 0 || length > CountOf(units) - start)
        throw RangeError(fmt::format("cannot cut {} characters at {} from a text of {}", length, start, units.size()));
    return FromUtf16(std::u16string_view(units).substr(start, length));
}

std::string Utf16Substring(std::string_view text, int32_t start) {
    return Utf16Substring(text, start, WrappingSubtract(Utf16Length(text), start));
}

}  // namespace kavo
