/*
 * Sums the drag movements that follow a press, and at the release picks the left or right callback
 * from the sum.
 */
#include "ui/controls/bridges/qz_drag.h"

namespace kavo {

void QZDrag::SetCallback(Action drag_left, Action drag_right, float can_call_back_distance) {
    DragLeftCallback = std::move(drag_left);
    DragRightCallback = std::move(drag_right);
    CanCallBackDistance = can_call_back_distance;
}

void QZDrag::OnPress(bool pressed) {
    // With the default distance of 10, a sum of (-30, 12) calls DragLeftCallback, while (-30, 40)
    // is more vertical than sideways and calls nothing.
    const Vector2 travel = glm::abs(m_detla_pos);
    if (pressed)
        m_detla_pos = Vector2(0);
    else if (travel.x > CanCallBackDistance && travel.x > travel.y)
        (m_detla_pos.x < 0 ? DragLeftCallback : DragRightCallback)();
}

}  // namespace kavo
