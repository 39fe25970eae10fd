#pragma once

#include <memory>

#include "platform/canvas/image.h"
#include "platform/gestures/recognizer.h"

namespace kavo::gestures {

/// An on-screen stick. While it is enabled, a pan deflects it from where the finger went down.
class Joystick final : public engine::Component {
public:
    const std::shared_ptr<PanGestureRecognizer>& PanGesture() const { return m_pan; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// In every frame of a pan, with a vector no longer than 1, and once more with zero at its end.
    Delegate<void(Ref<Joystick>, Vector2)> m_on_executed;
    Ref<canvas::Image> m_background;
    /// It is moved about its anchors, as far as the background's edge.
    Ref<canvas::Image> m_knob;
    /// How many pixels the finger travels for a full deflection.
    float m_reach = 100;

private:
    void OnPan(GestureRecognizer& pan);

    std::shared_ptr<PanGestureRecognizer> m_pan = std::make_shared<PanGestureRecognizer>();
};

}  // namespace kavo::gestures
