/*
 * Turns press and hover state into a tint by undoing the previous tint and then applying the one
 * now due, a press winning over a hover. Undoing first keeps a tint from being saved as the normal
 * colour.
 */
#include "platform/widgets/button.h"

#include "platform/widgets/widget.h"

namespace kavo::widgets {

void ButtonColor::SetTweenTarget(Ref<Node> target) {
    // The new target gets its tint only at the next press or hover event.
    RemoveTint();
    m_target = target;
}

void ButtonColor::OnPress(bool pressed) {
    m_is_pressed = pressed && IsEnabled();
    ApplyTint();
}

void ButtonColor::OnHover(bool over) {
    m_is_hovered = over && IsEnabled();
    ApplyTint();
}

void ButtonColor::OnDisable() {
    m_is_pressed = false;
    m_is_hovered = false;
    RemoveTint();
}

void ButtonColor::ApplyTint() {
    RemoveTint();
    const std::optional<Color> tint = m_is_pressed ? m_pressed : m_is_hovered ? m_hover : std::nullopt;
    if (!tint || !TweenTarget())
        return;
    m_tinted = TweenTarget()->GetComponent<Widget>();
    if (!m_tinted)
        return;
    m_normal = m_tinted->GetColor();
    m_tint = *tint;
    m_tinted->SetColor(m_tint.WithAlpha(m_tinted->Alpha()));
}

// A colour that someone else gave the widget meanwhile stays.
void ButtonColor::RemoveTint() {
    const Ref<Widget> widget = std::exchange(m_tinted, {});
    if (widget && widget->GetColor() == m_tint.WithAlpha(widget->Alpha()))
        widget->SetColor(m_normal.WithAlpha(widget->Alpha()));
}

}  // namespace kavo::widgets
