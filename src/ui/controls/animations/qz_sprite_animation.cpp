/*
 * Steps through the sprites of a clip by comparing the game clock with the time at which the next
 * sprite is due. Play copies the clip and shows its first sprite through SetSprite, which also
 * sets the next due time; OnUpdate then moves on by one sprite whenever that time has passed. An
 * empty current name means that nothing plays.
 */
#include "ui/controls/animations/qz_sprite_animation.h"

#include "base/arithmetic.h"
#include "platform/engine/clock.h"
#include "platform/engine/render/renderer.h"

namespace kavo {
namespace {

// No clock reading exceeds infinity, so OnUpdate stays put until SetSpeed works out a real time.
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

void QZSpriteAnimation::OnCreate() {
    if (!defaultClipName.empty())
        Play(defaultClipName);
}

const SpriteArray* QZSpriteAnimation::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clipNames, name);
    return found == clipNames.end() ? nullptr : &At(allSprites, found - clipNames.begin());
}

void QZSpriteAnimation::Play(std::string_view name, float normalizedTime, Action play_end_callback) {
    const SpriteArray* clip = FindClip(name);
    if (!clip) {
        m_cur_anim_name.reset();
        return;
    }
    m_clip = *clip;
    m_cur_anim_name = std::string(name);
    m_play_end_callback = std::move(play_end_callback);
    // A start of 0.5 in a clip of 8 sprites gives index 4, and 1 gives 8, which SetSprite wraps to
    // 0. The test also keeps the infinite default away from the rounding.
    SetSprite(normalizedTime > 0 ? FloorToInt(static_cast<float>(m_clip.sprites.size()) * normalizedTime) : 0);
}

void QZSpriteAnimation::OnUpdate() {
    if (!m_cur_anim_name || engine::Time::PreciseGameTime() <= m_next_frame_time)
        return;
    if ((m_clip.loop && !m_play_end_callback) || m_sprite_index + 1 < CountOf(m_clip.sprites)) {
        SetSprite(m_sprite_index + 1);
        return;
    }
    // Name and callback are cleared before the call, so the callback may start another clip with
    // Play without having it wiped afterwards.
    m_cur_anim_name.reset();
    std::exchange(m_play_end_callback, {})();
}

void QZSpriteAnimation::SetSprite(int32_t index) {
    m_sprite_index = RepeatIndex(index, CountOf(m_clip.sprites));
    // Counted from now and not from the missed due time, so a late update delays the clip instead
    // of skipping sprites.
    m_next_frame_time = NextFrameTime();
    if (const auto renderer = GetComponent<engine::SpriteRenderer>(); renderer && !m_clip.sprites.empty())
        renderer->m_sprite = At(m_clip.sprites, m_sprite_index);
}

void QZSpriteAnimation::SetSpeed(float speed) {
    m_speed = speed;
    // A due time already set stays as it is, and the new speed counts from the sprite after it.
    // Only a resting clip needs a new time here, as its own would never come.
    if (m_next_frame_time == kNever)
        m_next_frame_time = NextFrameTime();
}

int32_t QZSpriteAnimation::Fps() const {
    return FloorToInt(static_cast<float>(m_clip.fps) * m_speed);
}

double QZSpriteAnimation::NextFrameTime() const {
    return Fps() == 0 ? kNever : engine::Time::PreciseGameTime() + 1.0 / Fps();
}

float QZSpriteAnimation::GetLength(std::string_view name) const {
    const SpriteArray* clip = FindClip(name);
    return clip ? GetLengthByFrameCount(clip->fps, CountOf(clip->sprites)) : 0;
}

float QZSpriteAnimation::GetLengthByFrameCount(int32_t fps, int32_t frame_count) const {
    return static_cast<float>(frame_count) / static_cast<float>(fps);
}

// The remainder of a negative value is negative in C++, so -1 with a maximum of 4 gives -1 + 4 =
// 3. A maximum below 1, as for a clip without sprites, gives 0 and avoids a division by zero.
int32_t QZSpriteAnimation::RepeatIndex(int32_t val, int32_t max) {
    if (max < 1)
        return 0;
    const int32_t rest = val % max;
    return rest < 0 ? rest + max : rest;
}

}  // namespace kavo
