/*
 * Measures a timeline and makes one track object for each of its tracks. Each object holds a copy
 * of its track's data, so later edits to m_tracks reach the outputs only through another Build.
 */
#include "platform/engine/animation/timeline_asset.h"

namespace kavo::engine {

double TimelineTrackData::End() const {
    double end = 0;
    for (const TimelineClip& clip : m_clips)
        end = std::max(end, clip.End());
    for (const TimelineMarker& marker : m_markers)
        end = std::max(end, marker.m_time);
    return end;
}

double TimelineAsset::Duration() const {
    if (m_duration > 0)
        return m_duration;
    double end = 0;
    for (const TimelineTrackData& track : m_tracks)
        end = std::max(end, track.End());
    return end;
}

void TimelineAsset::Build() {
    // Without this a second Build would add to the old outputs. The track objects are replaced, so
    // bindings made with the former ones no longer match.
    TearDown();
    for (const TimelineTrackData& track : m_tracks) {
        const Ref<TimelineTrackAsset> source = Create<TimelineTrackAsset>();
        source->SetName(track.m_name);
        source->m_data = track;
        m_outputs.push_back({track.m_name, source});
    }
}

void TimelineAsset::TearDown() {
    for (const TimelineOutput& output : std::exchange(m_outputs, {}))
        DestroyNow(output.m_source);
}

}  // namespace kavo::engine
