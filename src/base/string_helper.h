#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"

/// The fight's text helpers: cleanup, the folder form of paths, bytes as text with NUL cut-off, digests, and the byte
/// sizes of the primitive types as the fight's binary formats write them.
namespace kavo::KavoGame::StringHelper {

inline constexpr int32_t s_IntSize = 4;
inline constexpr int32_t s_UIntSize = 4;
inline constexpr int32_t s_LongSize = 8;
inline constexpr int32_t s_FloatSize = 4;
inline constexpr int32_t s_Float2Size = 8;
inline constexpr int32_t s_Float3Size = 12;
inline constexpr int32_t s_Float4Size = 16;
inline constexpr int32_t s_DoubleSize = 8;
inline constexpr int32_t s_CharSize = 1;
inline constexpr int32_t s_ByteSize = 1;
inline constexpr int32_t s_BoolSize = 1;
inline constexpr int32_t s_ShortSize = 2;

/// Removes every "\r", "\t", " ", "\n", "<", ">" and "\"" whose flag is set, in that order.
void Strip(std::string& text, bool r, bool t, bool space, bool n, bool lk, bool rk, bool c);
/// Backslashes for slashes, lower case, and a closing backslash unless the path names a file (has a dot after its
/// first character): "Data/Maps" becomes "data\maps\".
void StandardPath(std::string& path);

/// UTF-16 little-endian; an odd last byte reads as U+FFFD.
std::string GetUnicodeStringByBytes(BytesView bytes);
/// UTF-8, up to the first NUL.
std::string GetUTF8StringByBytes(BytesView bytes);
std::string GetString(std::string_view text);
/// The text without white space at its ends.
Bytes GetBytesByStr(std::string_view text);
/// Copies the source over the start of the destination; raises `RangeError` when the destination is shorter.
void GetBytesByBytes(Bytes& destination, BytesView source);

/// The 16 bytes of the digest; text by its UTF-8 bytes.
Bytes GetMD5(BytesView bytes);

}  // namespace kavo::KavoGame::StringHelper
