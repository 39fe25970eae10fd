#pragma once

#include "platform/widgets/pointer_handler.h"

namespace kavo {

/// Detects a sideways swipe on its node, at the release.
class QZDrag final : public engine::Component, public widgets::PointerHandler {
public:
    void SetCallback(Action drag_left, Action drag_right, float can_call_back_distance);

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override { m_detla_pos += delta; }

    Action DragLeftCallback;
    Action DragRightCallback;
    /// What a swipe must exceed, in pixels.
    float CanCallBackDistance = 10;

private:
    Vector2 m_detla_pos{0};
};

}  // namespace kavo
