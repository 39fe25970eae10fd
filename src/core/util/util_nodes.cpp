/*
 * Finds, switches, layers and creates nodes in the scene tree. Most lookups share
 * SearchBreadthFirst, so a node near the root wins over a deeper one of the same name. SetActive
 * and SetActiveChildren call each other to reach a whole subtree; since switching a node runs
 * callbacks that may destroy nodes, references are tested again after each switch. Both forms of
 * AddChild place their node through PlaceUnder, which also hands down the parent's layer.
 */
#include "core/util/util_nodes.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "base/text.h"
#include "core/log/debuger.h"

namespace kavo::Util {
namespace {

constexpr const char* kDefaultNodeName = "New Node";

/// Visits the subtree level by level, and gives the first node for which `stop` is true. `stop` must not search.
template <class Stop>
Ref<Node> SearchBreadthFirst(Ref<Node> root, Stop stop) {
    // Kept between calls to reuse its memory. A nested search with the same kind of stop would
    // overwrite the queue that is being walked.
    static std::vector<Node*> m_queue_tran;
    // The root is dereferenced here, so it must not be null, and it is itself the first node
    // tested.
    m_queue_tran.assign(1, &*root);
    // Walks by index because push_back may move the vector's storage.
    for (size_t next = 0; next < m_queue_tran.size(); ++next) {
        Node& node = *m_queue_tran[next];
        if (stop(node))
            return &node;
        for (int32_t i = 0; i < node.ChildCount(); ++i)
            m_queue_tran.push_back(node.Child(i).Get());
    }
    return {};
}

bool CanSearch(Ref<Node> parent, std::string_view name) {
    if (!parent)
        Debuger::LogError("[GetTrans error.]: " + std::string(name));
    return static_cast<bool>(parent);
}

// Does not test the root and does not look below a match: of two nested nodes with the name, only
// the outer one is found.
void CollectOutermost(Ref<Node> root, std::string_view name, std::vector<Ref<Node>>& found) {
    for (const Ref<Node> child : root->Children()) {
        if (child->Name() == name)
            found.push_back(child);
        else
            CollectOutermost(child, name, found);
    }
}

void PlaceUnder(Ref<Node> child, Ref<Node> parent) {
    // The local position, rotation and scale are all reset afterwards, so whatever placement a
    // prefab brought along is lost.
    child->SetParent(parent, Keep::Local);
    child->SetLocalPosition(Vector3(0));
    child->SetLocalRotation(Quaternion(1, 0, 0, 0));
    child->SetLocalScale(Vector3(1));
    // Goes through the whole subtree, so the descendants of an instantiated prefab change layer
    // too.
    SetLayer(child, parent->Layer());
}

}  // namespace

Ref<Node> GetTrans(Ref<Node> parent, std::string_view name) {
    if (!CanSearch(parent, name))
        return {};
    return SearchBreadthFirst(parent, [&](const Node& node) { return node.Name() == name; });
}

std::vector<Ref<Node>> GetAllTransContains(Ref<Node> parent, std::string_view text) {
    std::vector<Ref<Node>> found;
    if (!CanSearch(parent, text))
        return found;
    SearchBreadthFirst(parent, [&](Node& node) {
        if (Contains(node.Name(), text))
            found.emplace_back(&node);
        // Never stops the search, so the whole subtree is visited and the matches come out level
        // by level.
        return false;
    });
    return found;
}

void GetAllTrans(Ref<Node> root, const std::vector<std::string>& names, OrderedMap<std::string, Ref<Node>>& table) {
    std::vector<std::string_view> wanted(names.begin(), names.end());
    SearchBreadthFirst(root, [&](Node& node) {
        // Erasing takes out every copy of the name, so only the first node that bears it enters
        // the table. Once no name is left the search ends, and with an empty list it ends at the
        // root.
        if (std::erase(wanted, node.Name()) > 0)
            table.Set(node.Name(), &node);
        return wanted.empty();
    });
}

std::vector<Ref<Node>> GetAllTrans(Ref<Node> root, std::string_view name) {
    std::vector<Ref<Node>> found;
    CollectOutermost(root, name, found);
    return found;
}

int32_t GetChildCount(Ref<Node> root) {
    return root ? static_cast<int32_t>(root->Subtree().size()) : 0;
}

bool IsChild(Ref<Node> parent, Ref<Node> child) {
    return parent && child && child->IsChildOf(parent);
}

bool IsInExcludeList(const std::vector<std::string>& names, Ref<Node> node) {
    // GetTrans starts at the node itself, so its own name counts as well as those below it. A null
    // node gives false and logs an error for each name.
    return std::ranges::any_of(names, [&](const std::string& name) { return static_cast<bool>(GetTrans(node, name)); });
}

std::string GetHierarchy(Ref<Node> node) {
    return '"' + node->Path() + '"';
}

void Activate(Ref<Node> node) {
    node->SetActive(true);
    // The callbacks that this ran may have destroyed the node.
    if (node)
        SetActiveChildren(node, true);
}

void Deactivate(Ref<Node> node) {
    // Goes from the children up, the reverse of Activate. Their callbacks may destroy the node,
    // which is why SetActiveSelf, with its null test, does the last step.
    SetActiveChildren(node, false);
    SetActiveSelf(node, false);
}

void SetActive(Ref<Node> node, bool state) {
    if (!node)
        Debuger::LogError("[SetActive go null].");
    else if (state)
        Activate(node);
    else
        Deactivate(node);
}

void SetActiveChildren(Ref<Node> node, bool state) {
    // The callbacks that this runs may destroy children, or add more, which are then reached too.
    for (int32_t i = 0; node && i < node->ChildCount();) {
        const Ref<Node> child = node->Child(i);
        SetActive(child, state);
        // When a child is destroyed, the next one moves into its index, so the index advances only
        // past a child that still exists.
        if (child)
            ++i;
    }
}

void SetActiveSelf(Ref<Node> node, bool state) {
    if (node)
        node->SetActive(state);
}

bool GetActive(Ref<Node> node) {
    return node && node->ActiveInHierarchy();
}

void SetLayer(Ref<Node> node, int32_t layer) {
    for (const Ref<Node> each : node->Subtree())
        each->SetLayer(layer);
}

Ref<Node> AddChild(Ref<Node> parent) {
    const Ref<Node> child = Node::Create(kDefaultNodeName);
    if (parent)
        PlaceUnder(child, parent);
    return child;
}

Ref<Node> AddChild(Ref<Node> parent, Ref<Node> prefab) {
    const Ref<Node> copy = engine::Instantiate(prefab);
    // Without a parent the copy is returned as it was instantiated, neither placed nor activated.
    if (copy && parent) {
        PlaceUnder(copy, parent);
        // Switches on every node of the copy, including those that are inactive in the prefab.
        Activate(copy);
    }
    return copy;
}

Ref<Node> UI_root() {
    static Ref<Node> ui_root;
    // The reference also turns false when its node is destroyed, so the root is then looked up
    // anew.
    if (!ui_root)
        ui_root = Node::FindInScene("UI_root");
    return ui_root;
}

std::string detail::ShortClassName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free as the deleter. On failure it
    // is null, and the raw type name is used instead.
    const std::unique_ptr<char, void (*)(void*)> full_name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string_view name = AfterLast(full_name ? full_name.get() : type.name(), "::");
    // The name is a view into the buffer above, so it is copied into a string before that is
    // freed. A class kavo::UIShop gives "Shop".
    return std::string(name.starts_with("UI") ? name.substr(2) : name);
}

void detail::ReportMissingWidgetRoot() {
    Debuger::LogError("Get one Widget trans null!!");
}

}  // namespace kavo::Util
