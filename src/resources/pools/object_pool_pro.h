#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/object_pool_new.h"
#include "platform/script/script_values.h"
#include "resources/pools/completions.h"
#include "resources/pools/instances.h"
#include "resources/pools/load_queue.h"

namespace kavo {

/// All that is loaded for one kind of resource: its open bundles, the objects read from them or from the built-in
/// resources, the instances made of those, and the asynchronous work on the way. Only the pool unloads its bundles,
/// each together with its objects.
///
/// A *bundle path* names a bundle ("prefab/ui/door"). An *object path* is the same, or the bundle's folder and the
/// name of another asset in it.
class ObjectPoolPro {
public:
    using CheckFunc = Delegate<bool(std::string, const Instances&)>;
    using HandFunc = Delegate<void(std::string, const Instances&)>;
    using OnObjectDeleteDelegate = Delegate<void(std::string)>;
    using Objects = OrderedMap<std::string, Ref<engine::Object>>;

    ObjectPoolPro(std::string pool_key, std::string pkg_name, int32_t max_size, bool can_remove, int32_t update_rate);

    /// True unless an instance is active in the scene.
    static bool DefaultCheckRemove(std::string_view key, const Instances& instances);
    /// Destroys the instances, and tags them so that scripts see them as gone within the frame.
    static void DefaultRemoveTrans(std::string_view key, const Instances& instances);

    void SetCanRemove(bool can_remove) { m_can_remove = can_remove; }
    void AddWhiteList(const std::string& path) { ab_white_list.insert(path); }
    void RemoveWhiteList(const std::string& path) { ab_white_list.erase(path); }
    /// Empties the white list and unloads all that may go.
    void UnInit();

    // Objects and instances.

    /// Files the object path under the bundle path; must come before `AddObject`.
    void UpdateAbObjHash(const std::string& path, const std::string& obj_path);
    std::string GetAbNameByObjName(const std::string& obj_path) const { return obj_assetbundle_hash.At(obj_path); }
    /// Counts as a use.
    Ref<engine::Object> GetObject(const std::string& obj_path) { return m_obj_pool.GetObject(obj_path); }
    bool ContainsObj(const std::string& obj_path) const { return m_obj_pool.ContainsKey(obj_path); }
    int32_t GetUsedSize() const { return m_obj_pool.GetUsedSize(); }
    const Objects& GetObjectHash() const { return m_obj_pool.GetObjectHash(); }
    /// May evict the bundles that were used longest ago, but never the object's own.
    void AddObject(const std::string& obj_path, Ref<engine::Object> object);
    /// Only `AddTrans` lower-cases the path.
    void AddTrans(std::string_view path, Ref<Node> node);
    void RemoveTrans(std::string_view path, Ref<Node> node);
    /// Unloads a bundle path, unless it is white-listed, in use or still loading.
    void DeleteObj(const std::string& path);
    void ClearObj();

    // Loading. `completion` runs once the step has been done: inside the call with `is_syn`, and then only if it
    // succeeded; otherwise from `Pump`.

    void UpdateAssetBundle(const std::string& pkg_name, const std::string& path, bool is_syn, const Action& completion);
    /// Does nothing when the bundle has no such asset. A broken file raises when `is_syn`.
    void UpdateObjPoolFromBundle(Ref<engine::Bundle> bundle, const std::string& obj_path, bool is_syn,
                                 const Action& completion);
    void UpdateObjPoolFromResource(const std::string& obj_path, bool is_syn, const Action& completion);
    /// Starts waiting work, with at most `limit` of each kind in flight, and completes what has ended.
    void Pump(int32_t limit);

    bool HasAssetBundle(const std::string& path) const { return static_cast<bool>(GetAssetBundle(path)); }
    Ref<engine::Bundle> GetAssetBundle(const std::string& path) const { return m_assetbundle_dic.Get(path); }
    void AddAssetBundle(const std::string& path, Ref<engine::Bundle> bundle) { m_assetbundle_dic.Set(path, bundle); }
    /// Closes a bundle that raised `error` and has it downloaded again. What was read from it stays.
    void ReplaceBrokenBundle(const std::string& pkg_name, const std::string& path, const std::exception& error);

    const std::string m_pool_key;
    const std::string m_pkg_name;
    int32_t m_max_size;
    /// Whether insertions evict. Explicit unloads do not ask.
    bool m_can_remove;
    /// The least number of insertions between two evictions.
    int32_t m_update_rate;
    /// Gets the object path.
    OnObjectDeleteDelegate OnObjectDeleted;
    /// Gets the report of each view that could not be read, a window that will not open. Set by the one part of the
    /// client that waits for a window: the loading sequence, while the scripts start.
    static inline std::function<void(const std::string&)> on_view_load_failed;
    CheckFunc check_can_remove = &DefaultCheckRemove;
    HandFunc remove_func = &DefaultRemoveTrans;
    /// Holds the scripts' listeners while the pool is in use.
    script::ScriptValues m_script_values;

private:
    void UpdatePoolObjSize(const std::string& added_path);
    bool CanRemove(const std::string& path) const;
    bool ObjInRequest(const std::string& path) const;
    void RemoveObj(const std::string& path);
    void CloseBundle(const std::string& path, bool with_assets);

    Ref<engine::Object> ReadAsset(engine::Bundle& bundle, std::string_view name) const;
    void FinishSyncRead(const std::string& obj_path, Ref<engine::Object> object, const Action& completion);
    void FinishOpen(const LoadQueue::Job& job);
    void FinishAssetRead(const LoadQueue::Job& job);
    void FinishResourceRead(const LoadQueue::Job& job);
    int32_t AddRetryCount(const std::string& obj_path) { return ++m_retry_hash[obj_path]; }

    ObjectPoolNew<std::string, Ref<engine::Object>> m_obj_pool;
    int32_t cur_update_seq = 0;
    std::set<std::string> ab_white_list;
    /// By bundle path.
    OrderedMap<std::string, Instances> m_trans_hash;
    OrderedMap<std::string, Ref<engine::Bundle>> m_assetbundle_dic;
    /// Bundle path to object paths and back. Both only grow, and an object keeps its first bundle.
    OrderedMap<std::string, std::vector<std::string>> assetbundle_obj_hash;
    OrderedMap<std::string, std::string> obj_assetbundle_hash;

    LoadQueue m_bundle_opens;
    LoadQueue m_asset_reads;
    LoadQueue m_resource_reads;
    Completions ab_callback_dic;
    Completions obj_callback_dic;
    /// Failed built-in reads by object path; never reset.
    TextMap<int32_t> m_retry_hash;
};

}  // namespace kavo
