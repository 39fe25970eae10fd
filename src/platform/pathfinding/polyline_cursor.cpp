/*
 * Keeps a place on a polyline as a distance, with a running length for each point, so that moving
 * is plain arithmetic and a binary search finds the segment. The other moves end in SetDistance,
 * which keeps distance and segment in step for Position and Tangent to read.
 */
#include "platform/pathfinding/polyline_cursor.h"

#include <algorithm>

#include "base/arithmetic.h"

namespace kavo::pathfinding {

void PolylineCursor::SetPath(std::vector<Vector3> points) {
    m_points = std::move(points);
    m_lengths.assign(m_points.size(), 0);
    // Points (0, 0, 0), (3, 0, 0) and (3, 0, 4) get the lengths 0, 3 and 7.
    for (size_t i = 1; i < m_points.size(); ++i)
        m_lengths[i] = m_lengths[i - 1] + glm::distance(m_points[i - 1], m_points[i]);
    m_distance = 0;
    m_segment = 0;
}

void PolylineCursor::Clear() {
    SetPath({});
}

float PolylineCursor::TotalLength() const {
    return m_lengths.empty() ? 0 : m_lengths.back();
}

void PolylineCursor::SetDistance(float distance) {
    m_distance = Clamp(distance, 0, TotalLength());
    if (m_points.size() < 2) {
        m_segment = 0;
        return;
    }
    // The last segment that starts at or before the distance, never the end point itself.
    const auto after = std::upper_bound(m_lengths.begin(), m_lengths.end(), m_distance);
    // With lengths 0, 3, 7, distance 3 gives segment 1, and distance 7 would give 2 but is clamped
    // to 1, so that m_segment + 1 stays a valid index.
    m_segment = std::clamp(static_cast<int32_t>(after - m_lengths.begin()) - 1, 0, CountOf(m_points) - 2);
}

Vector3 PolylineCursor::Position() const {
    if (m_points.size() < 2)
        return m_points.empty() ? Vector3(0) : m_points.front();
    const float start = m_lengths[m_segment];
    const float length = m_lengths[m_segment + 1] - start;
    // Two equal points make a segment of length 0, which must not be divided by.
    const float t = length > 0 ? (m_distance - start) / length : 0;
    return LerpUnclamped(m_points[m_segment], m_points[m_segment + 1], Clamp01(t));
}

Vector3 PolylineCursor::Tangent() const {
    return m_points.size() < 2 ? Vector3(0) : m_points[m_segment + 1] - m_points[m_segment];
}

Vector3 PolylineCursor::EndPoint() const {
    return m_points.empty() ? Vector3(0) : m_points.back();
}

void PolylineCursor::MoveToClosestPoint(Vector3 point) {
    if (m_points.size() < 2)
        return;
    float best_distance = 0;
    float best_squared = -1;
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        const Vector3 segment = m_points[i + 1] - m_points[i];
        const float squared_length = glm::dot(segment, segment);
        const float t = squared_length > 0 ? Clamp01(glm::dot(point - m_points[i], segment) / squared_length) : 0;
        const Vector3 offset = m_points[i] + segment * t - point;
        const float squared = glm::dot(offset, offset);
        // The -1 marks that nothing is found yet; the strict comparison keeps the earlier of two
        // equal segments.
        if (best_squared < 0 || squared < best_squared) {
            best_squared = squared;
            best_distance = m_lengths[i] + t * (m_lengths[i + 1] - m_lengths[i]);
        }
    }
    SetDistance(best_distance);
}

}  // namespace kavo::pathfinding
