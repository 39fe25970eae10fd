#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Everyday operations on UTF-8 text. Comparisons are by bytes and never depend on the locale.
namespace kavo {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// What stands before the first or last `separator`; the whole text when there is none.
std::string_view Before(std::string_view text, std::string_view separator);
std::string_view BeforeLast(std::string_view text, std::string_view separator);
/// What follows the first `separator`; empty when there is none.
std::string_view After(std::string_view text, std::string_view separator);
/// What follows the last `separator`; the whole text when there is none.
std::string_view AfterLast(std::string_view text, std::string_view separator);

/// Keeps empty pieces, so the empty text has one piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
/// The same at each of several ASCII characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators);
/// Leaves empty pieces out.
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Without the Unicode white space at both ends.
std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);
/// Without the given ASCII characters at the end.
std::string TrimEnd(std::string_view text, std::string_view characters);

/// An empty `from` replaces nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);

/// Character by character, for all of Unicode. Bytes that are not UTF-8 stay.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace kavo
