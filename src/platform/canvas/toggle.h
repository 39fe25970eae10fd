#pragma once

#include "platform/canvas/graphic.h"
#include "platform/canvas/pointer.h"

namespace kavo::canvas {

/// A switch that a click turns over. Its graphic, the check mark, shows while it is on.
class Toggle final : public engine::Component, public PointerHandler {
public:
    bool IsOn() const { return m_is_on; }
    /// Runs `m_on_value_changed` only when the state really changes.
    void SetIsOn(bool on);

    void OnEnable() override { Show(); }
    void OnPointerClick(const PointerEvent&) override {
        if (m_interactable)
            SetIsOn(!m_is_on);
    }
    uint32_t HandledEvents() const override { return kPress | kSelection; }

    bool m_interactable = true;
    Ref<Graphic> m_graphic;
    Delegate<void(bool)> m_on_value_changed;

private:
    friend struct TemplateFields;

    void Show() const;

    bool m_is_on = true;
};

}  // namespace kavo::canvas
