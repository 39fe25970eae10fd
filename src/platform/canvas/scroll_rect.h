#pragma once

#include "platform/canvas/pointer.h"
#include "platform/canvas/rect_transform.h"

namespace kavo::canvas {

/// Clips the graphics at and below its node to the node's rectangle. Only the nearest mask counts.
class RectMask final : public engine::Component {
public:
    /// In world x and y.
    Rect WorldRect() const;
};

/// Lets the pointer drag a child, the content, about inside the node's rectangle, as far as the content's edges.
class ScrollRect final : public engine::Component, public PointerHandler {
public:
    /// In the node's units. A real move runs `m_on_change`.
    void ScrollBy(Vector2 offset);

    void OnDrag(const PointerEvent& event) override;
    uint32_t HandledEvents() const override { return kDragging; }

    Ref<RectTransform> m_content;
    Action m_on_change;
};

}  // namespace kavo::canvas
