#pragma once

#include "platform/canvas/rect_transform.h"

namespace kavo::canvas {

/// Keeps its node's rectangle at the size that the node's graphic asks for.
class ContentSizeFitter : public engine::Component, public DimensionsListener {
public:
    /// Now, instead of after this frame's updates.
    void Fit();

    void OnCreate() override { GetNode()->GetOrAddComponent<RectTransform>(); }
    void OnLateUpdate() override { Fit(); }
    void OnDimensionsChanged() override {}

    bool m_fit_width = false;
    bool m_fit_height = false;
};

}  // namespace kavo::canvas
