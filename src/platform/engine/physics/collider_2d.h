#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace kavo::engine {

/// A polygon in its node's x-y plane that points are tested against. Rays pass through it.
class Collider2D final : public Component {
public:
    /// By world x and y. A disabled or inactive collider holds no point.
    bool OverlapPoint(Vector2 world) const;

    /// The corners in order, in the node's space.
    std::vector<Vector2> m_points;
};

}  // namespace kavo::engine
