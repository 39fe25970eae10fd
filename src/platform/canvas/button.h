#pragma once

#include "platform/canvas/pointer.h"
#include "platform/engine/component.h"

namespace kavo::canvas {

/// Clicks when a pointer that pressed it is lifted while still over it, unless a drag took the pointer away.
class Button final : public engine::Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (m_interactable)
            m_on_click();
    }
    uint32_t HandledEvents() const override { return kPress | kSelection; }

    /// Off, it takes presses but does not click.
    bool m_interactable = true;
    Action m_on_click;
};

}  // namespace kavo::canvas
