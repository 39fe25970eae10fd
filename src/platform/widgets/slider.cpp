/*
 * Turns touches into a value between 0 and 1 and shows it as the drawn part of a foreground, with
 * an optional thumb. Touches on the slider's node and on its parts meet in the same two handlers,
 * pass through `ValueUnderTouch` into `SetValue`, and end in `ForceUpdate`. `DrawnSpan` and
 * `ThumbShare` let a scroll bar reuse this path.
 */
#include "platform/widgets/slider.h"

#include "platform/widgets/event_camera.h"
#include "platform/widgets/sprite_widget.h"

namespace kavo::widgets {

void Slider::SetValue(float value) {
    // NaN fails the comparison and becomes 0.
    value = value > 0 ? Clamp01(value) : 0;
    // Five steps make four intervals: 0.6 * 4 = 2.4 rounds to 2, which gives 0.5.
    if (const auto intervals = static_cast<float>(m_steps) - 1; intervals > 0)
        value = std::round(value * intervals) / intervals;
    // Comes after the snap, so a limit that lies between two steps still holds.
    value = Clamp(value, m_min, m_max);
    const bool changed = std::exchange(m_value, value) != value;
    ForceUpdate();
    if (changed)
        m_on_change();
}

void Slider::SetValueRange(float min, float max) {
    m_min = Clamp01(min);
    m_max = Clamp01(max);
}

float Slider::Oriented(float fraction) const {
    const bool backwards = m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom;
    return backwards ? 1 - fraction : fraction;
}

void Slider::ForceUpdate() {
    if (!m_foreground)
        return;
    const auto [start, end] = DrawnSpan();
    if (const auto sprite = m_foreground.As<BasicSprite>(); sprite && sprite->GetDrawType() == DrawType::Filled) {
        sprite->SetFillAmount(m_value);
    } else {
        Vector2 min(0);
        Vector2 max(1);
        // A backward direction swaps the ends: 0 to 0.3 turns into 1 to 0.7, and has to be sorted
        // again.
        min[Axis()] = std::min(Oriented(start), Oriented(end));
        max[Axis()] = std::max(Oriented(start), Oriented(end));
        m_foreground->SetDrawRegion(Rect::FromMinMax(min, max));
    }
    if (!m_thumb)
        return;
    const Rect track = m_foreground->LocalRect();
    Vector2 at(0.5f);
    at[Axis()] = Oriented(end - ThumbShare() / 2);
    m_thumb->SetPosition(m_foreground->GetNode()->TransformPoint({track.Min() + track.Size() * at, 0}));
}

void Slider::OnStart() {
    std::vector<Ref<Node>> parts{m_thumb};
    // Parts may share a node, which must be joined once or it would report each touch twice. The
    // slider's own node is skipped below because its overrides hear those touches already.
    for (const Ref<Widget> widget : {m_foreground, m_background})
        if (widget && std::ranges::count(parts, widget->GetNode()) == 0)
            parts.push_back(widget->GetNode());
    for (const Ref<Node> part : parts) {
        if (!part || part == GetNode())
            continue;
        EventListener::Get(part)->m_on_press += {this, &Slider::OnPartPress};
        EventListener::Get(part)->m_on_drag += {this, &Slider::OnPartDrag};
    }
    ForceUpdate();
}

void Slider::OnPress(bool pressed) {
    OnPartPress(GetNode(), pressed);
}

void Slider::OnDrag(Vector2 delta) {
    OnPartDrag(GetNode(), delta);
}

void Slider::OnPartPress(Ref<Node> part, bool pressed) {
    if (!IsEnabled())
        return;
    if (!pressed)
        return m_on_submit();
    // The thumb is dragged from where it was taken, without a jump.
    m_grab_offset = part == m_thumb ? m_value - ValueUnderTouch().value_or(m_value) : 0;
    FollowTouch();
}

void Slider::OnPartDrag(Ref<Node>, Vector2) {
    if (IsEnabled())
        FollowTouch();
}

void Slider::FollowTouch() {
    if (const std::optional<float> value = ValueUnderTouch())
        SetValue(*value + m_grab_offset);
    OnAllChange(GetNode());
}

std::optional<float> Slider::ValueUnderTouch() const {
    if (!m_foreground)
        return std::nullopt;
    const std::optional<Vector2> point = EventCamera::TouchPointOn(m_foreground->GetNode());
    const Rect track = m_foreground->LocalRect();
    const float length = track.Size()[Axis()];
    if (!point || length <= 0 || ThumbShare() >= 1)
        return std::nullopt;
    // Reverses the drawing of the thumb's centre: with a share of 0.2, a touch at 0.9 gives (0.9 -
    // 0.1) / 0.8 = 1. A share of 1 would divide by zero, hence the return above.
    return (Oriented((*point - track.Min())[Axis()] / length) - ThumbShare() / 2) / (1 - ThumbShare());
}

void ScrollBar::SetBarSize(float size) {
    m_bar_size = size > 0 ? Clamp01(size) : 0;
    ForceUpdate();
}

std::pair<float, float> ScrollBar::DrawnSpan() const {
    // The start travels only over what the bar leaves free: a bar of 0.25 at value 1 covers 0.75
    // to 1.
    const float start = GetValue() * (1 - m_bar_size);
    return {start, start + m_bar_size};
}

}  // namespace kavo::widgets
