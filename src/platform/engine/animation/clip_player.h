#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/component.h"

namespace kavo::engine {

/// Plays clips on its node by name, one at a time, in scaled time, without a state machine. A clip that does not loop
/// stops at its end and keeps its last pose.
class ClipPlayer final : public Component {
public:
    int32_t ClipCount() const { return static_cast<int32_t>(m_clips.size()); }
    /// Among `m_clips`, by the clip's name; empty when there is none.
    Ref<AnimationClip> GetClip(std::string_view name) const;
    /// Starts the clip of that name, or the default clip for an empty name, from its beginning. False when there is
    /// no such clip.
    bool Play(std::string_view name = {});
    void Stop() { m_playing = {}; }
    /// Any clip for an empty name.
    bool IsPlaying(std::string_view name = {}) const;
    /// Seconds into the clip that plays.
    float PlaybackTime() const { return m_time; }

    void OnEnable() override;
    void OnUpdate() override;

    std::vector<Ref<AnimationClip>> m_clips;
    /// The one that `Play` without a name and `m_play_automatically` start.
    Ref<AnimationClip> m_clip;
    bool m_play_automatically = true;

private:
    Ref<AnimationClip> m_playing;
    float m_time = 0;
};

}  // namespace kavo::engine
