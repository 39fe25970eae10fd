#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/ordered_map.h"
#include "platform/engine/component.h"

/// Searching and changing whole subtrees of the scene. A subtree is a node and all below it, active or not.
namespace kavo::Util {

/// The shallowest node of the subtree with that name. A missing parent is logged.
Ref<Node> GetTrans(Ref<Node> parent, std::string_view name);
/// Every node of the subtree whose name holds `text`, shallowest first. A missing parent is logged and has none.
std::vector<Ref<Node>> GetAllTransContains(Ref<Node> parent, std::string_view text);
/// Stores in `table` the shallowest node of each of the names that the subtree has.
void GetAllTrans(Ref<Node> root, const std::vector<std::string>& names, OrderedMap<std::string, Ref<Node>>& table);
/// The outermost nodes of that name below `root`.
std::vector<Ref<Node>> GetAllTrans(Ref<Node> root, std::string_view name);

/// The size of the subtree.
int32_t GetChildCount(Ref<Node> root);
/// Also true for the parent itself.
bool IsChild(Ref<Node> parent, Ref<Node> child);
/// Whether the subtree has a node with one of the names.
bool IsInExcludeList(const std::vector<std::string>& names, Ref<Node> node);
/// The node's path from its root, in quotation marks.
std::string GetHierarchy(Ref<Node> node);

/// These set the own flag of every node of the subtree: parents first when activating, last when deactivating.
void Activate(Ref<Node> node);
void Deactivate(Ref<Node> node);
void SetActive(Ref<Node> node, bool state);
void SetActiveChildren(Ref<Node> node, bool state);
/// Only the node's own flag.
void SetActiveSelf(Ref<Node> node, bool state);
/// Whether the node exists and is active in the hierarchy.
bool GetActive(Ref<Node> node);

/// For the whole subtree.
void SetLayer(Ref<Node> node, int32_t layer);

/// An empty node at the parent's origin and on its layer.
Ref<Node> AddChild(Ref<Node> parent);
/// A copy of the template at the parent's origin, all of it active and on the parent's layer.
Ref<Node> AddChild(Ref<Node> parent, Ref<Node> prefab);

/// The first active camera that sees the layer.
Ref<engine::Camera> FindCameraForLayer(int32_t layer);
/// The node "UI_root".
Ref<Node> UI_root();

/// Gives the renderers and panels of the subtree the sorting order, plus the offset of the nearest
/// `ResetSortingOrder` above them.
void AdjustSortingOrder(Ref<Node> root, int32_t sorting_order);
/// The same without offsets.
void RealAdjustSortingOrder(Ref<Node> root, int32_t sorting_order);
/// For the renderers of the subtree; -1 leaves a value as it is. Shared materials are not changed.
void AdjustRenderQueue(Ref<Node> root, int32_t render_queue, int32_t sorting_order);
/// Plays the particle systems of the subtree in front of the UI and at its scale.
void AdaptParticles(Ref<Node> root);

/// Plays each animator's current state again from its start.
void ReStartAnimtor(Ref<Node> parent);
/// The seconds that the longest animator state or non-looping particle system of the subtree takes.
float GetAnimtorLength(Ref<Node> parent);

namespace detail {
std::string ShortClassName(const std::type_info& type);
void ReportMissingWidgetRoot();
}  // namespace detail

/// The class's name without namespaces and without a leading "UI".
template <class T>
std::string GetName() {
    return detail::ShortClassName(typeid(T));
}

/// A new child that is named after its one component.
template <class T>
Ref<T> AddChild(Ref<Node> parent) {
    const Ref<Node> child = AddChild(parent);
    child->SetName(GetName<T>());
    return child->AddComponent<T>();
}

/// The first `T` of the subtree, parents before children. A missing node is logged.
template <class T>
Ref<T> GetOneWidget(Ref<Node> node) {
    if (node)
        return node->GetComponentInChildren<T>(Search::WithInactive);
    detail::ReportMissingWidgetRoot();
    return {};
}

/// Appends the first `T` of each node of the subtree, parents before children.
template <class T>
void GetAllWidget(Ref<Node> node, std::vector<Ref<T>>& list) {
    node->Walk(Search::WithInactive, [&](const Node& each) {
        if (const Ref<T> widget = each.GetComponent<T>())
            list.push_back(widget);
        return true;
    });
}
template <class T>
std::vector<Ref<T>> GetAllWidget(Ref<Node> node) {
    std::vector<Ref<T>> list;
    GetAllWidget(node, list);
    return list;
}

/// The `T` on the node or on the nearest node above it.
template <class T>
Ref<T> FindInParents(Ref<Node> node) {
    return node ? node->GetComponentInParent<T>(Search::WithInactive) : nullptr;
}

/// The `T` on the node, else the first active one under the nearest ancestor that has any.
template <class T>
Ref<T> FindInBrother(Ref<Node> node) {
    Ref<T> found = node ? node->GetComponent<T>() : nullptr;
    while (!found && node && (node = node->Parent()))
        found = node->GetComponentInChildren<T>();
    return found;
}

/// The `T` on the node at `path` below `root`; null when there is no such node or it has none.
template <class T>
Ref<T> ComponentAt(const Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<Ref<T>> FindActive() {
    return engine::FindComponentsInScene<T>();
}

}  // namespace kavo::Util
