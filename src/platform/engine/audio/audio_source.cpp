/*
 * Keeps the playback position of each source as a small state machine of stopped, playing and
 * paused. The frame's step moves the enabled sources that are playing. Stopping rewinds to zero,
 * as do disabling and a change of clip, while a pause keeps the position.
 */
#include "platform/engine/audio/audio_source.h"

#include "platform/engine/clock.h"

namespace kavo::engine {

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (std::exchange(m_clip, clip) != clip)
        Stop();
}

void AudioSource::Play() {
    if (!m_clip || !IsActiveAndEnabled())
        return;
    // Resuming keeps the time and is not counted; calling this on a source that already plays
    // rewinds it and counts a new start.
    if (std::exchange(m_state, State::Playing) == State::Paused)
        return;
    m_time = 0;
    ++m_start_count;
}

void AudioSource::Pause() {
    if (IsPlaying())
        m_state = State::Paused;
}

void AudioSource::Stop() {
    m_state = State::Stopped;
    m_time = 0;
}

void AudioSource::Advance(float seconds) {
    m_time += seconds;
    if (m_time < m_clip->Length())
        return;
    // With a length of 2, a time of 2.5 becomes 0.5. An empty clip stops even when it loops.
    if (m_loop && m_clip->Length() > 0)
        m_time = Repeat(m_time, m_clip->Length());
    else
        Stop();
}

void AudioSource::UpdateAll() {
    for (const Ref<AudioSource> source : AllEnabled())
        if (source->IsPlaying())
            source->Advance(Time::UnscaledDeltaTime());
}

void AudioSource::OnListedEnable() {
    if (m_play_on_awake)
        Play();
}

void AudioSource::OnListedDisable() {
    Stop();
}

}  // namespace kavo::engine
