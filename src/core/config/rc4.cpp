/*
 * Implements RC4: the constructor mixes the key into a 256-entry permutation, and Encode runs on a
 * copy of it. The key stream is XORed in, so the same call also deciphers. Data split over two
 * calls does not give the bytes of one call.
 */
#include "core/config/rc4.h"

#include <numeric>
#include <utility>

#include "base/error.h"

namespace kavo {

// OpenSSL offers RC4 only through its legacy provider.
RC4Crypto::RC4Crypto(BytesView key) {
    // The key index below is taken modulo the key size, which must not be zero.
    if (key.empty())
        throw RangeError("an RC4 key cannot be empty");
    std::iota(m_state_org.begin(), m_state_org.end(), 0);
    uint8_t j = 0;
    for (size_t i = 0; i < m_state_org.size(); ++i) {
        j = static_cast<uint8_t>(j + m_state_org[i] + Unsigned(key)[i % key.size()]);
        std::swap(m_state_org[i], m_state_org[j]);
    }
}

void RC4Crypto::Encode(std::span<char> bytes) const {
    auto state = m_state_org;
    uint8_t i = 0;
    uint8_t j = 0;
    for (char& byte : bytes) {
        // The uint8_t index wraps from 255 to 0 and so stays inside the table.
        j = static_cast<uint8_t>(j + state[++i]);
        std::swap(state[i], state[j]);
        byte = static_cast<char>(byte ^ state[static_cast<uint8_t>(state[i] + state[j])]);
    }
}

void RC4Crypto::Encode(Bytes& bytes, int32_t start, int32_t count) const {
    if (count <= 0)
        return;
    // The sum is taken in 64 bits, so a large start and count cannot overflow past the check.
    if (start < 0 || int64_t{start} + count > std::ssize(bytes))
        throw RangeError("the range to encipher lies outside the bytes");
    Encode(std::span(bytes).subspan(start, count));
}

}  // namespace kavo
