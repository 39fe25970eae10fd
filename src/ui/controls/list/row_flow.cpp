/*
 * Keeps a stack of free corners and tries the last one first. Place gets a corner from TakeCorner,
 * which throws away those with too little room to their right, and AddCorners then pushes the
 * corners that the new box opens. Y falls as the rows go down.
 */
#include "ui/controls/list/row_flow.h"

#include "base/arithmetic.h"

namespace kavo {
namespace {

constexpr float kTolerance = 0.001f;

}  // namespace

RowFlow::RowFlow(const Frame& frame) : m_frame(frame), m_corners{frame.m_top_left}, m_lowest(frame.m_top_left.y) {}

// In a frame from (0, 0) to a right edge of 100, boxes of 40 by 20 with a gap of (10, 5) get the
// centres (30, -10), (80, -10) and, in the next row, (30, -35).
Vector2 RowFlow::Place(Vector2 size, Vector2 gap) {
    if (m_frame.m_single_row && m_count == 0)
        gap.x = 0;
    const Vector2 corner = TakeCorner(gap.x + size.x);
    if (!m_wrapped && !m_frame.m_gap_above_first_row)
        gap.y = 0;
    AddCorners(corner, gap + size);
    ++m_count;
    const Vector2 centre(corner.x + size.x / 2 + gap.x, corner.y - size.y / 2 - gap.y);
    return m_frame.m_backward ? -centre : centre;
}

Vector2 RowFlow::TakeCorner(float width) {
    while (!m_corners.empty()) {
        const Vector2 corner = m_corners.back();
        m_corners.pop_back();
        if (m_frame.m_single_row || RoundToInt(m_frame.m_right - corner.x) >= RoundToInt(width))
            return corner;
        m_floor.reset();
        // A first box that is too wide also drops its corner, but it has no row above it and so
        // still counts as the first row.
        m_wrapped = m_count > 0;
    }
    // No corner had room, so the box starts at the left edge below everything placed so far, even
    // if it is wider than the frame.
    return {m_frame.m_top_left.x, m_lowest};
}

void RowFlow::AddCorners(Vector2 corner, Vector2 extent) {
    const float bottom = corner.y - extent.y;
    // The corner below this box replaces those that the box reaches past.
    std::optional<float> covered_x;
    while (!m_corners.empty() && m_corners.back().y - bottom > kTolerance) {
        covered_x = m_corners.back().x;
        m_corners.pop_back();
    }
    const bool steps = !m_floor || (m_frame.m_backward ? *m_floor - bottom : bottom - *m_floor) > kTolerance;
    // A corner left at this bottom already lies further towards the row's start.
    const bool uncovered =
        m_frame.m_corner_under_taller && covered_x && (m_corners.empty() || bottom - m_corners.back().y > kTolerance);
    if (uncovered || steps)
        m_corners.emplace_back(covered_x.value_or(corner.x), bottom);
    // Pushed last, so that the next box tries the place to the right before those below.
    m_corners.emplace_back(corner.x + extent.x, corner.y);
    m_floor = bottom;
    m_lowest = std::min(m_lowest, bottom);
}

}  // namespace kavo
