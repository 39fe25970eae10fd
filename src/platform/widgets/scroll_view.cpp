/*
 * Measures a panel's content, finds how far it lies outside the clip rectangle, and moves it back
 * at once or with a spring. The measured bounds are kept until invalidated: `RestrictWithinBounds`
 * uses what is there, while `Overshoot` measures afresh.
 */
#include "platform/widgets/scroll_view.h"

#include "base/error.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/spring.h"

namespace kavo::widgets {

Ref<Panel> ScrollView::GetPanel() const {
    return &Require(GetComponent<Panel>(), "the scroll view's panel");
}

const Bounds& ScrollView::ContentBounds() {
    if (!m_bounds)
        m_bounds = RelativeBounds(GetNode());
    return *m_bounds;
}

bool ScrollView::RestrictWithinBounds(bool immediate) {
    const Vector3 offset(RestrictionOffset(), 0);
    if (offset == Vector3(0))
        return false;
    if (immediate)
        MoveRelative(offset);
    else
        SpringPanel::Begin(GetNode(), GetNode()->LocalPosition() + offset);
    return true;
}

void ScrollView::MoveRelative(Vector3 local_delta) {
    GetPanel()->Scroll(local_delta);
}

void ScrollView::MoveAbsolute(Vector3 world_delta) {
    // The fourth component of 0 keeps the node's own position out of the result, as a displacement
    // must.
    MoveRelative(GetNode()->WorldToLocal() * Vector4(world_delta, 0));
}

Vector2 ScrollView::MovementScale() const {
    if (m_movement == Movement::Custom)
        return m_custom_movement;
    return {m_movement != Movement::Vertical, m_movement != Movement::Horizontal};
}

// Lists create and recycle rows while they scroll, so the bounds never hold for long.
Vector2 ScrollView::Overshoot() {
    InvalidateBounds();
    return RestrictionOffset();
}

Vector2 ScrollView::RestrictionOffset() {
    // Turns the scale into a mask of 0 or 1 for each axis: a custom (0.5, 0) becomes (1, 0), so
    // the correction is applied in full and never sideways.
    const Vector2 movable(glm::notEqual(MovementScale(), Vector2(0)));
    return WithoutNoise(ConstrainRect(FlatRect(ContentBounds()), GetPanel()->FinalClipRect()) * movable);
}

}  // namespace kavo::widgets
