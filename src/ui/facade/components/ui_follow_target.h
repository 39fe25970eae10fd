#pragma once

#include "platform/engine/component.h"

namespace kavo {

/// Keeps its UI node over a node of the scene.
class UIFollowTarget : public engine::Component {
public:
    /// Shows or hides the node's children.
    void SetVisible(bool val);

    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Node> target;
    /// By default, the cameras that draw the target's layer and this node's.
    Ref<engine::Camera> gameCamera;
    Ref<engine::Camera> uiCamera;
    float uiPlaneDistanceFromCamera = 0;
    /// Whether a target outside the view counts as invisible.
    bool disableIfInvisible = true;

protected:
    /// After each move, which is made whether or not the target can be seen.
    virtual void OnFollowed(bool /*is_visible*/) {}

    bool mIsVisible = false;
};

}  // namespace kavo
