#include "app/animation/timeline_event_track.h"

#include "base/console.h"
#include "fight/sync/fg_event_system_mgr.h"

namespace kavo {
namespace {

void OnBehaviourPlay(int32_t event) {
    console::LogError("OnBehaviourPlay:" + std::to_string(event));
    // There is no bus until the fight mode has started, and then nobody to tell.
    if (FG_EventSystemMgr* bus = FG_EventSystemMgr::Instance())
        bus->DispatchEvent(FG_GameEvent::TimelineEvent, event);
}

}  // namespace

float TimelineEventTrack::Duration() const {
    float end = 0;
    for (const EventPlaybelAsset& clip : m_clips)
        end = std::max(end, clip.m_start + clip.m_duration);
    return end;
}

void TimelineEventTrack::Advance(float from, float to) {
    for (const EventPlaybelAsset& clip : m_clips)
        if (from <= clip.m_start && clip.m_start < to)
            OnBehaviourPlay(clip.timelineEvent);
}

}  // namespace kavo
