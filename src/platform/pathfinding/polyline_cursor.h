#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/maths.h"

namespace kavo::pathfinding {

/// A place on a polyline, kept as the distance travelled from its first point and always within its length.
class PolylineCursor {
public:
    /// A single point is a polyline of length 0.
    void SetPath(std::vector<Vector3> points);
    void Clear();
    /// Holds a polyline.
    bool Valid() const { return !m_points.empty(); }
    const std::vector<Vector3>& Points() const { return m_points; }

    Vector3 Position() const;
    /// The current segment as a vector from its start to its end (not normalised); zero without a segment.
    Vector3 Tangent() const;
    Vector3 EndPoint() const;
    /// The index of the point that starts the current segment.
    int32_t SegmentIndex() const { return m_segment; }

    float TotalLength() const;
    float Distance() const { return m_distance; }
    /// Both clamp to the polyline.
    void SetDistance(float distance);
    void Advance(float distance) { SetDistance(m_distance + distance); }
    float RemainingDistance() const { return TotalLength() - m_distance; }
    void SetRemainingDistance(float remaining) { SetDistance(TotalLength() - remaining); }

    /// To the point of the polyline nearest to `point`, the first such point where two are equally near.
    void MoveToClosestPoint(Vector3 point);

private:
    std::vector<Vector3> m_points;
    /// The distance along the polyline at which each point lies.
    std::vector<float> m_lengths;
    float m_distance = 0;
    int32_t m_segment = 0;
};

}  // namespace kavo::pathfinding
