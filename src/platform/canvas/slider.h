#pragma once

#include "platform/canvas/pointer.h"
#include "platform/canvas/rect_transform.h"

namespace kavo::canvas {

/// A bar from left to right. A fill that is a filled image gets the value as its amount; any other is stretched by its
/// anchors.
class Slider final : public engine::Component, public PointerHandler {
public:
    float GetValue() const { return m_value; }
    /// Keeps to the range. A real change runs `m_on_change`.
    void SetValue(float value);

    void OnEnable() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    uint32_t HandledEvents() const override { return kPointerDown | kDragging | kSelection; }

    float m_min = 0;
    float m_max = 1;
    bool m_interactable = true;
    Ref<Node> m_fill;
    Ref<Node> m_handle;
    Delegate<void(float)> m_on_change;

private:
    friend struct TemplateFields;

    void Show() const;

    float m_value = 0;
};

}  // namespace kavo::canvas
