#pragma once

#include <optional>

#include "platform/engine/component.h"

/// How touches and the mouse reach the nodes of a canvas.
namespace kavo::canvas {

struct PointerEvent {
    /// The finger; the mouse is finger 0.
    int32_t m_pointer_id = 0;
    /// In screen pixels.
    Vector2 m_position{0};
    /// Since the pointer's previous event.
    Vector2 m_delta{0};
    /// Where the pointer went down.
    Vector2 m_press_position{0};
    /// Of the canvas that the pointer is over.
    Ref<engine::Camera> m_camera;
    /// Of the canvas that the pointer pressed; empty while it is up.
    Ref<engine::Camera> m_press_camera;
    /// The node that took the press, if one did.
    Ref<Node> m_pressed;
    /// Between the start and the end of a drag.
    bool m_dragging = false;
};

/// The kinds of pointer event, as bits.
enum PointerEvents : uint32_t {
    kPointerEnter = 1 << 0,
    kPointerExit = 1 << 1,
    kPointerDown = 1 << 2,
    kPointerUp = 1 << 3,
    kPointerClick = 1 << 4,
    kBeginDrag = 1 << 5,
    kDrag = 1 << 6,
    kEndDrag = 1 << 7,
    kSelect = 1 << 8,
    kDeselect = 1 << 9,
    kHover = kPointerEnter | kPointerExit,
    kPress = kPointerDown | kPointerUp | kPointerClick,
    kDragging = kBeginDrag | kDrag | kEndDrag,
    kSelection = kSelect | kDeselect,
    kAllPointerEvents = (1 << 10) - 1,
};

/// A second base class for components that want pointer events. Each kind of event goes to the enabled handlers of
/// the nearest node, at or above the graphic under the pointer, that has a handler taking that kind, so that a list
/// can take the drag while a button in it takes the click.
///
/// A press goes to the node that takes the down, else to the one that takes the click; the up goes back to it. A
/// click follows on the up when the pointer is still over the node that would take a click and that node took the
/// press. A drag starts once the pointer has moved farther than the drag threshold from where it went down; a node that
/// takes the drag but not the press then ends the press, with an up and no click.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    /// The kinds that this handler takes; the others pass on to the nodes above.
    virtual uint32_t HandledEvents() const { return kAllPointerEvents; }

protected:
    ~PointerHandler() = default;
};

/// Turns this frame's input into events. It runs in every frame's input phase, unless an event system is enabled
/// whose input module is switched off.
void ProcessInput();

/// Whether that pointer, or with none given any pointer, is over a graphic that takes pointers.
bool IsPointerOverUI(std::optional<int32_t> pointer = std::nullopt);

/// The node that a press selected last, as the nearest that takes selection; empty when a press selected none.
Ref<Node> SelectedObject();
/// Deselects the node selected before and selects this one; empty selects none.
void SetSelectedObject(Ref<Node> node);

/// Lets go of every pointer as if it were lifted without a click, and selects nothing.
void ResetPointers();

}  // namespace kavo::canvas
