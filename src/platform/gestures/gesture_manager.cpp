/*
 * Deals each frame's touches out to the registered gestures. A touch that has just begun is
 * offered through Track to the gestures whose masks allow it; Follow then passes each frame of
 * that finger to the gestures tracking it, along with whether another active gesture blocks them.
 * Handlers run inside these calls and may change the registration, so the loops that run them walk
 * a copy of the list.
 */
#include "platform/gestures/gesture_manager.h"

#include "base/console.h"
#include "platform/canvas/canvas.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/bounds.h"

namespace kavo::gestures {
namespace {

// Meets the plane of the area's node with a ray through the screen point, using the event camera
// of the canvas above it, or the main camera when there is no canvas. Without a camera or a
// meeting point, nothing is covered.
bool Covers(const engine::Collider2D& area, Vector2 screen_position) {
    const Node& node = *area.GetNode();
    const Ref<canvas::Canvas> canvas = node.GetComponentInParent<canvas::Canvas>();
    const Ref<engine::Camera> camera = canvas ? canvas->EventCamera() : engine::Camera::Main();
    const auto point = camera ? widgets::PointOnPlane(camera->ScreenPointToRay(screen_position), node) : std::nullopt;
    return point && area.OverlapPoint(node.TransformPoint({*point, 0}));
}

}  // namespace

Ref<GestureManager> GestureManager::Existing() {
    return AllEnabled().empty() ? nullptr : AllEnabled().front();
}

Ref<GestureManager> GestureManager::Instance() {
    return Existing() ? Existing() : Node::Create("GestureManager")->AddComponent<GestureManager>();
}

void GestureManager::AddGesture(std::shared_ptr<GestureRecognizer> gesture) {
    if (gesture && !HasGesture(gesture))
        m_gestures.push_back(std::move(gesture));
}

void GestureManager::RemoveGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
    std::erase_if(m_masks, [&](const Mask& mask) { return mask.m_gesture == gesture; });
    // AddGesture keeps null out of the list, so a null argument erases nothing and Reset is not
    // reached.
    if (std::erase(m_gestures, gesture) > 0)
        gesture->Reset();
}

bool GestureManager::HasGesture(const std::shared_ptr<GestureRecognizer>& gesture) const {
    return std::ranges::count(m_gestures, gesture) > 0;
}

void GestureManager::AddMask(Ref<engine::Collider2D> mask, const std::shared_ptr<GestureRecognizer>& gesture) {
    m_masks.push_back({mask, gesture});
}

void GestureManager::RemoveMask(Ref<engine::Collider2D> mask, const std::shared_ptr<GestureRecognizer>& gesture) {
    std::erase(m_masks, Mask{mask, gesture});
}

bool GestureManager::MayBegin(const GestureRecognizer& gesture, Vector2 position) const {
    bool masked = false;
    for (const Mask& mask : m_masks) {
        if (mask.m_gesture.get() != &gesture || !mask.m_area)
            continue;
        if (Covers(*mask.m_area, position))
            return true;
        // Masks with an empty area were skipped above, so a gesture that has no others may begin
        // anywhere.
        masked = true;
    }
    return !masked;
}

bool GestureManager::IsBlocked(const GestureRecognizer& gesture) const {
    return !gesture.m_simultaneous && std::ranges::any_of(m_gestures, [&](const auto& other) {
        return other.get() != &gesture && other->IsActive() && !other->m_simultaneous;
    });
}

void GestureManager::OnUpdate() {
    for (const engine::Touch& touch : engine::Input::Touches()) {
        for (const auto& gesture : std::vector(m_gestures)) {
            // A handler run earlier in this loop may have removed a gesture that the copy still
            // holds.
            if (touch.m_phase == engine::TouchPhase::Began && HasGesture(gesture) &&
                MayBegin(*gesture, touch.m_position))
                gesture->Track(touch);
            if (gesture->IsTracking(touch.m_finger))
                console::Guarded([&] { gesture->Follow(touch, IsBlocked(*gesture)); });
        }
    }
}

void GestureManager::OnListedDisable() {
    for (const auto& gesture : std::vector(m_gestures))
        gesture->Reset();
}

}  // namespace kavo::gestures
