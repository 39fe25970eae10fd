/*
 * Turns touches and mouse movement into events for the nodes of canvas graphics. ProcessInput
 * looks up a Pointer record by finger, and Follow moves it, which picks the frontmost graphic hit
 * and updates the hover, before it presses, drags or releases. An event goes to the nearest node,
 * at or above the one hit, with a handler for its kind. The records and the selection are shared
 * state that ResetPointers clears, cancelling presses on the way.
 */
#include "platform/canvas/pointer.h"

#include "base/console.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/pointer_handler.h"

namespace kavo::canvas {
namespace {

using Event = void (PointerHandler::*)(const PointerEvent&);

struct Pointer {
    PointerEvent m_event;
    /// The node of the graphic under the pointer.
    Ref<Node> m_hit;
    // The node that was last sent the enter event; it can lie above the hit node.
    Ref<Node> m_over;
    // Chosen at the press and kept until the release, so a drag goes on after the pointer has left
    // the node.
    Ref<Node> m_drag;
    bool m_down = false;
    bool m_may_click = false;
};

std::map<int32_t, Pointer> g_pointers;
Vector2 g_mouse{0};
Ref<Node> g_selected;

PointerHandler* AsHandler(Ref<engine::Component> component, uint32_t kind) {
    if (!component || !component->IsActiveAndEnabled())
        return nullptr;
    auto* handler = dynamic_cast<PointerHandler*>(component.Get());
    return handler && (handler->HandledEvents() & kind) ? handler : nullptr;
}

void Send(Ref<Node> node, uint32_t kind, const std::function<void(PointerHandler&)>& event) {
    if (!node)
        return;
    // Whether a component is active is tested just before its own call, so one that an earlier
    // handler switched off is passed over.
    for (const Ref<engine::Component> component : node->GetComponents<engine::Component>())
        if (PointerHandler* handler = AsHandler(component, kind))
            console::Guarded([&] { event(*handler); });
}

void Send(Ref<Node> node, uint32_t kind, Event event, const PointerEvent& data) {
    Send(node, kind, [&](PointerHandler& handler) { (handler.*event)(data); });
}

/// The nearest node at or above `node` with a handler that takes `kind`.
Ref<Node> Receiver(Ref<Node> node, uint32_t kind) {
    const auto takes = [kind](Ref<engine::Component> component) { return AsHandler(component, kind) != nullptr; };
    while (node && std::ranges::none_of(node->GetComponents<engine::Component>(), takes))
        node = node->Parent();
    return node;
}

bool IsHit(const PlacedGraphic& placed, Vector2 position) {
    const Ref<engine::Camera> camera = placed.m_canvas->EventCamera();
    const Graphic& graphic = *placed.m_graphic;
    if (!graphic.m_raycast_target || !placed.m_blocks || !placed.m_canvas->TakesPointers() || !camera ||
        !camera->IsActiveAndEnabled() || graphic.GetNode()->IsPlaneCollapsed())
        return false;
    const auto point = graphic.GetRectTransform()->LocalPointOf(camera->ScreenPointToRay(position));
    return point && graphic.IsHit(*point);
}

PlacedGraphic Pick(Vector2 position) {
    // The list runs back to front, so the search starts at its end to find the frontmost hit.
    const std::vector<PlacedGraphic>& graphics = GraphicsInDrawOrder();
    const auto found = std::find_if(graphics.rbegin(), graphics.rend(),
                                    [&](const PlacedGraphic& placed) { return IsHit(placed, position); });
    return found == graphics.rend() ? PlacedGraphic() : *found;
}

void Enter(Pointer& pointer, Ref<Node> node) {
    if (node == pointer.m_over)
        return;
    // The old node hears of the exit before the new one hears of the entry. Send skips an empty
    // node, so moving off everything sends just the exit.
    Send(std::exchange(pointer.m_over, node), kPointerExit, &PointerHandler::OnPointerExit, pointer.m_event);
    Send(node, kPointerEnter, &PointerHandler::OnPointerEnter, pointer.m_event);
}

void MoveTo(Pointer& pointer, Vector2 position) {
    const PlacedGraphic hit = Pick(position);
    // The exchange yields the previous position: a move from (10, 10) to (14, 7) gives a delta of
    // (4, -3).
    pointer.m_event.m_delta = position - std::exchange(pointer.m_event.m_position, position);
    pointer.m_hit = hit.m_graphic ? hit.m_graphic->GetNode() : nullptr;
    // With nothing hit, the last camera stays, so a drag that leaves the graphics still has one.
    if (hit.m_canvas)
        pointer.m_event.m_camera = hit.m_canvas->EventCamera();
    Enter(pointer, Receiver(pointer.m_hit, kHover));
}

void Press(Pointer& pointer) {
    PointerEvent& event = pointer.m_event;
    // A press where nothing takes selection clears the current one.
    SetSelectedObject(Receiver(pointer.m_hit, kSelection));
    event.m_press_position = event.m_position;
    event.m_press_camera = pointer.m_hit ? event.m_camera : nullptr;
    event.m_dragging = false;
    pointer.m_down = true;
    pointer.m_may_click = true;
    pointer.m_drag = Receiver(pointer.m_hit, kDragging);
    const Ref<Node> down = Receiver(pointer.m_hit, kPointerDown);
    // A node that takes clicks but no down event still counts as pressed, because Release compares
    // against it to decide on a click.
    event.m_pressed = down ? down : Receiver(pointer.m_hit, kPointerClick);
    Send(down, kPointerDown, &PointerHandler::OnPointerDown, event);
}

void EndPress(Pointer& pointer) {
    // The field is emptied as it is read, so a press that a drag has already ended sends no second
    // up event from Release.
    Send(std::exchange(pointer.m_event.m_pressed, {}), kPointerUp, &PointerHandler::OnPointerUp, pointer.m_event);
}

void Drag(Pointer& pointer) {
    PointerEvent& event = pointer.m_event;
    if (!pointer.m_drag)
        return;
    if (!event.m_dragging) {
        // Measured from the press and not from the last position, so slow movement adds up; at
        // exactly the threshold the drag has not yet begun.
        if (glm::distance(event.m_position, event.m_press_position) <= widgets::DragThreshold())
            return;
        event.m_dragging = true;
        Send(pointer.m_drag, kBeginDrag, &PointerHandler::OnBeginDrag, event);
        // When a button inside a draggable list is pressed and the list starts to move, the button
        // gets its up event now and no click later. A node that is both pressed and dragged keeps
        // its press.
        if (event.m_pressed != pointer.m_drag) {
            pointer.m_may_click = false;
            EndPress(pointer);
        }
    }
    if (event.m_delta != Vector2(0))
        Send(pointer.m_drag, kDrag, &PointerHandler::OnDrag, event);
}

void Release(Pointer& pointer, bool cancelled) {
    PointerEvent& event = pointer.m_event;
    // Saved because EndPress empties the field, and put back below just for the click event.
    const Ref<Node> pressed = event.m_pressed;
    EndPress(pointer);
    if (pointer.m_may_click && !cancelled && pressed && pressed == Receiver(pointer.m_hit, kPointerClick)) {
        event.m_pressed = pressed;
        Send(pressed, kPointerClick, &PointerHandler::OnPointerClick, event);
        event.m_pressed = nullptr;
    }
    // The flag is cleared only after this event, so the handler still sees the drag as under way.
    if (event.m_dragging)
        Send(pointer.m_drag, kEndDrag, &PointerHandler::OnEndDrag, event);
    event.m_dragging = false;
    event.m_press_camera = nullptr;
    pointer.m_drag = nullptr;
    pointer.m_down = false;
}

void Follow(Pointer& pointer, const engine::Touch& touch) {
    const bool began = touch.m_phase == engine::TouchPhase::Began;
    // Set ahead of MoveTo so that a new touch starts with a delta of 0 instead of a jump from
    // where this finger was last seen.
    if (began)
        pointer.m_event.m_position = touch.m_position;
    MoveTo(pointer, touch.m_position);
    if (began)
        Press(pointer);
    else if (pointer.m_down)
        Drag(pointer);
    if (touch.IsLifted() && pointer.m_down) {
        Release(pointer, touch.m_phase == engine::TouchPhase::Canceled);
        // A lifted finger is over nothing.
        pointer.m_hit = nullptr;
        Enter(pointer, {});
    }
}

bool InputIsOn() {
    const Ref<EventSystem> system = EventSystem::Current();
    return !system || system->InputModuleIsOn();
}

}  // namespace

void ProcessInput() {
    if (!InputIsOn())
        return;
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    for (const engine::Touch& touch : touches) {
        Pointer& pointer = g_pointers[touch.m_finger];
        pointer.m_event.m_pointer_id = touch.m_finger;
        Follow(pointer, touch);
    }
    const Vector2 mouse = engine::Input::MousePosition();
    // The mouse shares record 0 with finger 0 and moves it only while there are no touches. The
    // exchange stands first so that the position is stored during touches too; otherwise an old
    // change would count as movement once they end.
    if (std::exchange(g_mouse, mouse) != mouse && touches.empty())
        MoveTo(g_pointers[0], mouse);
}

bool IsPointerOverUI(std::optional<int32_t> pointer) {
    if (pointer) {
        const auto found = g_pointers.find(*pointer);
        return found != g_pointers.end() && found->second.m_hit;
    }
    return std::ranges::any_of(g_pointers, [](const auto& entry) { return static_cast<bool>(entry.second.m_hit); });
}

Ref<Node> SelectedObject() {
    return g_selected ? g_selected : nullptr;
}

void SetSelectedObject(Ref<Node> node) {
    if (node == SelectedObject())
        return;
    Send(std::exchange(g_selected, node), kDeselect, [](PointerHandler& handler) { handler.OnDeselect(); });
    // An OnDeselect handler may have selected something else, in which case this node is no longer
    // the selection and is not told that it is.
    if (g_selected == node)
        Send(node, kSelect, [](PointerHandler& handler) { handler.OnSelect(); });
}

void ResetPointers() {
    // The map is taken out whole, so handlers called in the loop cannot change what is being
    // walked. Pressed pointers get their up and end-drag events but no click.
    for (auto& [id, pointer] : std::exchange(g_pointers, {})) {
        if (pointer.m_down)
            Release(pointer, true);
        Enter(pointer, {});
    }
    SetSelectedObject({});
}

}  // namespace kavo::canvas
