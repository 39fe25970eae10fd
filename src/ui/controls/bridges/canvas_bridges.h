#pragma once

#include "base/enum_names.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointer.h"

/// Input components for nodes of a canvas.
namespace kavo {

KAVO_ENUM(eDragEvent, Enter, Exit, Up, Down, Drag);

/// Offers its node's pointer events, each with the pointer's movement since the one before, as one delegate.
class UIDragListener final : public engine::Component, public canvas::PointerHandler {
public:
    /// The node's listener, added when it has none.
    static Ref<UIDragListener> Get(Ref<Node> node) { return node->GetOrAddComponent<UIDragListener>(); }

    void OnPointerEnter(const canvas::PointerEvent& event) override { OnDragEvent(eDragEvent::Enter, event.m_delta); }
    void OnPointerExit(const canvas::PointerEvent& event) override { OnDragEvent(eDragEvent::Exit, event.m_delta); }
    void OnPointerDown(const canvas::PointerEvent& event) override { OnDragEvent(eDragEvent::Down, event.m_delta); }
    void OnDrag(const canvas::PointerEvent& event) override { OnDragEvent(eDragEvent::Drag, event.m_delta); }
    void OnPointerUp(const canvas::PointerEvent& event) override { OnDragEvent(eDragEvent::Up, event.m_delta); }

    Delegate<void(eDragEvent, Vector2)> OnDragEvent;
};

/// Lets pointers pass through the transparent pixels of its node's image.
class IrregularButton final : public engine::Component {
public:
    static constexpr float kLeastAlpha = 0.1f;

    void OnCreate() override { GetComponent<canvas::Image>()->m_alpha_hit_threshold = kLeastAlpha; }
};

}  // namespace kavo
