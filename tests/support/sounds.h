#pragma once

#include "base/bytes.h"

namespace kavo::test {

/// A WAV file of 8,000 eight-bit samples a second: a square wave.
inline Bytes WavFile(double seconds) {
    const auto word = [](uint32_t value) {
        return Bytes{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    };
    constexpr uint32_t kRate = 8000;
    const auto count = static_cast<uint32_t>(seconds * kRate);
    Bytes file = "RIFF" + word(36 + count) + "WAVEfmt " + word(16) + word(0x10001) + word(kRate) + word(kRate) +
                 word(0x80001) + "data" + word(count);
    for (uint32_t i = 0; i < count; ++i)
        file += i / 10 % 2 ? '\x40' : '\xC0';
    return file;
}

}  // namespace kavo::test
