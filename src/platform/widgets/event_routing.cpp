// The part of the event camera that follows touches and sends their events.
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/pointer_handler.h"
#include "platform/widgets/root.h"

namespace kavo::widgets {
namespace {

/// A finger that is down, and the node that it pressed.
struct Grip {
    Ref<Node> m_node;
    // `Move` makes this camera current again while the finger holds a node.
    Ref<EventCamera> m_camera;
    Vector2 m_start{0};
    Vector2 m_position{0};
    Ref<Node> m_over;
    bool m_dragging = false;
    // Turns false once the finger is farther from `m_start` than the drag threshold, and stays
    // false if it comes back.
    bool m_may_click = true;
};

// Keyed by finger. `Follow` adds a grip when a touch begins and takes it out when the touch lifts.
std::map<int32_t, Grip> g_grips;
Ref<EventCamera> g_current;
Ref<Node> g_selected;
Ref<Node> g_hovered;
/// Only the mouse hovers; a lifted finger leaves nothing highlighted.
Ref<Node> g_highlighted;
Vector2 g_mouse{0};
Vector2 g_touch_position{0};
Vector3 g_hit_position{0};

/// Makes the position the latest one and gives the node under it.
Ref<Node> PointAt(Vector2 position) {
    const std::optional<EventCamera::Hit> hit = EventCamera::Raycast(position);
    g_touch_position = position;
    // A miss keeps the previous camera and hit point, while the touch position and the hovered
    // node still change.
    if (hit) {
        g_current = hit->m_camera;
        g_hit_position = hit->m_point;
    }
    return g_hovered = hit ? hit->m_node : nullptr;
}

void Highlight(Ref<Node> node) {
    if (node == g_highlighted)
        return;
    Notify(std::exchange(g_highlighted, node), &PointerHandler::OnHover, false);
    Notify(node, &PointerHandler::OnHover, true);
}

void Press(Grip& grip, Vector2 position) {
    const Ref<Node> node = PointAt(position);
    grip = {.m_node = node, .m_camera = g_current, .m_start = position, .m_position = position, .m_over = node};
    EventCamera::SetSelectedObject(node);
    Notify(node, &PointerHandler::OnPress, true);
}

void Move(Grip& grip, Vector2 position) {
    const Ref<Node> over = PointAt(position);
    // `PointAt` may have just made another camera current; a held node's drag goes on in the
    // camera where it was pressed.
    if (grip.m_node)
        g_current = grip.m_camera;
    const Vector2 delta = position - std::exchange(grip.m_position, position);
    if (delta == Vector2(0) || !grip.m_node)
        return;
    // Measured from the start and not from the last step, so small moves add up.
    grip.m_may_click &= glm::distance(position, grip.m_start) <= DragThreshold();

    // Any nonzero move starts the drag, even one within the click threshold, so one touch can send
    // drag events and still end in a click.
    if (!std::exchange(grip.m_dragging, true))
        Notify(grip.m_node, &PointerHandler::OnDragStart);
    if (over != grip.m_over) {
        Notify(std::exchange(grip.m_over, over), &PointerHandler::OnDragOut, grip.m_node);
        Notify(over, &PointerHandler::OnDragOver, grip.m_node);
    }
    Notify(grip.m_node, &PointerHandler::OnDrag, delta);
}

void Release(const Grip& grip, bool cancelled) {
    if (grip.m_dragging)
        Notify(grip.m_node, &PointerHandler::OnDragEnd);
    Notify(grip.m_node, &PointerHandler::OnPress, false);
    if (grip.m_may_click && !cancelled)
        NotifyClick(grip.m_node);
    Highlight({});
}

void Follow(const engine::Touch& touch) {
    if (touch.m_phase == engine::TouchPhase::Began)
        return Press(g_grips[touch.m_finger], touch.m_position);
    const auto found = g_grips.find(touch.m_finger);
    // A finger whose beginning was not followed has no grip, and its later phases are ignored.
    if (found == g_grips.end())
        return;
    // A lifting touch is moved first, so its last step still reaches the drag and can still rule
    // out the click.
    Move(found->second, touch.m_position);
    // The grip leaves the map before the handlers run, so `IsOverUI` no longer counts this finger
    // when they ask. The extracted entry lives until `Release` returns.
    if (touch.IsLifted())
        Release(g_grips.extract(found).mapped(), touch.m_phase == engine::TouchPhase::Canceled);
}

}  // namespace

void EventCamera::ProcessInput() {
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    for (const engine::Touch& touch : touches)
        Follow(touch);

    const Vector2 mouse = engine::Input::MousePosition();
    // The exchange runs even during a touch, so mouse moves made meanwhile do not count as new
    // ones afterwards. A mouse at rest does not replace the latest touch position.
    if (std::exchange(g_mouse, mouse) != mouse && touches.empty())
        Highlight(PointAt(mouse));
    if (const float wheel = engine::Input::Wheel(); wheel != 0)
        Notify(PointAt(mouse), &PointerHandler::OnScroll, wheel);
}

Ref<EventCamera> EventCamera::Current() {
    return g_current;
}

Ref<engine::Camera> EventCamera::CurrentCamera() {
    return g_current ? g_current->GetCamera() : nullptr;
}

Ref<Node> EventCamera::SelectedObject() {
    return g_selected ? g_selected : nullptr;
}

void EventCamera::SetSelectedObject(Ref<Node> node) {
    if (node == g_selected)
        return;
    Notify(std::exchange(g_selected, node), &PointerHandler::OnSelect, false);
    // The handler above runs with the new selection in place and may select something else. If
    // deselecting A makes it select C while B is being set, B is no longer selected here and must
    // not be told that it is.
    if (g_selected == node)
        Notify(node, &PointerHandler::OnSelect, true);
}

Ref<Node> EventCamera::HoveredObject() {
    return g_hovered ? g_hovered : nullptr;
}

bool EventCamera::IsOverUI() {
    const auto holds_ui = [](const auto& entry) { return static_cast<bool>(Root::Of(entry.second.m_node)); };
    return Root::Of(g_hovered) || std::ranges::any_of(g_grips, holds_ui);
}

Vector2 EventCamera::LastTouchPosition() {
    return g_touch_position;
}

Vector3 EventCamera::LastHitPosition() {
    return g_hit_position;
}

Vector3 EventCamera::LastTouchWorldPosition() {
    const Ref<engine::Camera> camera = CurrentCamera();
    if (!camera)
        return g_hit_position;
    // A screen point has no depth of its own, so it borrows that of the last hit: with a hit 10 in
    // front of the camera, the touch is placed 10 in front too.
    return camera->ScreenToWorldPoint({g_touch_position, camera->WorldToScreenPoint(g_hit_position).z});
}

std::optional<Vector2> EventCamera::TouchPointOn(Ref<Node> node) {
    const Ref<engine::Camera> camera = CurrentCamera();
    return camera ? PointOnPlane(camera->ScreenPointToRay(g_touch_position), *node) : std::nullopt;
}

}  // namespace kavo::widgets
