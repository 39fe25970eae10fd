#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"

/// Checksums, and bytes as text.
namespace kavo {

/// The 16 bytes of the digest.
Bytes Md5(BytesView bytes);
/// 32 lower-case hexadecimal digits.
std::string Md5Hex(BytesView bytes);

/// The digest of bytes that come piece by piece, so that a large file needs no more memory than a piece.
class Md5Stream {
public:
    Md5Stream();
    Md5Stream(Md5Stream&&) noexcept;
    ~Md5Stream();

    void Add(BytesView piece);
    /// As `Md5Hex` of all pieces together. Ends the stream.
    std::string Hex();

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

/// As `Md5Hex` of the file's bytes, read a piece at a time. Raises `FileError`.
std::string Md5HexOfFile(const std::filesystem::path& path);

/// The checksum of zlib; `so_far` continues an earlier one.
uint32_t Crc32(BytesView bytes, uint32_t so_far = 0);

/// Two lower-case digits for each byte.
std::string ToHex(BytesView bytes);
std::optional<Bytes> FromHex(std::string_view text);

std::string ToBase64(BytesView bytes);
/// White space is ignored. Nothing for any other foreign character or for wrong padding.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace kavo
