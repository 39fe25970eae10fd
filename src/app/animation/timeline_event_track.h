#pragma once

#include <vector>

#include "platform/engine/animation/timeline.h"

namespace kavo {

/// A clip that raises the fight event `TimelineEvent`, with its number, as it starts.
struct EventPlaybelAsset {
    void Fields(auto&& field) {
        field("start", m_start);
        field("duration", m_duration);
        field("timelineEvent", timelineEvent);
    }

    float m_start = 0;
    float m_duration = 0;
    int32_t timelineEvent = 0;
};

/// The track of a cut-scene's event clips.
class TimelineEventTrack final : public engine::TimelineTrack {
public:
    float Duration() const override;
    void Advance(float from, float to) override;

    std::vector<EventPlaybelAsset> m_clips;
};

}  // namespace kavo
