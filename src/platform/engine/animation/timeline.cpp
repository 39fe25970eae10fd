#include "platform/engine/animation/timeline.h"

#include "platform/engine/clock.h"

namespace kavo::engine {

void PlayableDirector::Play() {
    m_playing = true;
    m_time = 0;
}

void PlayableDirector::OnEnable() {
    if (m_play_on_awake && !m_playing)
        Play();
}

void PlayableDirector::OnUpdate() {
    if (!m_playing)
        return;
    const float to = m_time + Time::DeltaTime();
    const float from = std::exchange(m_time, to);
    const auto tracks = GetNode()->GetComponents<TimelineTrack>();
    // Decided first, so that a clip may play the timeline again.
    m_playing = std::ranges::any_of(tracks, [to](Ref<TimelineTrack> track) { return to <= track->Duration(); });
    for (const Ref<TimelineTrack> track : tracks)
        if (track && track->IsEnabled())
            track->Advance(from, to);
}

}  // namespace kavo::engine
