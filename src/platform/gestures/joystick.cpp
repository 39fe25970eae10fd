/*
 * Turns the pan's states into a deflection that moves the knob and goes to the listeners.
 * Disabling removes the pan, which ends one under way and so reports zero.
 */
#include "platform/gestures/joystick.h"

#include "platform/gestures/gesture_manager.h"

namespace kavo::gestures {

void Joystick::OnCreate() {
    m_pan->m_on_state += {this, &Joystick::OnPan};
}

void Joystick::OnEnable() {
    GestureManager::Instance()->AddGesture(m_pan);
}

void Joystick::OnDisable() {
    if (const Ref<GestureManager> manager = GestureManager::Existing())
        manager->RemoveGesture(m_pan);
}

void Joystick::OnPan(GestureRecognizer& pan) {
    if (pan.State() == GestureState::Failed)
        return;
    const Vector2 travel = pan.IsActive() ? pan.Focus() - pan.StartPosition() : Vector2(0);
    // With a reach of 100, 50 pixels give length 0.5 and 200 give 1. The 1.0f keeps the divisor
    // above zero when both others are 0.
    const Vector2 deflection = travel / std::max({glm::length(travel), m_reach, 1.0f});
    if (m_knob && m_background)
        m_knob->GetRectTransform()->SetAnchoredPosition(deflection * m_background->GetRectTransform()->Size() / 2.0f);
    m_on_executed(this, deflection);
}

}  // namespace kavo::gestures
