#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/maths.h"

/// Path-finding on one square grid of nodes: the grid (`PathGrid`), the path requests of a unit (`Seeker`), a cursor
/// along the resulting polyline (`PolylineCursor`) and a small steering mover (`SteeringMover`).
namespace kavo::pathfinding {

/// Bit n set: nodes of tag n may be entered.
inline constexpr uint32_t kAllTags = std::numeric_limits<uint32_t>::max();
/// How far from the nearest usable node a start or a destination may lie, in world units.
inline constexpr float kMaxSnapDistance = 100;

enum class PathState {
    /// Made, not yet asked for.
    Created,
    /// Asked for; the result comes in a later frame.
    Pending,
    /// Searched, with points or an error.
    Returned,
};

/// One search from a start to a destination, shared between the one who asks and the seeker that answers.
struct Path {
    Path(Vector3 start, Vector3 end) : m_start(start), m_end(end) {}

    bool HasError() const { return !m_error.empty(); }

    Vector3 m_start;
    Vector3 m_end;
    PathState m_state = PathState::Created;
    /// Why there is no path; empty on success.
    std::string m_error;
    /// World positions from the start to the end, at least two when there is no error. The first is the start (or
    /// what the seeker's start-point adjuster gives); the last is the destination when its node can be entered,
    /// otherwise the closest point of the node nearest to it that can be reached.
    std::vector<Vector3> m_points;
};

/// How `PathGrid::Search` goes about it.
struct PathOptions {
    uint32_t m_traversable_tags = kAllTags;
    /// Drops each point from which a later one is in a clear straight line (by the grid's line test).
    bool m_smooth = false;
    /// Replaces the start as the path's first point, not as the place that the search starts from.
    std::optional<Vector3> m_first_point;
};

}  // namespace kavo::pathfinding
