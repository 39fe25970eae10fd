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

}  // namespace kavo
