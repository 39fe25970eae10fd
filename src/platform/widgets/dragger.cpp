/*
 * Runs a drag as a set of states: a press stops motion, drags move the content and feed the
 * momentum, and a release or the wheel starts a glide that the frame update advances. Once the
 * momentum ends, the subclass brings the content back into bounds. A forwarder relays events from
 * its own node and names itself as holder.
 */
#include "platform/widgets/dragger.h"

#include "platform/widgets/root.h"
#include "platform/widgets/spring.h"

namespace kavo::widgets {
namespace {

/// UI units a second for each notch of the wheel.
constexpr float kWheelSpeed = 400;

}  // namespace

void Dragger::Press(bool pressed, Ref<Component> holder) {
    // A holder's release counts only during a press, so one arriving after the update has ended
    // the press is dropped.
    if (!IsActiveAndEnabled() || (holder && !pressed && !m_pressed))
        return;
    m_holder = holder ? std::optional(holder) : std::nullopt;
    m_pressed = pressed;
    m_gliding = false;
    if (pressed) {
        m_drag_started = false;
        m_momentum = {};
        StopSprings(GetNode());
    }
    m_on_press(pressed);
    // A handler may have disabled the component, and then no glide or spring may start.
    if (pressed || !IsActiveAndEnabled())
        return;
    if (m_drag_effect == DragEffect::None)
        m_momentum = {};
    CheckGlide();
}

void Dragger::Drag(Vector2 delta) {
    if (!IsActiveAndEnabled())
        return;
    m_drag_started = true;
    const Vector2 movement = delta * MovementScale() * Root::UnitsPerPixel(GetNode());
    MoveContent(movement);
    m_momentum.Track(movement);
    if (m_drag_effect != DragEffect::MomentumAndSpring && Overshoot() != Vector2(0))
        Return(true);
    m_on_drag(delta);
}

void Dragger::Scroll(float delta) {
    if (!IsActiveAndEnabled() || m_pressed)
        return;
    const Vector2 scale = MovementScale();
    // The wheel moves the vertical axis unless that is locked. With a scale of (1, 0), one notch
    // adds 400 to the x velocity.
    const Vector2 way = scale.y != 0 ? Vector2(0, -scale.y) : Vector2(scale.x, 0);
    StopSprings(GetNode());
    m_momentum.SetVelocity(m_momentum.Velocity() + way * delta * kWheelSpeed);
    m_gliding = true;
}

void Dragger::OnUpdate() {
    // Asked here, because a list switches a row off and on again when it recycles it under the finger.
    if (m_pressed && m_holder && !(*m_holder && (*m_holder)->IsActiveAndEnabled())) {
        Press(false);
    } else if (m_pressed) {
        m_momentum.Hold();
    } else if (m_gliding) {
        MoveContent(m_momentum.Advance());
        CheckGlide();
    }
}

void Dragger::CheckGlide() {
    // This also measures the content, which the return below relies on.
    m_momentum.StopWhere(Overshoot());
    m_gliding = m_momentum.IsMoving();
    if (m_gliding)
        return;
    m_momentum = {};
    Return(m_drag_effect != DragEffect::MomentumAndSpring);
}

void Dragger::OnDisable() {
    m_pressed = false;
    m_gliding = false;
    m_momentum = {};
}

void DragForwarder::OnPress(bool pressed) {
    if (pressed)
        m_held = IsEnabled() ? Target() : nullptr;
    // The release goes to the target held since the press, even if the forwarder was disabled or
    // retargeted meanwhile.
    if (const Ref<Dragger> target = pressed ? m_held : std::exchange(m_held, {}))
        target->Press(pressed, this);
}

void DragForwarder::OnDrag(Vector2 delta) {
    if (const Ref<Dragger> target = Target(); target && IsEnabled())
        target->Drag(delta);
}

void DragForwarder::OnScroll(float delta) {
    if (const Ref<Dragger> target = Target(); target && IsEnabled())
        target->Scroll(delta);
}

}  // namespace kavo::widgets
