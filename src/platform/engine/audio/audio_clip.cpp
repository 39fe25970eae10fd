/*
 * Works out how long a sound lasts from its headers alone, without decoding it, and keeps the
 * bytes beside that length. The first four bytes choose the WAV or the Ogg path, and both end in a
 * division of an amount by a rate. Header numbers are read with a bounds check, so a file cut
 * short inside one raises `FormatError`.
 */
#include "platform/engine/audio/audio_clip.h"

#include "base/error.h"

namespace kavo::engine {
namespace {

[[noreturn]] void RaiseUnreadable() {
    throw FormatError("not a readable WAV or Ogg Vorbis sound");
}

uint64_t LittleEndian(BytesView file, size_t offset, size_t size) {
    // Compared by subtraction, because `offset + size` could wrap round for a huge offset and
    // pass.
    if (offset > file.size() || size > file.size() - offset)
        RaiseUnreadable();
    uint64_t value = 0;
    // Goes from the last byte to the first: 0x44 0xAC gives 0xAC, then 0xAC44, which is 44100.
    while (size > 0)
        value = value << 8 | Unsigned(file)[offset + --size];
    return value;
}

float Seconds(uint64_t amount, uint64_t per_second) {
    if (per_second == 0)
        RaiseUnreadable();
    return static_cast<float>(static_cast<double>(amount) / static_cast<double>(per_second));
}

float WavLength(BytesView file) {
    constexpr size_t kFileHeader = 12;
    constexpr size_t kChunkHeader = 8;
    constexpr size_t kByteRateOffset = 8;
    uint64_t byte_rate = 0;
    // Has no end condition of its own: once `rest` runs out, the next size read raises, so a file
    // without a data chunk still ends.
    for (BytesView rest = file.substr(std::min(kFileHeader, file.size()));;) {
        const uint64_t stated = LittleEndian(rest, 4, 4);
        // The read above proved that eight bytes are there, so `substr` cannot throw; it clips a
        // stated size that exceeds the file.
        const BytesView body = rest.substr(kChunkHeader, static_cast<size_t>(stated));
        if (rest.starts_with("fmt "))
            byte_rate = LittleEndian(body, kByteRateOffset, 4);
        if (rest.starts_with("data"))
            return Seconds(body.size(), byte_rate);
        // Chunks are padded to an even size: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        rest.remove_prefix(std::min(rest.size(), kChunkHeader + body.size() + body.size() % 2));
    }
}

/// The last page states how many samples there are up to its end.
float OggLength(BytesView file) {
    constexpr size_t kSampleRateOffset = 12;
    constexpr size_t kPositionOffset = 6;
    const size_t identification = file.find("\x01vorbis");
    const size_t last_page = file.rfind(BytesView("OggS\0", 5));
    if (identification == BytesView::npos || last_page == BytesView::npos)
        RaiseUnreadable();
    return Seconds(LittleEndian(file, last_page + kPositionOffset, 8),
                   LittleEndian(file, identification + kSampleRateOffset, 4));
}

}  // namespace

Ref<AudioClip> AudioClip::FromFile(Bytes file) {
    const float length = file.starts_with("RIFF") ? WavLength(file) : OggLength(file);
    return Create<AudioClip>(length, std::move(file));
}

}  // namespace kavo::engine
