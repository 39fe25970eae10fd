/*
 * Plays one clip at a time by sampling it onto the node. Play poses the first frame at once, and
 * OnUpdate then adds each frame's time to m_time; an empty m_playing means that nothing plays.
 */
#include "platform/engine/animation/clip_player.h"

#include "platform/engine/clock.h"

namespace kavo::engine {

Ref<AnimationClip> ClipPlayer::GetClip(std::string_view name) const {
    for (const Ref<AnimationClip> clip : m_clips)
        if (clip && clip->Name() == name)
            return clip;
    return {};
}

bool ClipPlayer::Play(std::string_view name) {
    const Ref<AnimationClip> clip = name.empty() ? m_clip : GetClip(name);
    if (!clip)
        return false;
    m_playing = clip;
    m_time = 0;
    clip->Sample(*GetNode(), 0);
    return true;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return m_playing && (name.empty() || m_playing->Name() == name);
}

void ClipPlayer::OnEnable() {
    if (m_play_automatically)
        Play();
}

void ClipPlayer::OnUpdate() {
    if (!m_playing)
        return;
    const Ref<AnimationClip> clip = m_playing;
    m_time += Time::DeltaTime();
    const float length = clip->m_length > 0 ? clip->m_length : 0;
    if (clip->m_loop && length > 0) {
        // m_time itself runs on across loops: at 2.5 in a clip of 1 second, the pose is that of
        // 0.5.
        clip->Sample(*GetNode(), std::fmod(m_time, length));
        return;
    }
    // Time is capped at the length and sampled before the clip is let go, so the pose that stays
    // is that of the very end.
    clip->Sample(*GetNode(), std::min(m_time, length));
    if (m_time >= length)
        m_playing = {};
}

}  // namespace kavo::engine
