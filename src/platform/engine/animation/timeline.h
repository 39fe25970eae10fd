#pragma once

#include "platform/engine/component.h"

namespace kavo::engine {

/// One row of clips of the timeline that the `PlayableDirector` on the same node plays.
class TimelineTrack : public Component {
public:
    /// Where the last clip ends, in seconds.
    virtual float Duration() const = 0;
    /// The playhead has passed over [from, to).
    virtual void Advance(float from, float to) = 0;
};

/// Plays the enabled tracks of its node once, in scaled time. Disabling it pauses it.
class PlayableDirector final : public Component {
public:
    /// From the start, with the next update.
    void Play();
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }
    float PlaybackTime() const { return m_time; }

    void OnEnable() override;
    void OnUpdate() override;

    bool m_play_on_awake = true;

private:
    bool m_playing = false;
    float m_time = 0;
};

}  // namespace kavo::engine
