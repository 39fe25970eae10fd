#pragma once

#include "platform/engine/render/camera.h"

namespace kavo {

/// Outlines with debug lines the ground that its node's tilted camera sees, from the node's height, its tilt and the
/// camera's field of view. Templates carry it for the desktop; on a phone it removes itself.
class CameraViewportEditor final : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    float upperDistance = 8.5f;
    float lowerDistance = 12;

private:
    struct Corners {
        Vector3 m_top_left;
        Vector3 m_top_right;
        Vector3 m_bottom_left;
        Vector3 m_bottom_right;
    };
    /// Of the view's cross-section at that distance in front of the camera.
    Corners CornersAt(float distance) const;

    Ref<engine::Camera> theCamera;
    Ref<Node> tx;
};

}  // namespace kavo
