#include "platform/engine/physics/collider_2d.h"

namespace kavo::engine {

// Inside means that a line from the point to the right crosses an odd number of edges.
bool Collider2D::OverlapPoint(Vector2 world) const {
    if (!IsActiveAndEnabled() || m_points.empty())
        return false;
    const auto placed = [this](Vector2 corner) { return Vector2(GetNode()->TransformPoint({corner, 0})); };
    bool inside = false;
    Vector2 from = placed(m_points.back());
    for (const Vector2& corner : m_points) {
        const Vector2 to = placed(corner);
        if ((from.y > world.y) != (to.y > world.y))
            inside ^= world.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, world.y));
        from = to;
    }
    return inside;
}

}  // namespace kavo::engine
