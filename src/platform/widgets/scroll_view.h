#pragma once

#include <optional>

#include "platform/widgets/dragger.h"
#include "platform/widgets/pivot.h"

namespace kavo::widgets {

KAVO_ENUM(Movement, Horizontal, Vertical, Unrestricted, Custom);

/// Scrolls the content of its node's clipping panel. The node and the clip offset always move oppositely, so the clip
/// rectangle stays where it is. Presses and drags come from `DragScrollView` forwarders.
class ScrollView final : public Dragger {
public:
    /// Raises when the node has none.
    Ref<Panel> GetPanel() const;

    /// The active widgets, in the panel's space, as last measured. Dragging measures again by itself.
    const Bounds& ContentBounds();
    void InvalidateBounds() { m_bounds.reset(); }
    /// Jumps or springs back into bounds, along the axes it can move on. False when it is in bounds already.
    bool RestrictWithinBounds(bool immediate);

    /// Moves the content by a displacement in the parent's space, or in world space.
    void MoveRelative(Vector3 local_delta);
    void MoveAbsolute(Vector3 world_delta);

    Movement m_movement = Movement::Vertical;
    /// What a drag is multiplied by under `Movement::Custom`.
    Vector2 m_custom_movement{0};
    Pivot m_content_pivot = Pivot::TopLeft;

private:
    Vector2 MovementScale() const override;
    void MoveContent(Vector2 movement) override { MoveRelative({movement, 0}); }
    Vector2 Overshoot() override;
    void Return(bool immediate) override { RestrictWithinBounds(immediate); }

    Vector2 RestrictionOffset();

    std::optional<Bounds> m_bounds;
};

/// Passes the presses and drags on its node to a scroll view, by default the one above it.
class DragScrollView final : public DragForwarder {
public:
    Ref<ScrollView> m_scroll_view;

private:
    Ref<Dragger> Target() const override {
        return m_scroll_view ? m_scroll_view : GetNode()->GetComponentInParent<ScrollView>();
    }
};

}  // namespace kavo::widgets
