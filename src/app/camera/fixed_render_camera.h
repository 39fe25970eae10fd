#pragma once

#include "platform/engine/render/camera.h"

namespace kavo {

/// Lets its node's camera draw `FPS` times a second instead of in every frame.
class FixedRenderCamera final : public engine::Component {
public:
    void OnCreate() override {
        _renderCam = GetComponent<engine::Camera>();
        _renderCam->m_on_rendered += {this, &FixedRenderCamera::OnPostRender};
    }
    void OnEnable() override {
        InvokeRepeating("Render", 0, 1 / static_cast<float>(FPS), [this] { _renderCam->SetEnabled(true); });
    }
    void OnDisable() override { CancelInvoke(); }

    int32_t FPS = 30;

private:
    void OnPostRender() {
        if (IsActiveAndEnabled())
            _renderCam->SetEnabled(false);
    }

    Ref<engine::Camera> _renderCam;
};

/// Outlines, in an editor, the ground that a tilted camera sees. Templates still carry it; on a phone, which is all
/// that this client runs as, it only removes itself.
class CameraViewportEditor final : public engine::Component {
public:
    void OnStart() override { engine::Destroy(this); }

    float upperDistance = 8.5f;
    float lowerDistance = 12;
};

}  // namespace kavo
