/*
 * One component moves a slider by a step per call, through laps that restart at 0 and then to an
 * end value, and reports through two callbacks. The other copies a plain field to its sprite after
 * each frame's updates.
 */
#include "ui/controls/progress/progress_animation.h"

#include "base/arithmetic.h"
#include "platform/engine/clock.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite_widget.h"

namespace kavo {

void ProgressAnimation::OnStart() {
    m_exceed_count = m_cur_exceed_count = 0;
    m_end_slider = m_speed = 1;
}

void ProgressAnimation::AddProgressAnimation(int32_t end_slider, int32_t exceed_count) {
    // Laps add up over several calls, but the end value is replaced by the latest one.
    m_exceed_count = WrappingAdd(m_exceed_count, exceed_count);
    m_end_slider = static_cast<float>(end_slider);
}

void ProgressAnimation::ProgressGrowUp() {
    m_slider->SetValue(m_slider->GetValue() + m_speed * engine::Time::DeltaTime());
    const float value = m_slider->GetValue();
    // With 2 laps to run, the bar passes 1 and restarts twice, and only the third run stops at the
    // end value.
    const bool is_last_lap = m_cur_exceed_count >= m_exceed_count;
    if (is_last_lap && value >= m_end_slider) {
        m_slider->SetValue(m_end_slider);
        m_exceed_count = m_cur_exceed_count = 0;
        onProgressAnimationFinish();
    } else if (!is_last_lap && value >= 1) {
        ++m_cur_exceed_count;
        m_slider->SetValue(0);
    }
    onProgressAnimationChange();
}

void AnimatedFillAmount::OnEnable() {
    mBasicSprite = GetComponent<widgets::BasicSprite>();
    OnLateUpdate();
}

void AnimatedFillAmount::OnLateUpdate() {
    if (mBasicSprite)
        mBasicSprite->SetFillAmount(fillAmount);
}

}  // namespace kavo
