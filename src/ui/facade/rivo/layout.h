#pragma once

#include "ui/facade/rivo/core.h"

/// The facade's functions over layout containers. A node without a container is left alone.
namespace kavo::RIVO {

/// Lays out everything at and below the node, with block spacing. Raises when it has no layout tree.
void UpdateView(Ref<Node> trans);

/// The gap above block `down_id` when it follows block `up_id`; false leaves `spacing` as it is.
bool GetBlockSpacingInfo(std::string_view up_id, std::string_view down_id, float& spacing);

/// All of these mark the container dirty, the getters too.
void SetDirty(Ref<Node> trans, Path path = {});
/// A side of 0 is measured from the node's widgets.
void ForceSetRenderContainer(Ref<Node> trans, Path path, float width, float height);
void ForceSetRenderContainerMargin(Ref<Node> trans, Path path, float marginx, float marginy);
Vector2 GetRenderContainerMargin(Ref<Node> trans, Path path = {});
Vector2 GetRenderContainerSize(Ref<Node> trans, Path path = {});

}  // namespace kavo::RIVO
