#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace kavo {

/// The frames of one clip.
struct SpriteArray {
    void Fields(auto&& field) {
        field("sprites", sprites);
        field("loop", loop);
        field("fps", fps);
    }

    std::vector<Ref<engine::Sprite>> sprites;
    bool loop = false;
    int32_t fps = 0;
};

/// Plays named clips on its node's sprite renderer, in scaled time and at most one picture a frame.
class QZSpriteAnimation final : public engine::Component {
public:
    static constexpr float kFromTheStart = -std::numeric_limits<float>::infinity();

    /// With a callback even a looping clip plays once. An unknown name ends playback, and nothing is called.
    void Play(std::string_view name, float normalizedTime = kFromTheStart, Action play_end_callback = {});
    /// None once it has ended.
    const std::optional<std::string>& GetPlayingAnimation() const { return m_cur_anim_name; }

    float Speed() const { return m_speed; }
    /// The rate is rounded down to whole frames a second; at 0 the clip rests.
    void SetSpeed(float speed);

    /// In seconds at speed 1; 0 for an unknown name.
    float GetLength(std::string_view name) const;
    float GetLengthByFrameCount(int32_t fps, int32_t frame_count) const;
    /// Wraps into 0 .. `max` - 1.
    static int32_t RepeatIndex(int32_t val, int32_t max);

    void OnCreate() override;
    void OnUpdate() override;

    /// The names of `allSprites`.
    std::vector<std::string> clipNames;
    std::vector<SpriteArray> allSprites;
    std::string defaultClipName;

private:
    const SpriteArray* FindClip(std::string_view name) const;
    int32_t Fps() const;
    double NextFrameTime() const;
    void SetSprite(int32_t index);

    SpriteArray m_clip;
    std::optional<std::string> m_cur_anim_name;
    int32_t m_sprite_index = 0;
    double m_next_frame_time = 0;
    float m_speed = 1;
    Action m_play_end_callback;
};

}  // namespace kavo
