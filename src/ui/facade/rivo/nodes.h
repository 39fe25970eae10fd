#pragma once

#include "ui/facade/rivo/core.h"

/// The facade's functions that show, place, move and destroy nodes.
namespace kavo::RIVO {

/// Hears once of each `SetLayer`, also of those by `AddChild` and `SetChild`.
inline Delegate<void(Ref<Node>, int32_t)> SetLayerCb;

/// In the hierarchy.
bool GetActive(Ref<Node> trans, Path path = {});
bool GetActiveSelf(Ref<Node> trans, Path path = {});
/// Showing wakes every descendant too; hiding clears only the node's own flag.
void SetActive(bool active, Ref<Node> trans, Path path = {});
void SetActiveSelf(bool active, Ref<Node> trans, Path path = {});
/// Switches the cameras of a window and of its scroll views.
void HideOrShowView(Ref<Node> trans, bool show);

/// A copy of the template, placed as by `SetChild`; without a parent it is a root.
Ref<Node> AddChild(Ref<Node> parent, Ref<Node> prefab);
/// Puts the child at the parent's origin and on its layer.
void SetChild(Ref<Node> parent, Ref<Node> child);
void DestroyAllChilds(Ref<Node> parent);
void DestroyChildrenWhenFrameEnd(Ref<Node> parent);
void DestroySelf(Ref<Node> trans);

/// These two reach the whole subtree.
void SetLayer(int32_t layer, Ref<Node> trans, Path path = {});
void SetAllRigidbodyIsKinematic(bool is_kinematic, Ref<Node> trans, Path path = {});

void SetTransPos(float x, float y, float z, Ref<Node> trans, Path path = {});
void SetTransWorldPos(float x, float y, float z, Ref<Node> trans, Path path = {});
/// The world rotation.
void SetTransAngles(float x, float y, float z, Ref<Node> trans, Path path = {});
void SetLocalScale(float x, float y, float z, Ref<Node> trans, Path path = {});

void SendMessage(std::string_view msg, Ref<Node> trans, Path path = {});
void SendMessageWithParam(std::string_view msg, const Value& value, Ref<Node> trans, Path path = {});

}  // namespace kavo::RIVO
