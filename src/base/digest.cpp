/*
 * Computes MD5 and CRC-32 checksums and converts bytes to and from hex and Base64, on top of
 * OpenSSL and zlib. A file is hashed by feeding its pieces to an Md5Stream, so its size does not
 * decide how much memory is needed. Failed digest calls raise Error, whereas malformed text makes
 * the decoders return nullopt.
 */
#include "base/digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "base/arithmetic.h"
#include "base/error.h"
#include "base/open_file.h"

namespace kavo {
namespace {

constexpr uint64_t kFilePiece = uint64_t{1} << 16;
constexpr size_t kMd5Size = 16;

void Require(int succeeded) {
    if (!succeeded)
        throw Error("MD5 is not available");
}

}  // namespace

Bytes Md5(BytesView bytes) {
    Bytes digest(16, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), UnsignedMutable(digest), nullptr, EVP_md5(), nullptr))
        throw Error("MD5 is not available");
    return digest;
}

std::string Md5Hex(BytesView bytes) {
    return ToHex(Md5(bytes));
}

struct Md5Stream::Context {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Md5Stream::Md5Stream() : m_context(std::make_unique<Context>()) {
    // The context is tested first because EVP_MD_CTX_new gives null when it cannot allocate.
    Require(m_context->m_context && EVP_DigestInit_ex(m_context->m_context.get(), EVP_md5(), nullptr));
}

// The move constructor and destructor are defaulted here, where Context is a complete type, as
// unique_ptr needs to delete it. A moved-from stream has no context and must not be used again.
Md5Stream::Md5Stream(Md5Stream&&) noexcept = default;
Md5Stream::~Md5Stream() = default;

void Md5Stream::Add(BytesView piece) {
    Require(EVP_DigestUpdate(m_context->m_context.get(), piece.data(), piece.size()));
}

std::string Md5Stream::Hex() {
    Bytes digest(kMd5Size, '\0');
    // Finishes the digest, so call Hex once, after the last Add.
    Require(EVP_DigestFinal_ex(m_context->m_context.get(), UnsignedMutable(digest), nullptr));
    return ToHex(digest);
}

std::string Md5HexOfFile(const std::filesystem::path& path) {
    OpenFile file(path, OpenFile::Mode::Read);
    Md5Stream digest;
    // An empty piece ends the loop; an empty file therefore gives the MD5 of no bytes.
    for (Bytes piece = file.Read(kFilePiece); !piece.empty(); piece = file.Read(kFilePiece))
        digest.Add(piece);
    return digest.Hex();
}

// Passing an earlier result as so_far continues it: the CRC of a, then b, equals that of both
// joined.
uint32_t Crc32(BytesView bytes, uint32_t so_far) {
    // zlib takes a null pointer as a request for the initial value.
    return bytes.empty() ? so_far : static_cast<uint32_t>(crc32_z(so_far, Unsigned(bytes), bytes.size()));
}

std::string ToHex(BytesView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The byte is unsigned, so the shift cannot bring in sign bits: 0xAF gives index 10 and then
    // 15, "af".
    for (const uint8_t byte : bytes)
        text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = OPENSSL_hexchar2int(text[i]);
        const int low = OPENSSL_hexchar2int(text[i + 1]);
        // OPENSSL_hexchar2int gives -1 for a character that is not a hex digit; it takes both
        // cases.
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

std::string ToBase64(BytesView bytes) {
    // Four characters for each three bytes begun, plus one for the terminating zero that
    // EVP_EncodeBlock writes. Five bytes need 7 / 3 * 4 + 1 = 9, and the resize then leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(UnsignedMutable(text), Unsigned(bytes), CheckedCast<int>(bytes.size())));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Without any payload, npos + 1 wraps to 0, so empty text decodes to empty bytes and "===="
    // fails on its padding.
    const size_t payload = packed.find_last_not_of('=') + 1;
    const size_t padding = packed.size() - payload;
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The last test finds any foreign character before the padding, including an equals sign in
    // the middle.
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of(kAlphabet) < payload)
        return std::nullopt;

    Bytes bytes(packed.size() / 4 * 3, '\0');
    if (!packed.empty())
        EVP_DecodeBlock(UnsignedMutable(bytes), Unsigned(packed), CheckedCast<int>(packed.size()));
    // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here: eight characters
    // ending in "==" give 6 - 2 = 4 bytes.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace kavo
