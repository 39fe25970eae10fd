#pragma once

#include <memory>

#include "platform/engine/component.h"

namespace kavo {
namespace engine {
class Collider2D;
}
namespace gestures {
class Joystick;
class TapGestureRecognizer;
}  // namespace gestures

/// The scripts' handle on an on-screen joystick.
class JoystickComponent final : public engine::Component {
public:
    void Init();
    void ShowJoystick() { GetNode()->SetActive(true); }
    /// Also calls `DisActiveJoystick`.
    void HideJoystick();

    /// Confines the joystick to its mask, and binds the callback.
    void ActiveJoystick();
    void DisActiveJoystick();
    void BindJoystickExecuted();
    void UnBindJoystickExecuted();

    /// These two act on the background and the knob.
    void FadeJoystick(float endAlpha, float dur);
    void SetJoystickAlpha(float alpha);

    Ref<gestures::Joystick> JoystickScript;
    /// Where a touch must begin.
    Ref<engine::Collider2D> Mask1;
    /// Gets the direction as the joystick reports it.
    Delegate<void(Vector2)> JoystickExecuted;

private:
    void Forward(Ref<gestures::Joystick>, Vector2 direction) { JoystickExecuted(direction); }

    std::shared_ptr<gestures::TapGestureRecognizer> tapGesture;
};

}  // namespace kavo
