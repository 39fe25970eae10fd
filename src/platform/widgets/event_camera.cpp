/*
 * Finds what lies under a screen position by asking the enabled event cameras in order until one
 * reports a hit. A camera casts a ray at the colliders, skips collapsed nodes and points that the
 * panel does not show, and keeps the hit of highest rank. Enabling and disabling maintain the
 * shared camera list. Its order is set when sorting runs, so a camera depth changed later has no
 * effect until the next sort.
 */
#include "platform/widgets/event_camera.h"

#include "platform/engine/device.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

namespace kavo::widgets {
namespace {

/// Deepest first.
std::vector<Ref<EventCamera>> g_cameras;

/// The depth of the node's widget, else that of the hindmost widget below it, so that a container yields to the
/// buttons in it. A bare drag area yields to everything.
int32_t WidgetDepth(const Node& node) {
    if (const Ref<Widget> widget = node.GetComponent<Widget>())
        return widget->Depth();
    std::optional<int32_t> lowest;
    // A container over widgets at depths 3 and 7 counts as 3, so a button at 7 wins over it.
    for (const Ref<Widget> widget : node.GetComponentsInChildren<Widget>())
        lowest = std::min(lowest.value_or(widget->Depth()), widget->Depth());
    return lowest.value_or(std::numeric_limits<int32_t>::min());
}

}  // namespace

Ref<engine::Camera> EventCamera::GetCamera() const {
    return GetComponent<engine::Camera>();
}

std::optional<EventCamera::Hit> EventCamera::Raycast(Vector2 screen_position) {
    for (const Ref<EventCamera> camera : g_cameras)
        if (const std::optional<Hit> hit = camera->Pick(screen_position))
            return hit;
    return std::nullopt;
}

std::optional<EventCamera::Hit> EventCamera::Pick(Vector2 screen_position) {
    const Ref<engine::Camera> camera = GetCamera();
    if (!m_accepts_events || !camera || !camera->IsEnabled() || !camera->PixelRect().Contains(screen_position))
        return std::nullopt;

    std::optional<Hit> best;
    std::pair<Panel::Rank, int32_t> best_rank;
    // A collider's layer must be in both masks to be considered.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(camera->ScreenPointToRay(screen_position), camera->m_far - camera->m_near,
                                     camera->m_culling_mask & m_receiver_mask)) {
        const Ref<Node> node = hit.m_collider->GetNode();
        if (node->IsPlaneCollapsed())
            continue;
        const Ref<Panel> panel = Panel::Of(node);
        if (panel && !panel->IsVisible(hit.m_point))
            continue;
        // The pair compares panel ranks first and widget depths only where those are equal. On a
        // full tie the earlier hit stays, because a later one must be strictly greater.
        const std::pair rank(panel ? panel->GetRank() : Panel::Rank(), WidgetDepth(*node));
        if (!best || rank > best_rank) {
            best = {node, hit.m_point, this};
            best_rank = rank;
        }
    }
    return best;
}

void EventCamera::SortByDepth() {
    // The instance id settles equal depths, so their order does not depend on which was enabled
    // first. A missing camera counts as depth 0.
    std::ranges::sort(g_cameras, std::greater(), [](Ref<EventCamera> camera) {
        return std::pair(camera->GetCamera() ? camera->GetCamera()->m_depth : 0, camera->InstanceId());
    });
}

Ref<engine::Camera> EventCamera::FindCameraForLayer(int32_t layer) {
    // Event cameras take precedence; the other cameras are tried only when none of these sees the
    // layer.
    for (const Ref<EventCamera> event_camera : g_cameras)
        if (const Ref<engine::Camera> camera = event_camera->GetCamera(); camera && camera->Sees(layer))
            return camera;
    for (const Ref<engine::Camera> camera : engine::Camera::AllByDepth())
        if (camera->Sees(layer))
            return camera;
    return {};
}

Vector2 EventCamera::ScreenSize() {
    return {engine::Screen::Width(), engine::Screen::Height()};
}

void EventCamera::OnEnable() {
    g_cameras.emplace_back(this);
    SortByDepth();
}

void EventCamera::OnDisable() {
    // Erasing keeps the order of the rest, so no new sort is needed.
    std::erase(g_cameras, Ref(this));
}

}  // namespace kavo::widgets
