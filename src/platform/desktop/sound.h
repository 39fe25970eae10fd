#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "platform/engine/audio/audio_source.h"

struct Mix_Chunk;

namespace kavo::desktop {

/// Makes the sound device follow the engine's audio sources, which keep their own time.
class Sound {
    struct Private {};

public:
    /// Logs and gives null when there is no device.
    static std::unique_ptr<Sound> Open();
    explicit Sound(Private) {}
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound();

    void Update();

private:
    static constexpr int kChannels = 32;

    /// What one of the mixer's channels plays.
    struct Voice {
        Ref<engine::AudioSource> m_source;
        uint32_t m_start_count = 0;
    };

    void Follow(int channel);
    void Start(Ref<engine::AudioSource> source);
    /// Null for a clip that cannot be decoded.
    Mix_Chunk* Decoded(Ref<engine::AudioClip> clip);

    std::array<Voice, kChannels> m_voices;
    std::unordered_map<Ref<engine::AudioClip>, std::shared_ptr<Mix_Chunk>> m_decoded;
};

}  // namespace kavo::desktop
