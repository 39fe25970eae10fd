#include "platform/canvas/pointer.h"

#include "base/console.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"

namespace kavo::canvas {
namespace {

using Event = void (PointerHandler::*)(const PointerEvent&);

struct Pointer {
    PointerEvent m_event;
    Ref<Node> m_over;
    Ref<Node> m_pressed;
};

std::map<int32_t, Pointer> g_pointers;
Vector2 g_mouse{0};

PointerHandler* AsHandler(Ref<engine::Component> component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(component.Get()) : nullptr;
}

void Send(Ref<Node> node, Event event, const PointerEvent& data) {
    if (!node)
        return;
    for (const Ref<engine::Component> component : node->GetComponents<engine::Component>())
        if (PointerHandler* handler = AsHandler(component))
            console::Guarded([&] { (handler->*event)(data); });
}

PlacedGraphic Pick(Vector2 position) {
    const std::vector<PlacedGraphic>& graphics = GraphicsInDrawOrder();
    const auto found = std::find_if(graphics.rbegin(), graphics.rend(), [&](const PlacedGraphic& placed) {
        const Ref<engine::Camera> camera = placed.m_canvas->EventCamera();
        if (!placed.m_graphic->m_raycast_target || !camera || !camera->IsActiveAndEnabled())
            return false;
        const auto point = placed.m_graphic->GetRectTransform()->LocalPointOf(camera->ScreenPointToRay(position));
        return point && placed.m_graphic->IsHit(*point);
    });
    return found == graphics.rend() ? PlacedGraphic() : *found;
}

Ref<Node> Receiver(Ref<Graphic> graphic) {
    Ref<Node> node = graphic ? graphic->GetNode() : nullptr;
    while (node && std::ranges::none_of(node->GetComponents<engine::Component>(), AsHandler))
        node = node->Parent();
    return node;
}

void Enter(Pointer& pointer, Ref<Node> node) {
    if (node == pointer.m_over)
        return;
    Send(std::exchange(pointer.m_over, node), &PointerHandler::OnPointerExit, pointer.m_event);
    Send(node, &PointerHandler::OnPointerEnter, pointer.m_event);
}

void MoveTo(Pointer& pointer, Vector2 position) {
    const PlacedGraphic hit = Pick(position);
    pointer.m_event.m_delta = position - std::exchange(pointer.m_event.m_position, position);
    if (hit.m_canvas && !pointer.m_pressed)
        pointer.m_event.m_camera = hit.m_canvas->EventCamera();
    Enter(pointer, Receiver(hit.m_graphic));
}

void Follow(Pointer& pointer, const engine::Touch& touch) {
    const bool began = touch.m_phase == engine::TouchPhase::Began;
    if (began)
        pointer.m_event.m_position = touch.m_position;
    MoveTo(pointer, touch.m_position);
    if (began)
        Send(pointer.m_pressed = pointer.m_over, &PointerHandler::OnPointerDown, pointer.m_event);
    if (pointer.m_event.m_delta != Vector2(0))
        Send(pointer.m_pressed, &PointerHandler::OnDrag, pointer.m_event);
    if (touch.IsLifted()) {
        Send(std::exchange(pointer.m_pressed, {}), &PointerHandler::OnPointerUp, pointer.m_event);
        Enter(pointer, {});
    }
}

}  // namespace

void ProcessInput() {
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    for (const engine::Touch& touch : touches)
        Follow(g_pointers[touch.m_finger], touch);
    const Vector2 mouse = engine::Input::MousePosition();
    if (std::exchange(g_mouse, mouse) != mouse && touches.empty())
        MoveTo(g_pointers[0], mouse);
}

}  // namespace kavo::canvas
