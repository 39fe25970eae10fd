#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "platform/engine/animation/animation_clip.h"

namespace kavo::engine {

/// `Animation` poses its bound node with its clips; `Activation` shows its bound node only during its clips;
/// `Event` sends its markers to the director's node.
KAVO_ENUM(TimelineTrackKind, Animation, Activation, Event);

struct TimelineClip {
    void Fields(auto&& field) {
        field("start", m_start);
        field("duration", m_duration);
        field("clip", m_clip);
        field("clip_in", m_clip_in);
    }

    double End() const { return m_start + m_duration; }

    double m_start = 0;
    double m_duration = 0;
    /// What an animation track plays, from `m_clip_in` seconds into it.
    Ref<AnimationClip> m_clip;
    double m_clip_in = 0;
};

/// A message to the director's node when the playhead passes its time.
struct TimelineMarker {
    void Fields(auto&& field) {
        field("time", m_time);
        field("method", m_method);
        field("argument", m_argument);
    }

    double m_time = 0;
    std::string m_method;
    Value m_argument;
};

struct TimelineTrackData {
    void Fields(auto&& field) {
        field("name", m_name);
        field("kind", m_kind);
        field("clips", m_clips);
        field("markers", m_markers);
        field("restore_placement", m_restore_placement);
    }

    double End() const;

    /// The stream name by which its output is bound.
    std::string m_name;
    TimelineTrackKind m_kind = TimelineTrackKind::Animation;
    std::vector<TimelineClip> m_clips;
    std::vector<TimelineMarker> m_markers;
    /// Puts the bound node back where it was when the director started, once it stops; otherwise the node stays
    /// where the track left it.
    bool m_restore_placement = false;
};

/// The object that stands for one track: the key by which a director binds it.
class TimelineTrackAsset final : public Object {
public:
    TimelineTrackData m_data;
};

/// One output of a timeline, in the order of its tracks.
struct TimelineOutput {
    std::string m_stream_name;
    Ref<TimelineTrackAsset> m_source;
};

/// Tracks of clips and markers over time, which a `PlayableDirector` plays.
class TimelineAsset final : public Object {
public:
    void Fields(auto&& field) {
        field("duration", m_duration);
        field("tracks", m_tracks);
    }

    /// The given one, or else where the last clip or marker ends.
    double Duration() const;
    /// Makes the track objects; called once the fields are read.
    void Build();
    const std::vector<TimelineOutput>& Outputs() const { return m_outputs; }

    std::vector<TimelineTrackData> m_tracks;
    double m_duration = 0;

private:
    void TearDown() override;

    std::vector<TimelineOutput> m_outputs;
};

}  // namespace kavo::engine
