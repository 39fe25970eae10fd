#pragma once

#include <optional>

#include "platform/widgets/momentum.h"
#include "platform/widgets/pointer_handler.h"

namespace kavo::widgets {

/// What the draggable camera and the scroll view share: following a finger, gliding on after the release, and
/// returning into bounds. Movements are those of the content as the player sees it, in UI units.
class Dragger : public engine::Component {
public:
    /// These do nothing while the component is disabled. A press stops momentum and spring. It ends by itself when
    /// its `holder` is found inactive, since that never hears the release.
    void Press(bool pressed, Ref<Component> holder = {});
    /// `delta` is in screen pixels.
    void Drag(Vector2 delta);
    /// In notches of the wheel.
    void Scroll(float delta);

    /// From the first movement after a press until the next press.
    bool IsDragStarted() const { return m_drag_started; }
    /// The same, but only until the release.
    bool IsDragging() const { return m_drag_started && m_pressed; }
    Vector2 GetMomentum() const { return m_momentum.Velocity(); }
    void SetMomentum(Vector2 velocity) { m_momentum.SetVelocity(velocity); }

    void OnUpdate() override;
    void OnDisable() override;

    DragEffect m_drag_effect = DragEffect::MomentumAndSpring;
    /// A release is announced before the spring starts, so handlers can measure the over-pull.
    Delegate<void(bool)> m_on_press;
    /// After each movement of a drag, with its delta in pixels.
    Delegate<void(Vector2)> m_on_drag;

protected:
    /// What a drag is multiplied by; 0 locks an axis.
    virtual Vector2 MovementScale() const = 0;
    virtual void MoveContent(Vector2 movement) = 0;
    /// Measures, and gives the movement that would bring the content back into bounds.
    virtual Vector2 Overshoot() = 0;
    /// Brings the content, as last measured, back into bounds.
    virtual void Return(bool immediate) = 0;

private:
    void CheckGlide();

    Momentum m_momentum;
    std::optional<Ref<Component>> m_holder;
    bool m_pressed = false;
    bool m_gliding = false;
    bool m_drag_started = false;
};

/// Passes the presses and drags on its node to a dragger, while it is enabled.
class DragForwarder : public engine::Component, public PointerHandler {
public:
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float delta) override;

protected:
    virtual Ref<Dragger> Target() const = 0;

private:
    Ref<Dragger> m_held;
};

}  // namespace kavo::widgets
