#pragma once

#include <optional>
#include <vector>

#include "platform/engine/maths.h"

namespace kavo {

/// Flows boxes into rows, like words in a paragraph, one box at a time. Each takes the latest free corner that it fits.
/// The list views and the window layout's flow both place their boxes with it.
class RowFlow {
public:
    /// Given for a flow that runs rightwards and down. A backward flow is that one turned by half a circle.
    struct Frame {
        bool operator==(const Frame&) const = default;

        Vector2 m_top_left{0};
        float m_right = 0;
        bool m_single_row = false;
        bool m_backward = false;
        /// A box of the first row also keeps its gap above it, as a window's margins do.
        bool m_gap_above_first_row = false;
        /// A box that reaches below the previous one, over corners of the row, leaves a corner under itself where no
        /// corner lies further towards the row's start, so that the next row can start there; otherwise the only
        /// corner left may be the one to its right, which a window's flow takes without measuring. The list views do
        /// without it: they leave a corner under a box only when the box ends above the previous one.
        bool m_corner_under_taller = false;
    };

    RowFlow() = default;
    explicit RowFlow(const Frame& frame);

    const Frame& GetFrame() const { return m_frame; }
    int32_t Count() const { return m_count; }

    /// Gives the centre of the next box. `gap` lies before it in its row, and above it in every row but the first
    /// (or in every row, with `m_gap_above_first_row`).
    Vector2 Place(Vector2 size, Vector2 gap);

private:
    Vector2 TakeCorner(float width);
    void AddCorners(Vector2 corner, Vector2 extent);

    Frame m_frame;
    std::vector<Vector2> m_corners;
    /// The bottom of the previous box, while the row goes on.
    std::optional<float> m_floor;
    float m_lowest = 0;
    bool m_wrapped = false;
    int32_t m_count = 0;
};

}  // namespace kavo
