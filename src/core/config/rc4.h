#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/bytes.h"

namespace kavo {

/// RC4 in place, for packet bodies. Every call starts the key stream afresh, so any thread may share one object.
class RC4Crypto {
public:
    /// Raises `RangeError` for an empty key.
    explicit RC4Crypto(BytesView key);

    void Encode(std::span<char> bytes) const;
    /// A count below 1 changes nothing; a range outside the bytes raises `RangeError`.
    void Encode(Bytes& bytes, int32_t start, int32_t count) const;
    void Decode(std::span<char> bytes) const { Encode(bytes); }
    void Decode(Bytes& bytes, int32_t start, int32_t count) const { Encode(bytes, start, count); }

private:
    std::array<uint8_t, 256> m_state_org;
};

namespace Libraries {

/// The same cipher, giving a copy.
class RC4 {
public:
    explicit RC4(BytesView key) : m_cipher(key) {}

    Bytes EncryptByte(Bytes bytes) const {
        m_cipher.Encode(bytes);
        return bytes;
    }
    Bytes DecryptByte(Bytes bytes) const { return EncryptByte(std::move(bytes)); }

private:
    RC4Crypto m_cipher;
};

}  // namespace Libraries
}  // namespace kavo
