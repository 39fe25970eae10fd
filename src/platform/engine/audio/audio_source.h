#pragma once

#include "base/enum_names.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/listed.h"

namespace kavo::engine {

KAVO_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom);

/// Plays a clip by the unscaled clock, with or without a sound device. Disabling it stops it.
class AudioSource final : public Listed<AudioSource> {
public:
    Ref<AudioClip> Clip() const { return m_clip; }
    /// Another clip stops the source.
    void SetClip(Ref<AudioClip> clip);
    float Volume() const { return m_volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume) { m_volume = volume > 0 ? Clamp01(volume) : 0; }

    /// From the start, or on after a pause. Nothing without a clip or while disabled.
    void Play();
    void Pause();
    void Stop();

    /// False after the clip's length, unless it loops.
    bool IsPlaying() const { return m_state == State::Playing && m_clip; }
    bool IsPaused() const { return m_state == State::Paused && m_clip; }
    /// Seconds into the clip.
    float PlaybackTime() const { return m_time; }
    /// Counts the times that `Play` started from the beginning.
    uint32_t StartCount() const { return m_start_count; }

    /// The frame's step.
    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;

    bool m_loop = false;
    bool m_mute = false;
    bool m_play_on_awake = true;
    /// The settings of sound in space, kept as set: every sound plays flat, whatever its place.
    float m_spatial_blend = 0;
    float m_min_distance = 1;
    float m_max_distance = 500;
    AudioRolloffMode m_rolloff_mode = AudioRolloffMode::Logarithmic;
    float m_doppler_level = 1;
    /// In degrees.
    float m_spread = 0;

private:
    enum class State { Stopped, Playing, Paused };

    void Advance(float seconds);

    Ref<AudioClip> m_clip;
    State m_state = State::Stopped;
    float m_volume = 1;
    float m_time = 0;
    uint32_t m_start_count = 0;
};

/// Sound is heard only while one of these is enabled.
class AudioListener final : public Listed<AudioListener> {};

}  // namespace kavo::engine
