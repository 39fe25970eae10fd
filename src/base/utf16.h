#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"

/// Text is UTF-8, but the lengths and positions that players and scripts see count UTF-16 units. Whatever is not a
/// whole character (a stray byte, half of a surrogate pair) reads as U+FFFD.
namespace kavo {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Removes the first character of `text`, which is not empty, and gives it.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t character);

/// Bytes from outside as valid UTF-8.
std::string DecodeUtf8(BytesView bytes);
/// Without a leading byte order mark.
std::string_view WithoutBom(std::string_view text);

/// UTF-16 little-endian bytes; an odd last byte reads as U+FFFD.
std::string DecodeUtf16Le(BytesView bytes);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

int32_t Utf16Length(std::string_view text);
/// Both raise `RangeError` unless the cut lies inside the text.
std::string Utf16Substring(std::string_view text, int32_t start, int32_t length);
std::string Utf16Substring(std::string_view text, int32_t start);

}  // namespace kavo
