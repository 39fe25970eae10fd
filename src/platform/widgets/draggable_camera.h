#pragma once

#include "platform/widgets/dragger.h"

namespace kavo::widgets {

/// Scrolls by moving its node's orthographic camera, against the finger, over content that stands still. Presses and
/// drags come from a collider on its own node and from `DragCamera` forwarders.
class DraggableCamera final : public Dragger, public PointerHandler {
public:
    /// Measures the active widgets under the bounds root, in world space.
    void MeasureBounds();
    const Bounds& ContentBounds() const { return m_bounds; }
    /// Jumps or springs to where the content, as last measured, allows. False when it is there already.
    bool ConstrainToBounds(bool immediate);
    /// Measures again and gives the over-pull in the camera's own axes: y is positive past the content's top.
    Vector3 CameraOffset();

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float delta) override;

    Ref<Node> m_bounds_root;
    /// A drag is multiplied by this; 0 locks an axis.
    Vector2 m_scale{1};

private:
    Vector2 MovementScale() const override { return m_scale; }
    void MoveContent(Vector2 movement) override;
    Vector2 Overshoot() override { return CameraOffset(); }
    void Return(bool immediate) override { ConstrainToBounds(immediate); }

    Vector3 WorldOffset() const;
    Vector3 ToOwnAxes(Vector3 world_offset) const;
    bool HasOwnForwarder() const;

    Bounds m_bounds;
};

/// Passes the presses and drags on its node to a draggable camera.
class DragCamera final : public DragForwarder {
public:
    Ref<DraggableCamera> m_draggable_camera;

private:
    Ref<Dragger> Target() const override { return m_draggable_camera; }
};

}  // namespace kavo::widgets
