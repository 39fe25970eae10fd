#pragma once

#include "platform/canvas/graphic.h"

namespace kavo::canvas {

/// A two-dimensional skeleton figure among the canvas elements. Nothing draws skeletons here, so it shows nothing,
/// but it keeps its colour and alpha as any graphic does and takes no pointer hits.
class CanvasSkeleton final : public Graphic {
public:
    CanvasSkeleton() { m_raycast_target = false; }

    bool IsHit(Vector2 /*point*/) const override { return false; }

private:
    void Fill(widgets::Geometry& /*geometry*/, const Rect& /*rect*/) override {}
};

}  // namespace kavo::canvas
