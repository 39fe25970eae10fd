/*
 * Works out a mask's rectangle in the world, and moves a scroll view's content under a drag
 * without pulling the content's edges inside the view.
 */
#include "platform/canvas/scroll_rect.h"

#include "platform/engine/render/camera.h"

namespace kavo::canvas {

Rect RectMask::WorldRect() const {
    const Rect rect = GetNode()->GetOrAddComponent<RectTransform>()->GetRect();
    // Two opposite corners are enough only while the node is not rotated against the world's axes.
    return Rect::FromMinMax(GetNode()->TransformPoint({rect.Min(), 0}), GetNode()->TransformPoint({rect.Max(), 0}));
}

void ScrollRect::ScrollBy(Vector2 offset) {
    const Rect view = GetComponent<RectTransform>()->GetRect();
    const Rect content = m_content->GetRect();
    const Vector2 position(m_content->GetNode()->LocalPosition());
    // With a view from -50 to 50 and content from -100 to 100 at position 0, the offset is held
    // between -50 and 50. Content that lies wholly inside the view gets 0 for both limits and
    // stays put.
    offset = glm::clamp(offset, glm::min(view.Max() - content.Max() - position, 0.0f),
                        glm::max(view.Min() - content.Min() - position, 0.0f));
    if (offset == Vector2(0))
        return;
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() + offset);
    m_on_change();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const auto under = [&](Vector2 screen) {
        return GetComponent<RectTransform>()->LocalPointOf(event.m_camera->ScreenPointToRay(screen));
    };
    // Both points are cast through the same camera, so the content follows the pointer in the
    // node's units; if either ray misses the plane, nothing moves.
    const auto from = under(event.m_position - event.m_delta);
    const auto to = under(event.m_position);
    if (from && to)
        ScrollBy(*to - *from);
}

}  // namespace kavo::canvas
