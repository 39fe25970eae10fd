#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/bytes.h"

/// Checksums, and bytes as text.
namespace kavo {

/// The 16 bytes of the digest.
Bytes Md5(BytesView bytes);
/// 32 lower-case hexadecimal digits.
std::string Md5Hex(BytesView bytes);

/// The checksum of zlib; `so_far` continues an earlier one.
uint32_t Crc32(BytesView bytes, uint32_t so_far = 0);

/// Two lower-case digits for each byte.
std::string ToHex(BytesView bytes);
std::optional<Bytes> FromHex(std::string_view text);

std::string ToBase64(BytesView bytes);
/// White space is ignored. Nothing for any other foreign character or for wrong padding.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace kavo
