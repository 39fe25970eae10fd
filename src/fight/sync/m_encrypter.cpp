/*
 * Runs the cipher over part of a byte buffer: Encrypt gathers the range into little-endian words,
 * passes them through Encipher or Decipher, and Put spreads the result back over the same bytes.
 * Both directions share Mix and differ in the order they walk words and rounds, so a change to one
 * must be mirrored in the other. The client-to-server key is one static array, refilled in place
 * from a random source that is itself seeded once.
 */
#include "fight/sync/m_encrypter.h"

#include <climits>
#include <cstdint>
#include <vector>

#include "base/error.h"
#include "fight/core/fight_host.h"

namespace kavo::KavoGame::MEncrypter {
namespace {

constexpr int32_t kMinLength = 8;

uint32_t Mix(uint32_t sum, uint32_t y, uint32_t z, uint32_t p, uint32_t e, const XXTeaKey& key) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

void Encipher(std::vector<uint32_t>& v, const XXTeaKey& key) {
    const uint32_t n = static_cast<uint32_t>(v.size());
    // Short blocks get more rounds: 2 words give 6 + 26 = 32, 13 words give 10, and from 53 words
    // on it is 6. Encrypt's minimum of 8 bytes keeps n at 2 or more, so the division is defined.
    uint32_t rounds = 6 + 52 / n;
    uint32_t sum = 0;
    uint32_t z = v[n - 1];
    while (rounds-- > 0) {
        sum += DELTA;
        const uint32_t e = (sum >> 2) & 3;
        for (uint32_t p = 0; p < n; ++p) {
            // The neighbour after the last word is v[0], already changed in this round; Decipher
            // relies on that by starting from the last word.
            const uint32_t y = v[(p + 1) % n];
            z = v[p] += Mix(sum, y, z, p, e, key);
        }
    }
}

void Decipher(std::vector<uint32_t>& v, const XXTeaKey& key) {
    const uint32_t n = static_cast<uint32_t>(v.size());
    const uint32_t rounds = 6 + 52 / n;
    // Unsigned wrap-around is intended: this is the value Encipher's sum ends with, and the loop
    // steps it back down to zero.
    uint32_t sum = rounds * DELTA;
    uint32_t y = v[0];
    for (uint32_t r = 0; r < rounds; ++r) {
        const uint32_t e = (sum >> 2) & 3;
        for (uint32_t p = n; p-- > 0;) {
            const uint32_t z = v[(p + n - 1) % n];
            y = v[p] -= Mix(sum, y, z, p, e, key);
        }
        sum -= DELTA;
    }
}

SubtractiveRandom& KeyRandom() {
    // Seeded, at the first use, with the low bits of the time in 100 ns ticks.
    static SubtractiveRandom s_c2sXXTeaKeyArrayRandom_(
        static_cast<int32_t>(FightHost::Current().WallClockMs() * 10000));
    return s_c2sXXTeaKeyArrayRandom_;
}

}  // namespace

bool Encrypt(std::span<uint8_t> bytes, int32_t start, int32_t length, const XXTeaKey& key, bool encrypt) {
    if (length < kMinLength)
        return true;
    // The sum is taken in 64 bits, so a large start plus length cannot wrap and slip past the
    // check.
    if (start < 0 || static_cast<int64_t>(start) + length > static_cast<int64_t>(bytes.size()))
        throw RangeError("a ciphered payload runs past its buffer");
    std::vector<uint32_t> words = GetUintArray(bytes, length, start);
    encrypt ? Encipher(words, key) : Decipher(words, key);
    Put(words, bytes, start);
    return true;
}

std::vector<uint32_t> GetUintArray(std::span<const uint8_t> bytes, int32_t length, int32_t start) {
    std::vector<uint32_t> words(static_cast<size_t>(length / 4));
    for (size_t i = 0; i < words.size(); ++i) {
        const size_t at = static_cast<size_t>(start) + i * 4;
        words[i] = uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
                   uint32_t{bytes[at + 3]} << 24;
    }
    return words;
}

// Writes whole words only, low byte first: a length of 11 gives 2 words, and the last 3 bytes keep
// their values.
void Put(const std::vector<uint32_t>& words, std::span<uint8_t> bytes, int32_t start) {
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t b = 0; b < 4; ++b)
            bytes[static_cast<size_t>(start) + i * 4 + b] = static_cast<uint8_t>(words[i] >> (8 * b));
}

XXTeaKey& c2sXXTeaKeyArray() {
    static XXTeaKey key{};
    return key;
}

void RandomStreamXXTeaKeyArray() {
    for (uint32_t& word : c2sXXTeaKeyArray())
        word = static_cast<uint32_t>(KeyRandom().Next(0, INT32_MAX));
}

}  // namespace kavo::KavoGame::MEncrypter
