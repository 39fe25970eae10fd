/*
 * Connects an on-screen joystick to the gesture manager and passes its direction on to a callback.
 * ActiveJoystick registers a tap gesture and the masks and then binds the callback;
 * DisActiveJoystick takes the gesture out and unbinds. JoystickScript must be set before fading or
 * setting the alpha, which use it unchecked.
 */
#include "ui/controls/preview/joystick_component.h"

#include "base/console.h"
#include "core/log/debuger.h"
#include "platform/gestures/gesture_manager.h"
#include "platform/gestures/joystick.h"
#include "platform/tween/tween.h"

namespace kavo {

using gestures::GestureManager;

void JoystickComponent::Init() {
    console::LogError("Init");
}

void JoystickComponent::HideJoystick() {
    GetNode()->SetActive(false);
    DisActiveJoystick();
}

void JoystickComponent::ActiveJoystick() {
    GestureManager& manager = *GestureManager::Instance();
    // Pair each call with DisActiveJoystick: a second call in a row replaces the only pointer
    // through which the earlier gesture can be removed.
    tapGesture = std::make_shared<gestures::TapGestureRecognizer>();
    tapGesture->m_simultaneous = true;
    manager.AddGesture(tapGesture);
    if (Mask1 && JoystickScript) {
        manager.AddMask(Mask1, JoystickScript->PanGesture());
        manager.AddMask(Mask1, tapGesture);
    }
    BindJoystickExecuted();
}

void JoystickComponent::DisActiveJoystick() {
    // The manager may be gone by now, in which case only the callback is left to unbind.
    if (const Ref<GestureManager> manager = GestureManager::Existing()) {
        // The exchange clears the member, so a repeated call does not remove the gesture twice.
        if (tapGesture)
            manager->RemoveGesture(std::exchange(tapGesture, nullptr));
        if (Mask1 && JoystickScript)
            manager->RemoveMask(Mask1, JoystickScript->PanGesture());
    }
    UnBindJoystickExecuted();
}

// Set JoystickExecuted before this, or nothing is bound and an error is logged. Forward reads the
// delegate at each report, so one that is exchanged later needs no new binding.
void JoystickComponent::BindJoystickExecuted() {
    if (JoystickExecuted)
        JoystickScript->m_on_executed = {this, &JoystickComponent::Forward};
    else
        console::LogError("JoystickExecuted 未设置");
}

void JoystickComponent::UnBindJoystickExecuted() {
    if (JoystickScript)
        JoystickScript->m_on_executed = nullptr;
}

// One tween drives both images and starts from the background's alpha: with 0.8 on the background
// and 0.5 on the knob, both start from 0.8. A duration of zero or less changes nothing.
void JoystickComponent::FadeJoystick(float endAlpha, float dur) {
    if (dur <= 0) {
        Debuger::LogError("Fade time <=0 ??");
        return;
    }
    const Ref<canvas::Image> background = JoystickScript->m_background;
    const Ref<canvas::Image> knob = JoystickScript->m_knob;
    const Color background_color = background->GetColor();
    const Color knob_color = knob->GetColor();
    // Captures by value, as the tween calls this after the method has returned. The colours are
    // those from the start of the fade, and only their alpha varies.
    tween::FromTo(background_color.a, endAlpha, dur, [=](float alpha) {
        background->SetColor(background_color.WithAlpha(alpha));
        knob->SetColor(knob_color.WithAlpha(alpha));
    });
}

void JoystickComponent::SetJoystickAlpha(float alpha) {
    JoystickScript->m_background->SetAlpha(alpha);
    JoystickScript->m_knob->SetAlpha(alpha);
}

}  // namespace kavo
