/*
 * Measures widgets by walking a node tree, carrying a matrix down it and growing one min-max box
 * around the corners of the enabled widgets' rectangles. The measuring functions differ in the
 * matrix they start with: identity for the node's own space, a change of space, or the node's
 * world matrix. Fitting a collider builds on such a measurement, while the ray test and the
 * constraint are separate calculations.
 */
#include "platform/widgets/bounds.h"

#include "platform/engine/physics/collider.h"
#include "platform/widgets/widget.h"

namespace kavo::widgets {
namespace {

class BoundsBuilder {
public:
    /// `placement` leads from the node's space to the one measured in. Composing local placements on the way down,
    /// instead of going through world space, keeps whole sizes whole and works under a scale of zero.
    void Add(const Node& node, const Matrix4& placement, Search search) {
        if (search == Search::ActiveOnly && !node.ActiveInHierarchy())
            return;
        for (const Ref<Widget> widget : node.GetComponents<Widget>())
            if (widget->IsEnabled())
                AddRect(widget->LocalRect(), placement);
        for (int32_t i = 0; i < node.ChildCount(); ++i) {
            const Node& child = *node.Child(i);
            Add(child, placement * LocalToParent(child), search);
        }
    }

    Bounds Result(Vector3 fallback) const { return m_empty ? Bounds{fallback} : Bounds::FromMinMax(m_min, m_max); }

private:
    static Matrix4 LocalToParent(const Node& node) {
        Matrix4 matrix = glm::mat4_cast(node.LocalRotation());
        // Scaling the columns, not the rows, applies the scale before the rotation. The
        // translation then fills the fourth column.
        for (int32_t axis = 0; axis < 3; ++axis)
            matrix[axis] *= node.LocalScale()[axis];
        matrix[3] = Vector4(node.LocalPosition(), 1);
        return matrix;
    }

    void AddRect(const Rect& rect, const Matrix4& placement) {
        for (const Vertex& corner : MakeQuad(rect, {}, {})) {
            const Vector3 point = TransformPoint(placement, corner.m_position);
            // The first corner replaces the initial zeros, which would otherwise stretch the box
            // to the origin.
            m_min = m_empty ? point : glm::min(m_min, point);
            m_max = m_empty ? point : glm::max(m_max, point);
            m_empty = false;
        }
    }

    Vector3 m_min{0};
    Vector3 m_max{0};
    bool m_empty = true;
};

Bounds Measure(const Node& node, const Matrix4& placement, Search search) {
    BoundsBuilder builder;
    builder.Add(node, placement, search);
    // The fourth column of the starting matrix is the node's origin in the measured space, so a
    // tree without widgets yields a point there.
    return builder.Result(placement[3]);
}

}  // namespace

Bounds RelativeBounds(Ref<Node> node, Search search) {
    return Measure(*node, Matrix4(1), search);
}

Bounds RelativeBounds(Ref<Node> space, Ref<Node> content, Search search) {
    if (space == content)
        return RelativeBounds(content, search);
    return Measure(*content, space->WorldToLocal() * content->LocalToWorld(), search);
}

Bounds AbsoluteBounds(Ref<Node> node) {
    return Measure(*node, Matrix4(node->LocalToWorld()), Search::ActiveOnly);
}

void FitCollider(Ref<Node> node) {
    const Ref<engine::BoxCollider> box = node->GetComponent<engine::BoxCollider>();
    if (!box)
        return;
    // A hidden window is made clickable before it is shown.
    const Rect rect =
        FlatRect(RelativeBounds(node, node->ActiveInHierarchy() ? Search::ActiveOnly : Search::WithInactive));
    box->m_center = {rect.Center(), 0};
    box->m_size = {rect.Size(), 0};
}

std::optional<Vector2> PointOnPlane(const Ray& ray, const Node& node) {
    const Vector3 normal = node.Forward();
    const float approach = glm::dot(ray.direction, normal);
    if (Approximately(approach, 0))
        return std::nullopt;
    return node.InverseTransformPoint(ray.PointAt(glm::dot(node.Position() - ray.origin, normal) / approach));
}

Vector2 ConstrainRect(const Rect& rect, const Rect& area) {
    // With an area of 0 to 10, a rectangle from -3 to 1 has no excess and moves by 3. One from 2
    // to 14 has an excess of 2 and moves by -2, to 0 to 12, which covers the area.
    const Vector2 excess = glm::max(rect.Size() - area.Size(), 0.0f);
    return glm::max(area.Min() - excess - rect.Min(), 0.0f) - glm::max(rect.Max() - area.Max() - excess, 0.0f);
}

}  // namespace kavo::widgets
