/*
 * Keeps objects, their bundles and the instances made from them in step, so that a bundle goes as
 * a unit. `UpdateAbObjHash` files an object path under its bundle path, and `AddObject` pools the
 * object and may start an eviction. Eviction, `ClearObj` and `UnInit` end in `DeleteObj`, which
 * asks `CanRemove` and `ObjInRequest` before it unloads.
 */
#include "resources/pools/object_pool_pro.h"

#include <algorithm>

#include "base/text.h"
#include "core/config/const.h"
#include "core/log/debuger.h"
#include "platform/engine/assets/bundle.h"

namespace kavo {

ObjectPoolPro::ObjectPoolPro(std::string pool_key, std::string pkg_name, int32_t max_size, bool can_remove,
                             int32_t update_rate)
    : m_pool_key(std::move(pool_key)),
      m_pkg_name(std::move(pkg_name)),
      m_max_size(max_size),
      m_can_remove(can_remove),
      m_update_rate(update_rate),
      m_obj_pool(max_size) {}

bool ObjectPoolPro::DefaultCheckRemove(std::string_view, const Instances& instances) {
    // An empty list passes, and so does one whose nodes are gone or inactive.
    return std::ranges::none_of(instances, [](Ref<Node> node) { return node && node->ActiveInHierarchy(); });
}

void ObjectPoolPro::DefaultRemoveTrans(std::string_view, const Instances& instances) {
    DestroyInstances(instances);
    for (const Ref<Node> node : instances)
        if (node)
            node->SetTag(Const::State().TagToDestroyed);
}

void ObjectPoolPro::UnInit() {
    // Must come first, because `ClearObj` goes through `CanRemove`, which turns white-listed paths
    // down.
    ab_white_list.clear();
    ClearObj();
}

void ObjectPoolPro::UpdateAbObjHash(const std::string& path, const std::string& obj_path) {
    // Puts back the entry that `RemoveObj` took away when the bundle was last unloaded; `ClearObj`
    // walks these keys.
    m_trans_hash.TryAdd(path, {});
    std::vector<std::string>& objects = assetbundle_obj_hash[path];
    if (std::ranges::find(objects, obj_path) == objects.end())
        objects.push_back(obj_path);
    obj_assetbundle_hash.TryAdd(obj_path, path);
}

void ObjectPoolPro::AddObject(const std::string& obj_path, Ref<engine::Object> object) {
    const std::string path = GetAbNameByObjName(obj_path);
    m_obj_pool.AddObject(obj_path, object);
    ++cur_update_seq;
    // The count also runs while the pool is within its size. With a rate of 10 and a size of 50,
    // the insertion that brings the pool to 51 evicts at once if ten have passed, and the next
    // eviction comes ten insertions later at the earliest.
    if (!m_can_remove || cur_update_seq < m_update_rate || GetUsedSize() <= m_max_size)
        return;
    cur_update_seq = 0;
    UpdatePoolObjSize(path);
}

void ObjectPoolPro::UpdatePoolObjSize(const std::string& added_path) {
    // Walks a copy, because `DeleteObj` takes keys out of the list.
    for (const std::string& obj_path : std::vector(m_obj_pool.KeyList())) {
        const std::string path = GetAbNameByObjName(obj_path);
        // An earlier step may have taken this object along with its bundle. With a size of 3 and
        // a1, a2, b1 and the new c1 held, where a1 and a2 share a bundle, the first step drops
        // both and the walk ends at 2. A bundle that `DeleteObj` refuses is passed over, so the
        // pool can stay above its size.
        if (path != added_path && ContainsObj(obj_path))
            DeleteObj(path);
        if (GetUsedSize() <= m_max_size)
            return;
    }
}

void ObjectPoolPro::AddTrans(std::string_view path, Ref<Node> node) {
    AddInstance(m_trans_hash[ToLower(path)], node);
}

void ObjectPoolPro::RemoveTrans(std::string_view path, Ref<Node> node) {
    if (Instances* instances = m_trans_hash.Find(path))
        std::erase(*instances, node);
}

void ObjectPoolPro::DeleteObj(const std::string& path) {
    if (!CanRemove(path) || ObjInRequest(path))
        return;
    // The pooled handles go last, so a listener of `OnObjectDeleted` finds the object already out
    // of the pool. It hears of each path filed under the bundle, loaded or not.
    RemoveObj(path);
    for (const std::string& obj_path : assetbundle_obj_hash.Get(path)) {
        m_obj_pool.DeleteObject(obj_path);
        OnObjectDeleted(obj_path);
    }
}

void ObjectPoolPro::ClearObj() {
    for (const std::string& path : m_trans_hash.Keys())
        DeleteObj(path);
}

bool ObjectPoolPro::CanRemove(const std::string& path) const {
    const Instances* instances = m_trans_hash.Find(path);
    return !instances || (!ab_white_list.contains(path) && check_can_remove(path, *instances));
}

bool ObjectPoolPro::ObjInRequest(const std::string& path) const {
    // One object still being read holds the whole bundle, since closing it would take the source
    // away from that read.
    const auto is_being_read = [this](const std::string& obj_path) {
        return m_asset_reads.Contains(obj_path) || m_resource_reads.Contains(obj_path);
    };
    const std::vector<std::string>* objects = assetbundle_obj_hash.Find(path);
    return m_bundle_opens.Contains(path) || (objects && std::ranges::any_of(*objects, is_being_read));
}

void ObjectPoolPro::RemoveObj(const std::string& path) {
    if (!m_trans_hash.Contains(path))
        return Debuger::LogError("[RemovePrefab error. Not exist list.]: " + path);
    // Comes before the bundle closes, which unloads the assets that the instances use.
    remove_func(path, m_trans_hash.Get(path));
    CloseBundle(path, /*with_assets=*/true);
    m_trans_hash.Remove(path);
}

void ObjectPoolPro::CloseBundle(const std::string& path, bool with_assets) {
    // What came from the built-in resources has no open bundle, and then there is nothing to
    // unload.
    if (const Ref<engine::Bundle> bundle = GetAssetBundle(path))
        bundle->Unload(with_assets);
    m_assetbundle_dic.Remove(path);
}

}  // namespace kavo
