#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/bytes.h"

/// The cipher and compression that the client shares with its servers. The cipher is AES-256-GCM under the SHA-256 of
/// the setting "cipher.content_key"; a message is nonce, ciphertext and tag. Any thread may call these.
///
/// Each operation gives the length of its output, or a negative code with `out` left empty.
namespace kavo::sdk::crypt_compress {

inline constexpr int32_t kBadInput = -1;
inline constexpr int32_t kNoRoom = -2;
inline constexpr int32_t kFileError = -3;
inline constexpr int32_t kUnlimited = INT32_MAX;

/// 0 when the cipher is usable.
int32_t tool_init();

/// The raw message.
int32_t encrypt_file(const std::filesystem::path& in_file, const std::filesystem::path& out_file);
int32_t decrypt_file(const std::filesystem::path& in_file, const std::filesystem::path& out_file);

/// The message in URL-safe Base64.
int32_t encrypt_url(BytesView in, std::string& out, int32_t max_out_len = kUnlimited);
int32_t decrypt_url(std::string_view in, Bytes& out, int32_t max_out_len = kUnlimited);

/// The message in Base64. Deciphering ignores white space.
int32_t encrypt_content(BytesView in, std::string& out, int32_t max_out_len = kUnlimited);
int32_t decrypt_content(std::string_view in, Bytes& out, int32_t max_out_len = kUnlimited);

/// Reads a raw zlib stream, as `zip::Deflate` writes it.
int32_t unzip_content(BytesView in, Bytes& out, int32_t max_out_len);
/// Gives text: a zlib stream in Base64.
int32_t zip_content(BytesView in, std::string& out, int32_t max_out_len = kUnlimited);

}  // namespace kavo::sdk::crypt_compress
