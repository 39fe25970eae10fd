#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/logic/random.h"

/// The battle stream's XXTEA cipher. A ciphered envelope carries its own key in its header; the client-to-server key
/// is drawn at run time, so no key lives in the program.
namespace kavo::KavoGame {

using XXTeaKey = std::array<uint32_t, 4>;

/// The header of a ciphered envelope after its length field.
struct STREAM_KEY_XXTEA {
    static constexpr int32_t GetSize() { return 20; }

    XXTeaKey key{};
    uint8_t byCrc = 0;
    uint8_t byFlag = 0;
    uint16_t wLen = 0;
};

namespace MEncrypter {

inline constexpr uint32_t DELTA = 0x9E3779B9u;

/// Enciphers or deciphers in place the whole words of `length` bytes from `start`; fewer than 8 bytes stay as they
/// are, and so do the bytes after the last whole word. Always true.
bool Encrypt(std::span<uint8_t> bytes, int32_t start, int32_t length, const XXTeaKey& key, bool encrypt);
/// The little-endian words of `length` / 4 × 4 bytes from `start`.
std::vector<uint32_t> GetUintArray(std::span<const uint8_t> bytes, int32_t length, int32_t start);
void Put(const std::vector<uint32_t>& words, std::span<uint8_t> bytes, int32_t start);

/// The client-to-server key, zero until drawn.
XXTeaKey& c2sXXTeaKeyArray();
void RandomStreamXXTeaKeyArray();

}  // namespace MEncrypter
}  // namespace kavo::KavoGame
