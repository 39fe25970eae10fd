/*
 * Fills a map slot with a prefab instance so that its first child is the object shown. On the
 * QZMapUtil side the old child is destroyed and a new one is made or loaded, and a callback
 * reports the node. On the QZSvrMapUtil side, objects go back to a pool and are reused by name. In
 * SetActionPrefab and both SetPrefab functions the child's name decides whether the slot is
 * already right, and an empty name just empties the slot. InitPrefabRoot of each side has to run
 * first, because replaced objects are parked under its pool's node.
 */
#include "base/console.h"
#include "map/world/qz_map_util.h"
#include "platform/engine/node.h"
#include "resources/facade/res_mgr_loaders.h"
#include "resources/facade/script_check.h"
#include "ui/controls/pools/qz_item_pool.h"
#include "ui/facade/rivo/core.h"

namespace kavo {
namespace {

constexpr std::string_view kActionPath = "UI/Scene/WorldMap/PrefabAction/";
constexpr std::string_view kWildPath = "UI/Scene/WorldMap/PrefabWild/";
constexpr std::string_view kAnimPath = "UI/Scene/WorldMap/PrefabAnim/";

// Used here only for its parent node, where replaced children wait; nothing is stored in it or
// taken from it.
QZItemPool& MapPool() {
    static QZItemPool pool;
    return pool;
}

// A real store, unlike the map's: SetPrefab below puts replaced objects in and takes them out
// again by name.
QZItemPool& ServerPool() {
    static QZItemPool pool;
    return pool;
}

/// The slot's object waits under the pool's node until it is destroyed at the end of the frame.
void ClearSlot(Ref<Node> slot) {
    const Ref<Node> child = slot->Child(0);
    // Destruction comes later, so the child has to leave the slot now: otherwise the slot would
    // still count it, and the next Child(0) could be the old object.
    child->SetParent(MapPool().GetParent(), Keep::World);
    child->SetLocalPosition(Vector3(0));
    engine::Destroy(child);
}

/// True when the slot already shows `name`; otherwise it is emptied.
bool ShowsOrClear(Ref<Node> slot, std::string_view name, const QZMapUtil::ReadyCallback& ready) {
    if (slot->ChildCount() == 0)
        return false;
    if (const Ref<Node> child = slot->Child(0); child->Name() == name) {
        ready(child);
        return true;
    }
    ClearSlot(slot);
    return false;
}

Ref<Node> TemplateAt(const std::string& path) {
    return ResMgr::GetPrefab(path).As<Node>();
}

}  // namespace

namespace QZMapUtil {

void InitPrefabRoot(Ref<Node> node) {
    MapPool().Init(node);
}

Ref<Node> AddChild(Ref<Node> parent, Ref<Node> prefab, std::string_view path) {
    return ResMgr::AddChild("Prefab", path, parent, prefab);
}

Ref<Node> AddWildChild(Ref<Node> parent, Ref<Node> prefab, std::string_view name) {
    return AddChild(parent, prefab, std::string(kWildPath) + std::string(name));
}

void SetActionPrefab(Ref<Node> slot, std::string_view name, const ReadyCallback& ready, std::string_view default_name) {
    Require(slot, "the slot");
    // ShowsOrClear has to stand first in this condition: with an empty name it still removes the
    // old child before the function returns.
    if (ShowsOrClear(slot, name, ready) || name.empty())
        return;
    Ref<Node> node;
    std::string path = std::string(kActionPath) + std::string(name);
    if (const Ref<Node> prefab = TemplateAt(path)) {
        node = AddChild(slot, prefab, path);
        // The name is what ShowsOrClear compares next time. An instance made from the default
        // carries the default's name instead, so only a request for that name finds it already
        // shown.
        node->SetName(std::string(name));
    } else if (!default_name.empty()) {
        path = std::string(kActionPath) + std::string(default_name);
        if (const Ref<Node> fallback = TemplateAt(path)) {
            node = AddChild(slot, fallback, path);
            node->SetName(std::string(default_name));
        }
    }
    if (node)
        ready(node);
}

void SetPrefab(Ref<Node> slot, std::string_view path, std::string_view name, const ReadyCallback& ready) {
    Require(slot, "the slot");
    if (ShowsOrClear(slot, name, ready) || name.empty())
        return;
    // The callback holds its own copy of `ready`, since the load may end after this function has
    // returned. CheckCallback is asked at that moment, just before the call.
    ResMgr::LoadPrefab(
        path,
        [ready](const Value&, Ref<Node> node) {
            if (ResMgr::CheckCallback(ready))
                ready(node);
        },
        {}, slot);
}

// `path` leads from the given node to the slot itself; the prefab's path is built from kWildPath
// and the name.
void SetWildPrefab(Ref<Node> slot, std::string_view name, const ReadyCallback& ready, std::string_view path) {
    SetPrefab(RIVO::GetTrans(slot, path), std::string(kWildPath) + std::string(name), name, ready);
}

void SetAnimPrefab(Ref<Node> slot, std::string_view name, const ReadyCallback& ready, std::string_view path) {
    SetPrefab(RIVO::GetTrans(slot, path), std::string(kAnimPath) + std::string(name), name, ready);
}

void GetPrefab(Ref<Node> slot, std::string_view name, const ReadyCallback& load_func, std::string_view assets_name,
               std::string_view default_name) {
    // Unlike the setters above, this one clears the slot even if it already shows the same name.
    Require(slot, "the slot");
    if (slot->ChildCount() > 0)
        ClearSlot(slot);
    // The loader calls back only a script function, so the script's own is handed over as it stands.
    if (ResMgr::GetPrefab(std::string(kWildPath) + std::string(name), load_func, std::string(assets_name)))
        return;
    if (default_name.empty())
        return;
    if (const Ref<Node> fallback = TemplateAt(std::string(kWildPath) + std::string(default_name)))
        AddWildChild(slot, fallback, default_name);
}

}  // namespace QZMapUtil

namespace QZSvrMapUtil {

void InitPrefabRoot(Ref<Node> node) {
    ServerPool().Init(node);
}

void SetPrefab(Ref<Node> slot, std::string_view path, std::string_view name) {
    Require(slot, "the slot");
    QZItemPool& pool = ServerPool();
    // The replaced child is kept for reuse: it goes into the pool and then under the pool's node,
    // which frees the slot at once.
    if (slot->ChildCount() > 0) {
        const Ref<Node> child = slot->Child(0);
        if (child->Name() == name)
            return;
        pool.AddItem(child, true, QZItemPool::kNoIndex);
        child->SetParent(pool.GetParent(), Keep::World);
        child->SetLocalPosition(Vector3(0));
    }
    if (name.empty())
        return;
    // The slot is captured by value because the same lambda also runs when a load finishes,
    // perhaps after this call has ended. By then either node may be gone, so both are tested.
    const auto place = [slot](Ref<Node> node) {
        if (!node || !slot)
            return;
        node->SetParent(slot, Keep::World);
        // Keep::World preserves where the node stood in the world, so the local position must be
        // zeroed afterwards to bring it to the slot.
        node->SetLocalPosition(Vector3(0));
    };
    if (pool.HasItem(name)) {
        place(pool.GetItem(name, 0, true));
        return;
    }
    // A new instance is loaded under the pool's node, entered in the pool and taken out again at
    // once, so that it passes through the same steps as a reused one before it is placed.
    ResMgr::LoadPrefab(
        std::string(path) + std::string(name),
        [place](const Value&, Ref<Node> instance) {
            QZItemPool& pool = ServerPool();
            pool.AddItem(instance, true, QZItemPool::kNoIndex);
            place(pool.GetItem(instance->Name(), 0, true));
        },
        {}, pool.GetParent());
}

}  // namespace QZSvrMapUtil
}  // namespace kavo
