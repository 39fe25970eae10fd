/*
 * Keeps a UI node over a target in the scene by taking the target's viewport point from the game
 * camera and placing the node at that point through the UI camera. OnStart looks up by layer
 * whichever camera was not set, and OnLateUpdate relies on both.
 */
#include "ui/facade/components/ui_follow_target.h"

#include "base/console.h"
#include "core/util/util_nodes.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/event_camera.h"

namespace kavo {

void UIFollowTarget::SetVisible(bool val) {
    mIsVisible = val;
    for (const Ref<Node> child : GetNode()->Children())
        Util::SetActiveSelf(child, val);
}

void UIFollowTarget::OnStart() {
    if (!target) {
        console::LogError("Expected to have 'target' set to a valid transform");
        return SetEnabled(false);
    }
    if (!gameCamera)
        gameCamera = widgets::EventCamera::FindCameraForLayer(target->Layer());
    if (!uiCamera)
        uiCamera = widgets::EventCamera::FindCameraForLayer(GetNode()->Layer());
}

void UIFollowTarget::OnLateUpdate() {
    if (!target)
        return;
    const Vector3 point = gameCamera->WorldToViewportPoint(target->Position());
    Node& node = *GetNode();
    node.SetPosition(uiCamera->ViewportToWorldPoint(point));
    // Drops the depth that came with the viewport point, leaving the node in its parent's plane.
    node.SetLocalPosition({Vector2(node.LocalPosition()), 0});

    // A point behind a perspective camera can still have x and y between 0 and 1, so depth is
    // tested separately.
    const bool in_front = point.z > 0 || gameCamera->m_orthographic;
    const bool in_view = point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
    OnFollowed(in_front && (in_view || !disableIfInvisible));
}

}  // namespace kavo
