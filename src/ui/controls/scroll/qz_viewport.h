#pragma once

#include "platform/engine/component.h"

namespace kavo {

/// Fits its node's camera to the screen box between two markers, keeping the scale that it has on the whole screen.
class QZViewport final : public engine::Component {
public:
    void Init();
    /// Does nothing until `Init` has run and the source camera and both markers are set.
    void UpdateCam();

    void OnLateUpdate() override { UpdateCam(); }

    /// The camera through which the markers are seen.
    Ref<engine::Camera> sourceCamera;
    Ref<Node> topLeft;
    Ref<Node> bottomRight;
    /// The orthographic size for the screen's whole height.
    float fullSize = 1;

private:
    Ref<engine::Camera> mCam;
};

}  // namespace kavo
