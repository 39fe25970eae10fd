#pragma once

#include <optional>

#include "platform/engine/node.h"

/// Measuring groups of widgets. With no widget, bounds have size zero and lie at the node.
namespace kavo::widgets {

/// The box around the enabled widgets at and below the node, in the node's space.
Bounds RelativeBounds(Ref<Node> node, Search search = Search::ActiveOnly);
/// The same in the space of `space`.
Bounds RelativeBounds(Ref<Node> space, Ref<Node> content, Search search = Search::ActiveOnly);
/// The same in world space.
Bounds AbsoluteBounds(Ref<Node> node);

/// Gives the node's box collider, if it has one, the centre and size of its widgets, with depth 0.
void FitCollider(Ref<Node> node);

inline Rect FlatRect(const Bounds& bounds) {
    return Rect::FromMinMax(bounds.Min(), bounds.Max());
}

/// Where a ray meets the node's x-y plane, in the node's space.
std::optional<Vector2> PointOnPlane(const Ray& ray, const Node& node);

/// The least movement that puts `rect` inside `area`. Along an axis where it is the larger, the area is first widened
/// by the excess on both sides, so the movement makes it cover the area.
Vector2 ConstrainRect(const Rect& rect, const Rect& area);

}  // namespace kavo::widgets
