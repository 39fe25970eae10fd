/*
 * Resolves a node from a root and a path, then shows, places, moves, destroys or messages it.
 * `AddChild` builds on `SetChild`, which in turn goes through `SetLayer`, so a change of layer
 * made by any of the three reaches `SetLayerCb`. The functions differ in how they meet a missing
 * node: some pass a message to the lookup, some stay quiet, and `SetLayer` requires the node.
 */
#include "ui/facade/rivo/nodes.h"

#include "core/util/util_nodes.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/widgets/activation.h"
#include "ui/facade/rivo/guard.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo::RIVO {
namespace {

// Returns a list of its own, so destroying children cannot disturb the loop that walks it. A null
// parent yields an empty list.
std::vector<Ref<Node>> ChildrenToDestroy(Ref<Node> parent) {
    return Reported(parent, "Destroy child, but parent is null") ? parent->Children() : std::vector<Ref<Node>>();
}

}  // namespace

bool GetActive(Ref<Node> trans, Path path) {
    return Util::GetActive(Locate(trans, path, "GetActive trans null"));
}

// A missing node counts as inactive, and no message is given for it.
bool GetActiveSelf(Ref<Node> trans, Path path) {
    const Ref<Node> node = GetTrans(trans, path);
    return node && node->ActiveSelf();
}

void SetActive(bool active, Ref<Node> trans, Path path) {
    widgets::SetActive(LocateNamingPath(trans, path, "SetActive trans null"), active);
}

void SetActiveSelf(bool active, Ref<Node> trans, Path path) {
    Util::SetActiveSelf(LocateNamingPath(trans, path, "SetActiveself trans null"), active);
}

void HideOrShowView(Ref<Node> trans, bool show) {
    for (const std::string_view name : {"UICamera", "view_camera"})
        for (const Ref<Node> camera : GetAllTrans(trans, name))
            Util::SetActiveSelf(camera, show);
}

Ref<Node> AddChild(Ref<Node> parent, Ref<Node> prefab) {
    // The template is required, whereas a null parent is allowed: `SetChild` then returns early,
    // so no layer is set and `SetLayerCb` is not called.
    Require(prefab, "the template");
    const Ref<Node> child = engine::Instantiate(prefab, parent);
    SetChild(parent, child);
    return child;
}

void SetChild(Ref<Node> parent, Ref<Node> child) {
    if (!parent || !child)
        return;
    UiUtil::SetParent(child, parent);
    // Passes the parent's layer to the child's whole subtree and tells the listeners.
    SetLayer(parent->Layer(), child);
}

// The children are gone when this returns. `DestroyChildrenWhenFrameEnd` leaves them in place for
// the rest of the frame.
void DestroyAllChilds(Ref<Node> parent) {
    for (const Ref<Node> child : ChildrenToDestroy(parent))
        engine::DestroyNow(child);
}

void DestroyChildrenWhenFrameEnd(Ref<Node> parent) {
    for (const Ref<Node> child : ChildrenToDestroy(parent))
        engine::Destroy(child);
}

void DestroySelf(Ref<Node> trans) {
    engine::DestroyNow(trans);
}

void SetLayer(int32_t layer, Ref<Node> trans, Path path) {
    const Ref<Node> node = GetTrans(trans, path);
    Require(node, "the node");
    Util::SetLayer(node, layer);
    // Called after the layer is set, so listeners find the nodes already on it. They hear of the
    // top node only, not of each descendant.
    SetLayerCb(node, layer);
}

// Bodies on inactive nodes are included, so they have the right state when they are shown.
void SetAllRigidbodyIsKinematic(bool is_kinematic, Ref<Node> trans, Path path) {
    for (const auto body : AllUnder<engine::Rigidbody>(GetTrans(trans, path), Search::WithInactive))
        body->m_kinematic = is_kinematic;
}

// Relative to the parent, while `SetTransWorldPos` sets the position in the world.
void SetTransPos(float x, float y, float z, Ref<Node> trans, Path path) {
    if (const Ref<Node> node = Locate(trans, path, "SetTransPos trans null"))
        node->SetLocalPosition({x, y, z});
}

void SetTransWorldPos(float x, float y, float z, Ref<Node> trans, Path path) {
    if (const Ref<Node> node = Locate(trans, path, "SetTransWorldPos trans null"))
        node->SetPosition({x, y, z});
}

void SetTransAngles(float x, float y, float z, Ref<Node> trans, Path path) {
    if (const Ref<Node> node = Locate(trans, path, "SetTransAngles trans null"))
        node->SetEulerAngles({x, y, z});
}

void SetLocalScale(float x, float y, float z, Ref<Node> trans, Path path) {
    if (const Ref<Node> node = GetTrans(trans, path))
        node->SetLocalScale({x, y, z});
}

void SendMessage(std::string_view msg, Ref<Node> trans, Path path) {
    if (const Ref<Node> node = Locate(trans, path, "SendMessage trans null"))
        node->SendMessage(msg);
}

void SendMessageWithParam(std::string_view msg, const Value& value, Ref<Node> trans, Path path) {
    if (const Ref<Node> node = Locate(trans, path, "SendMessageWithParam trans null"))
        node->SendMessage(msg, value);
}

}  // namespace kavo::RIVO
