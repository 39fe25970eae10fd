#include "base/string_helper.h"

#include <fmt/format.h>

#include "base/digest.h"
#include "base/error.h"
#include "base/text.h"
#include "base/utf16.h"

namespace kavo::KavoGame {

void StringHelper::Strip(std::string& text, bool r, bool t, bool space, bool n, bool lk, bool rk, bool c) {
    const std::pair<bool, char> steps[] = {{r, '\r'}, {t, '\t'}, {space, ' '}, {n, '\n'},
                                           {lk, '<'}, {rk, '>'}, {c, '"'}};
    for (const auto& [wanted, character] : steps)
        if (wanted)
            std::erase(text, character);
}

void StringHelper::StandardPath(std::string& path) {
    path = ReplaceAll(ReplaceAll(path, "//", "\\"), "/", "\\");
    const bool names_file = path.size() > 1 && path.find('.', 1) != std::string::npos;
    if (!path.ends_with('\\') && !names_file)
        path += '\\';
    path = ToLower(path);
}

std::string StringHelper::GetUnicodeStringByBytes(BytesView bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(
            static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8));
    std::string text = FromUtf16(units);
    if (bytes.size() % 2 != 0)
        AppendCodePoint(text, kReplacementCharacter);
    return text;
}

std::string StringHelper::GetUTF8StringByBytes(BytesView bytes) {
    return GetString(DecodeUtf8(bytes));
}

std::string StringHelper::GetString(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

Bytes StringHelper::GetBytesByStr(std::string_view text) {
    return Trim(text);
}

void StringHelper::GetBytesByBytes(Bytes& destination, BytesView source) {
    if (destination.size() < source.size())
        throw RangeError(fmt::format("{} bytes do not fit in {}", source.size(), destination.size()));
    std::copy(source.begin(), source.end(), destination.begin());
}

Bytes StringHelper::GetMD5(BytesView bytes) {
    return Md5(bytes);
}

}  // namespace kavo::KavoGame
