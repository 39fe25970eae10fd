/*
 * Keeps a node's local position in step with its anchors, pivot and size delta. The setters store
 * their value and call Arrange, which places the node in the parent's rectangle and, if its own
 * rectangle changed, arranges the children and then tells the listeners on the node. The size is
 * worked out on demand from the parent's current rectangle.
 */
#include "platform/canvas/rect_transform.h"

#include "platform/widgets/bounds.h"
#include "platform/widgets/pivot.h"

namespace kavo::canvas {

Rect RectTransform::GetRect() const {
    return widgets::RectAround(m_pivot, Size());
}

// Anchors at 0.25 and 0.75 in a parent 200 wide span 100, so a size delta of -10 gives a width of
// 90. Anchors that coincide span nothing, and the parent is not looked up.
Vector2 RectTransform::Size() const {
    return m_anchor_min == m_anchor_max ? m_size_delta : AnchorSpan() + m_size_delta;
}

Rect RectTransform::ParentRect() const {
    const Ref<Node> parent = GetNode()->Parent();
    const Ref<RectTransform> rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->GetRect() : Rect();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    if (std::exchange(m_size_delta, size) != size)
        Arrange();
}

Vector2 RectTransform::AnchoredPosition() const {
    return m_wanted_position.value_or(Vector2(GetNode()->LocalPosition()) - m_anchor_point);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    m_wanted_position = position;
    Arrange();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    m_anchor_min = min;
    m_anchor_max = max;
    Arrange();
}

void RectTransform::SetPivot(Vector2 pivot) {
    m_pivot = pivot;
    Arrange();
}

std::optional<Vector2> RectTransform::LocalPointOf(const Ray& ray) const {
    return widgets::PointOnPlane(ray, *GetNode());
}

void RectTransform::Arrange() {
    const Ref<Node> node = GetNode();
    // Must be read before m_anchor_point changes: without a wanted position it is the local
    // position less the old anchor point, and that offset is carried over to the new one.
    const Vector2 anchored = AnchoredPosition();
    const Rect parent = ParentRect();
    m_wanted_position.reset();
    m_anchor_point = parent.Min() + parent.Size() * glm::mix(m_anchor_min, m_anchor_max, m_pivot);
    node->SetLocalPosition({m_anchor_point + anchored, node->LocalPosition().z});

    const Rect rect = GetRect();
    // A mere move ends here, since the children are placed in this node's own space. m_arranged
    // starts empty, so the first pass goes on.
    if (std::exchange(m_arranged, rect) == rect)
        return;
    for (const Ref<Node> child : node->Children())
        if (const Ref<RectTransform> below = child ? child->GetComponent<RectTransform>() : nullptr)
            below->Arrange();
    for (const Ref<engine::Component> component : node->GetComponents<engine::Component>())
        if (auto* listener = dynamic_cast<DimensionsListener*>(component.Get()))
            if (component->IsActiveAndEnabled())
                listener->OnDimensionsChanged();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const Node& node = *GetNode();
    return {node.TransformPoint({rect.Min(), 0}), node.TransformPoint({rect.x, rect.Max().y, 0}),
            node.TransformPoint({rect.Max(), 0}), node.TransformPoint({rect.Max().x, rect.y, 0})};
}

}  // namespace kavo::canvas
