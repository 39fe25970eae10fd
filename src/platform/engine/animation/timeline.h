#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/animation/timeline_asset.h"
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

KAVO_ENUM(PlayState, Stopped, Playing, Paused);

/// Plays a timeline asset, and the enabled tracks of its node, once in scaled time. Disabling it holds it where it is.
/// At the end it stops.
class PlayableDirector final : public Component {
public:
    /// Goes on from the present time; after a stop, from the start, or from the time given since.
    void Play();
    /// Keeps the time.
    void Pause();
    /// Goes on after a pause, and does nothing otherwise.
    void Resume();
    /// Puts back the placement of nodes whose tracks ask for it, as it also does at the end; the next play starts
    /// over.
    void Stop();
    PlayState State() const { return m_state; }
    bool IsPlaying() const { return m_state == PlayState::Playing; }

    /// Seconds from the start.
    double Time() const { return m_time; }
    /// Jumps there, clamped to the duration, and poses the bound nodes at once; markers on the way are skipped. On a
    /// stopped director it is where the next play starts.
    void SetTime(double seconds);
    float PlaybackTime() const { return static_cast<float>(m_time); }
    /// Of the asset and of the node's tracks, whichever ends later.
    double Duration() const;

    Ref<TimelineAsset> Asset() const { return m_asset; }
    void SetAsset(Ref<TimelineAsset> asset);
    /// The asset's, in the order of its tracks; empty without an asset.
    std::vector<TimelineOutput> Outputs() const;
    /// What a track drives: a node, or any component, whose node counts.
    void SetGenericBinding(Ref<Object> source, Ref<Object> bound);
    Ref<Object> GetGenericBinding(Ref<Object> source) const;
    /// Binds the first output of that stream name; false when there is none.
    bool Bind(std::string_view stream_name, Ref<Object> bound);

    void OnEnable() override;
    void OnUpdate() override;

    bool m_play_on_awake = true;

private:
    struct Binding {
        Ref<Object> m_source;
        Ref<Object> m_bound;
        /// The bound node's local placement before the director first posed it.
        std::optional<std::pair<Vector3, Quaternion>> m_placement;
    };

    Ref<Node> BoundNode(Ref<Object> source) const;
    /// Poses, shows and sends what the playhead passes over [from, to).
    void Evaluate(double from, double to, bool send);
    void RecordPlacement(Ref<TimelineTrackAsset> source, const Node& node);
    void RestorePlacements();

    Ref<TimelineAsset> m_asset;
    std::vector<Binding> m_bindings;
    PlayState m_state = PlayState::Stopped;
    double m_time = 0;
    /// A time was set while stopped, so the next play starts there rather than over.
    bool m_time_given = false;
};

}  // namespace kavo::engine
