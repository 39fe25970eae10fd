#pragma once

#include "platform/canvas/pointer.h"
#include "platform/engine/component.h"

namespace kavo::canvas {

/// Clicks when a pointer that pressed it is lifted while still over it.
class Button final : public engine::Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override { m_pressed = true; }
    void OnPointerExit(const PointerEvent&) override { m_pressed = false; }
    void OnPointerUp(const PointerEvent&) override {
        if (std::exchange(m_pressed, false))
            m_on_click();
    }

    Action m_on_click;

private:
    bool m_pressed = false;
};

}  // namespace kavo::canvas
