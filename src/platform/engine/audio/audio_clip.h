#pragma once

#include "base/bytes.h"
#include "platform/engine/object.h"

namespace kavo::engine {

/// A WAV or Ogg Vorbis file. Only its length is read here; the presenter decodes it.
class AudioClip final : public Object {
public:
    /// Raises `FormatError`.
    static Ref<AudioClip> FromFile(Bytes file);
    /// Without a file it is silence.
    explicit AudioClip(float length, Bytes file = {}) : m_length(length), m_file(std::move(file)) {}

    /// In seconds.
    float Length() const { return m_length; }
    const Bytes& File() const { return m_file; }

private:
    float m_length;
    Bytes m_file;
};

}  // namespace kavo::engine
