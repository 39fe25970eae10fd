#include "base/text.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

#include <fmt/format.h>

#include "base/utf16.h"

namespace kavo {
namespace {

constexpr size_t kNone = std::string_view::npos;

bool IsWhiteSpace(char32_t c) {
    constexpr std::u32string_view kOthers = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (c >= U'\t' && c <= U'\r') || (c >= 0x2000 && c <= 0x200A) || kOthers.find(c) != kNone;
}

template <class Find>
std::vector<std::string> SplitWhere(std::string_view text, size_t separator_size, Find find) {
    std::vector<std::string> pieces;
    for (size_t at = find(text); at != kNone; at = find(text)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator_size);
    }
    pieces.emplace_back(text);
    return pieces;
}

locale_t UnicodeLocale() {
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

std::string MapCharacters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t character = TakeCodePoint(text);
        const char32_t mapped = map(character, UnicodeLocale());
        if (mapped == character)
            result.append(rest, 0, rest.size() - text.size());
        else
            AppendCodePoint(result, mapped);
    }
    return result;
}

}  // namespace

std::string_view Before(std::string_view text, std::string_view separator) {
    return text.substr(0, text.find(separator));
}

std::string_view BeforeLast(std::string_view text, std::string_view separator) {
    return text.substr(0, text.rfind(separator));
}

std::string_view After(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    return text.substr(at == kNone ? text.size() : at + separator.size());
}

std::string_view AfterLast(std::string_view text, std::string_view separator) {
    const size_t at = text.rfind(separator);
    return at == kNone ? text : text.substr(at + separator.size());
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    return SplitWhere(text, separator.size(),
                      [&](std::string_view rest) { return separator.empty() ? kNone : rest.find(separator); });
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators) {
    return SplitWhere(text, 1, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string_view TrimView(std::string_view text) {
    size_t begin = text.size();
    size_t end = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t at = text.size() - rest.size();
        if (IsWhiteSpace(TakeCodePoint(rest)))
            continue;
        begin = std::min(begin, at);
        end = text.size() - rest.size();
    }
    return text.substr(begin, std::max(begin, end) - begin);
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    if (const size_t at = text.find(from); at != kNone && !from.empty())
        result.replace(at, from.size(), to);
    return result;
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, towlower_l);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, towupper_l);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

}  // namespace kavo
