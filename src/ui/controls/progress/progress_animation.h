#pragma once

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

/// Bars that move by themselves.
namespace kavo {

/// Runs a slider through some full laps and then up to an end value, as when levels are gained.
class ProgressAnimation final : public engine::Component {
public:
    /// In laps a second.
    void SetSpeed(int32_t speed) { m_speed = static_cast<float>(speed); }
    /// Adds `exceed_count` laps to those still to run.
    void AddProgressAnimation(int32_t end_slider, int32_t exceed_count);
    /// Advances by this frame's time. The owner calls it.
    void ProgressGrowUp();

    void OnStart() override;

    Ref<widgets::Slider> m_slider;
    Action onProgressAnimationChange;
    Action onProgressAnimationFinish;

private:
    int32_t m_exceed_count = 0;
    int32_t m_cur_exceed_count = 0;
    float m_end_slider = 1;
    float m_speed = 1;
};

/// Lets an animation clip drive the fill of its node's sprite or texture widget.
class AnimatedFillAmount final : public engine::Component {
public:
    void OnEnable() override;
    void OnLateUpdate() override;

    float fillAmount = 1;

private:
    Ref<widgets::BasicSprite> mBasicSprite;
};

}  // namespace kavo
