#pragma once

#include "base/enum_names.h"
#include "platform/engine/maths.h"

/// Where a node's origin lies within its box.
namespace kavo::widgets {

KAVO_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// From (0, 0) for the bottom left to (1, 1) for the top right. A number that is no pivot counts as the centre.
inline Vector2 PivotOffset(Pivot pivot) {
    if (pivot < Pivot::TopLeft || pivot > Pivot::BottomRight)
        pivot = Pivot::Center;
    const int32_t column = static_cast<int32_t>(pivot) % 3;
    const int32_t row = static_cast<int32_t>(pivot) / 3;
    return Vector2(column, 2 - row) / 2.0f;
}

/// A box of that size around an origin that lies at `offset` within it.
inline Rect RectAround(Vector2 offset, Vector2 size) {
    return {-offset.x * size.x, -offset.y * size.y, size.x, size.y};
}

}  // namespace kavo::widgets
