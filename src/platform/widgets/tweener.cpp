/*
 * Moves tweens along with the frame time and applies their values. The factor runs from 0 at the
 * start value to 1 at the end value in either direction. Playing, restarting and updating all end
 * in Sample(), which sends the factor through the curve to Apply(), so a value is written at once
 * and not only on the next frame.
 */
#include "platform/widgets/tweener.h"

#include "platform/engine/clock.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

namespace kavo::widgets {

void Tweener::Play(bool forward) {
    m_forward = forward;
    const float end = forward ? 1 : 0;
    // Without duration and delay it jumps to the end. Otherwise a tween that is already there goes
    // back to the opposite end and waits its delay again.
    if (!(m_duration > 0) && !(m_delay > 0)) {
        m_factor = end;
    } else if (m_factor == end) {
        m_factor = 1 - end;
        m_waited = 0;
    }
    SetEnabled(true);
    Sample();
}

void Tweener::Restart(float duration) {
    m_duration = duration;
    m_factor = 0;
    m_waited = 0;
    Play(true);
    // Play() has enabled it. The factor is 1 here only after a jump, and m_on_finished does not
    // run for that.
    if (m_factor == 1)
        SetEnabled(false);
}

void Tweener::Sample() {
    Apply(m_curve.IsEmpty() ? m_factor : m_curve.Evaluate(m_factor));
}

void Tweener::OnUpdate() {
    float seconds = m_ignore_time_scale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    // The delay takes only its share of the frame: with 0.1 seconds left of it and a frame of
    // 0.25, the tween moves by 0.15.
    const float wait = Clamp(m_delay - m_waited, 0, seconds);
    m_waited += wait;
    seconds -= wait;
    if (wait > 0 && seconds <= 0)
        return Sample();

    // How far it is along the present direction; each whole number is the end of a pass.
    float progress = m_duration > 0 ? (m_forward ? m_factor : 1 - m_factor) + seconds / m_duration : 1;
    const bool finished = progress >= 1 && (m_style == TweenStyle::Once || !(m_duration > 0));
    // An odd number of completed passes turns the direction. From 0.9 forwards, a step of 0.3
    // gives 1.2, so it turns and the factor becomes 1 - 0.2 = 0.8.
    if (m_style == TweenStyle::PingPong && !finished && std::fmod(progress, 2.0f) >= 1)
        m_forward = !m_forward;
    progress = finished ? 1 : std::fmod(progress, 1.0f);
    m_factor = m_forward ? progress : 1 - progress;
    Sample();
    if (!finished)
        return;
    // Reset and disabled before the callback, so that the callback can play the tween again.
    m_waited = 0;
    SetEnabled(false);
    m_on_finished();
}

float TweenAlpha::Read() const {
    if (const Ref<Panel> panel = GetComponent<Panel>())
        return panel->Alpha();
    // The first widget speaks for all of them, though Write() may set several.
    const Ref<Widget> widget = GetNode()->GetComponentInChildren<Widget>(Search::WithInactive);
    return widget ? widget->Alpha() : 1;
}

void TweenAlpha::Write(float alpha) {
    if (const Ref<Panel> panel = GetComponent<Panel>())
        return panel->SetAlpha(alpha);
    if (const Ref<Widget> widget = GetComponent<Widget>())
        return widget->SetAlpha(alpha);
    for (const Ref<Widget> widget : GetNode()->GetComponentsInChildren<Widget>(Search::WithInactive))
        widget->SetAlpha(alpha);
}

Color TweenColor::Read() const {
    const Ref<Widget> widget = GetNode()->GetComponentInChildren<Widget>(Search::WithInactive);
    return widget ? widget->GetColor() : kWhite;
}

void TweenColor::Write(Color color) {
    if (const Ref<Widget> widget = GetNode()->GetComponentInChildren<Widget>(Search::WithInactive))
        widget->SetColor(color);
}

}  // namespace kavo::widgets
