#pragma once

#include "ui/facade/layout/render_tree.h"

/// How one box places its children and takes its size: the steps of a layout pass.
namespace kavo::Xml2Prefab::RenderUtil {

/// Lays out the children and then the box itself; true when the box has changed.
bool UpdateContainerUI(const RenderTree& tree, bool dyn_dis);
/// The same for a tree that `grow` extends by the children of each box just before the box is laid out.
bool UpdateContainerUI(RenderTree& tree, bool dyn_dis, void (*grow)(RenderTree&));
/// Resizes the box. Flowed children keep their distance to its top left, and aimed ones are anchored anew.
void CalculateContainerSize(const RenderTree& tree, Vector2 new_size, float y_offset);

/// The size of a frame or stretched box around something of size `inner`.
inline Vector2 WithBorder(Vector2 inner, Vector4 border) {
    return {inner.x + border.x + border.y, inner.y + border.z + border.w};
}

}  // namespace kavo::Xml2Prefab::RenderUtil
