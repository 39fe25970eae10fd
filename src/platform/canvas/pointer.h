#pragma once

#include "platform/engine/component.h"

/// How touches and the mouse reach the nodes of a canvas.
namespace kavo::canvas {

struct PointerEvent {
    /// In screen pixels.
    Vector2 m_position{0};
    /// Since the pointer's previous event.
    Vector2 m_delta{0};
    /// Of the canvas that was hit.
    Ref<engine::Camera> m_camera;
};

/// A second base class for components that want pointer events. These go to the enabled handlers of the nearest node,
/// at or above the graphic that was hit, that has any. The node that was pressed keeps the drag and the release.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// Turns this frame's input into events. It runs in every frame's input phase.
void ProcessInput();

}  // namespace kavo::canvas
