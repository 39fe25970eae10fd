/*
 * Finds nodes and components for the rest of the facade and decides what happens to errors.
 * Lookups start from a node and an optional path, and a miss goes through `ReportError`, which
 * throws, logs or stays silent according to one level shared by the whole facade. Searches through
 * a subtree run breadth first over a single shared queue. Functions with `Require` in their name
 * raise an error on a miss, whereas the `Locate` functions report it and return nothing.
 */
#include "ui/facade/rivo/core.h"

#include <fmt/format.h>

#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "platform/script/state.h"
#include "ui/facade/rivo/guard.h"

namespace kavo::RIVO {
namespace {

using engine::Component;

RIVOErrorLevel sErrorLevel = RIVOErrorLevel::Error;
/// Shared by all searches, so none may run inside another.
std::vector<Ref<Node>> s_queue_tran;

/// Asks `pick` about each node of the subtree, shallowest first, until it gives a node. With `parents_only`, the nodes
/// without children below the root are not asked.
template <class Pick>
Ref<Node> SearchBreadthFirst(Ref<Node> root, Pick pick, bool parents_only = false) {
    // Drops the nodes of the previous search but can reuse their storage.
    s_queue_tran.assign(1, root);
    // Runs by index because the list grows inside the loop, which could invalidate iterators. The
    // node is copied out for the same reason.
    for (size_t next = 0; next < s_queue_tran.size(); ++next) {
        const Ref<Node> node = s_queue_tran[next];
        if (const Ref<Node> found = pick(node))
            return found;
        for (int32_t i = 0; i < node->ChildCount(); ++i)
            if (const Ref<Node> child = node->Child(i); !parents_only || child->ChildCount() > 0)
                s_queue_tran.push_back(child);
    }
    return {};
}

// Activity is judged through the whole hierarchy, so an active node below an inactive parent is
// turned down as well.
Ref<Node> Accepted(Ref<Node> node, bool include_unactive) {
    return node && (include_unactive || node->ActiveInHierarchy()) ? node : nullptr;
}

}  // namespace

void SetErrorLevel(RIVOErrorLevel level) {
    sErrorLevel = level;
}

void ReportError(std::string_view error) {
    const std::string text = fmt::format("[RIVO Error]:{}", error);
    // A raised report gets the script's place from the error itself.
    if (sErrorLevel == RIVOErrorLevel::Exception)
        throw Error(text);
    // Levels other than `Exception` and `Error` drop the report here, before the script's place is
    // looked up.
    if (sErrorLevel != RIVOErrorLevel::Error)
        return;
    const std::string place = script::RunningScriptPlace();
    Debuger::LogError(place.empty() ? text : fmt::format("{} (at {})", text, place));
}

// Reports only a missing start. A path that leads nowhere comes back empty without a report, and
// the caller decides how to treat it.
Ref<Node> GetTrans(Ref<Node> trans, Path path) {
    if (trans)
        return path ? trans->Find(*path) : trans;
    ReportError(fmt::format("GetTrans trans null : path is {}", path.value_or("")));
    return {};
}

// At the level `Exception`, a missing start already throws in `GetTrans`, so `MissingObjectError`
// is raised for it at the other levels only.
Ref<Node> RequireTrans(Ref<Node> trans, Path path) {
    if (const Ref<Node> node = GetTrans(trans, path))
        return node;
    throw MissingObjectError(
        path ? fmt::format("the object is missing: no node at {:?} below {:?}", *path, trans ? trans->Name() : "")
             : "the object is missing");
}

// An empty `no_node` silences the report about a path that leads nowhere, but a missing start is
// still reported by `GetTrans`.
Ref<Node> Locate(Ref<Node> trans, Path path, std::string_view no_node) {
    const Ref<Node> node = GetTrans(trans, path);
    // With no node to start from, `GetTrans` has named the path already.
    if (!node && !no_node.empty())
        ReportError(trans && path ? fmt::format("{},path:{}", no_node, *path) : std::string(no_node));
    return node;
}

// Adds the path even when the start is missing, which `Locate` leaves to `GetTrans`.
Ref<Node> LocateNamingPath(Ref<Node> trans, Path path, std::string_view no_node) {
    const Ref<Node> node = GetTrans(trans, path);
    if (!node)
        ReportError(path ? fmt::format("{},path:{}", no_node, *path) : std::string(no_node));
    return node;
}

Ref<Node> FindTrans(Ref<Node> par_trans, std::string_view name, bool include_unactive) {
    if (!Reported(par_trans, "FindTrans par_trans null"))
        return {};
    // An inactive root that bears the name is passed over unless inactive nodes are wanted, and
    // the search goes on below it.
    if (par_trans->Name() == name && Accepted(par_trans, include_unactive))
        return par_trans;
    // A node is looked for below its parent, so the leaves need no turn of their own.
    return SearchBreadthFirst(
        par_trans, [&](Ref<Node> node) { return Accepted(node->Find(name), include_unactive); }, /*parents_only=*/true);
}

Ref<Node> FindTransByEndName(Ref<Node> par_trans, std::string_view name, bool include_unactive) {
    if (!Reported(par_trans, "FindTrans par_trans null"))
        return {};
    // Tests each node's own name, so the leaves have to be visited too, unlike in `FindTrans`. Of
    // several matches, the shallowest wins.
    return SearchBreadthFirst(par_trans, [&](Ref<Node> node) {
        return node->Name().ends_with(name) ? Accepted(node, include_unactive) : nullptr;
    });
}

std::vector<Ref<Node>> GetAllTrans(Ref<Node> root, std::string_view tran_name) {
    Require(root, "the root");
    return Util::GetAllTrans(root, tran_name);
}

Ref<Component> GetComponent(std::string_view comp, Ref<Node> trans, Path path) {
    const Ref<Node> node = Locate(trans, path, "GetTrans trans null");
    return node ? node->GetComponent(comp) : nullptr;
}

// No value means that the start node was not found; an empty list means that the subtree has no
// such component. Each node adds at most one, in breadth-first order.
std::optional<std::vector<Ref<Component>>> GetComponentList(std::string_view comp, Ref<Node> trans, Path path) {
    const Ref<Node> root = Locate(trans, path, "GetComponentList trans null");
    if (!root)
        return std::nullopt;
    std::vector<Ref<Component>> components;
    SearchBreadthFirst(root, [&](Ref<Node> node) {
        if (const Ref<Component> component = node->GetComponent(comp))
            components.push_back(component);
        // An empty result keeps the search going, so it walks the entire subtree.
        return Ref<Node>();
    });
    return components;
}

Ref<Component> AddComponent(std::string_view comp, Ref<Node> trans, Path path) {
    const Ref<Node> node = Locate(trans, path, "GetTrans trans null");
    if (!node)
        return {};
    const Ref<Component> component = node->AddComponent(comp);
    // A class name that yields no component is refused with its name in the message, so it cannot
    // pass unnoticed.
    Require(component, fmt::format("the component class \"{}\"", comp)).SetEnabled(true);
    return component;
}

void SetComponentEnable(std::string_view comp_name, bool enable, Ref<Node> trans, Path path) {
    if (const Ref<Component> component = GetComponent(comp_name, trans, path))
        component->SetEnabled(enable);
}

}  // namespace kavo::RIVO
