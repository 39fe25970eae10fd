#pragma once

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/object_pool_new.h"

namespace kavo {

/// A keyed cache with a capacity, which evicts what was used longest ago. It destroys nothing itself: its owner says
/// through the hooks what may go and what going means. `T` is a handle that is false once its object is gone.
template <class K, class T>
class ObjectPool : private ObjectPoolNew<K, T> {
    using Store = ObjectPoolNew<K, T>;

public:
    using MatchFunc = Delegate<bool(const K&, T)>;
    using HandleFunc = Delegate<void(const K&, T)>;
    using HandleAddFunc = Action;

    using Store::Store;

    /// None of these calls a hook, and a smaller capacity counts from the next insertion.
    using Store::Clear;
    using Store::ContainsKey;
    using Store::GetObject;
    using Store::GetObjectHash;
    using Store::GetObjectSize;
    using Store::GetUsedSize;
    using Store::KeyList;
    using Store::SetMaxPoolSize;
    using Store::operator[];

    /// Adds or replaces, and then evicts. Values of one bundle go together and never evict each other.
    void AddObject(K key, T object, std::string_view bundle_path = {}) {
        Store::AddObject(key, std::move(object));
        if (!bundle_path.empty() && !IsSameAssetBundle(key, bundle_path))
            obj_assetbundle_hash[bundle_path].push_back(key);
        if (GetUsedSize() <= Store::GetMaxPoolSize())
            return;
        if (CanRemove)
            ForceCheckDel(key, bundle_path);
        else
            DeleteObject(KeyList().front());
    }

    void DeleteObject(K key) {
        if (!ContainsKey(key))
            return;
        const T object = Peek(key);
        Store::DeleteObject(key);
        HandleRemove(key, object);
    }

    /// Removes all that `CanRemove` accepts, newest first.
    void ClearObjList() {
        const std::vector<K> keys = KeyList();
        for (const K& key : keys | std::views::reverse)
            if (MayRemove(key))
                DeleteObject(key);
    }

    /// Evicts from the oldest until the capacity holds, sparing `new_key` and its bundle. `HandleRemove` hears only
    /// of the entry that was chosen, not of the others of its bundle.
    void ForceCheckDel(const K& new_key, std::string_view new_bundle_path) {
        std::vector<K> dropped;
        for (const K& key : std::vector<K>(KeyList())) {
            if (MayRemove(key) && key != new_key && !IsSameAssetBundle(key, new_bundle_path)) {
                std::ranges::copy(GetSameAssetBundleKeyList(key), std::back_inserter(dropped));
                HandleRemove(key, Peek(key));
            }
            if (GetUsedSize() - CountOf(dropped) <= Store::GetMaxPoolSize())
                break;
        }
        for (const K& key : dropped)
            Store::DeleteObject(key);
    }

    bool IsSameAssetBundle(const K& key, std::string_view bundle_path) const {
        const std::vector<K>* keys = obj_assetbundle_hash.Find(bundle_path);
        return keys && std::ranges::find(*keys, key) != keys->end();
    }

    /// Empty for a key of no bundle.
    std::string GetAssetPathByKey(const K& key) const {
        for (const auto& bundle : obj_assetbundle_hash)
            if (IsSameAssetBundle(key, bundle.first))
                return bundle.first;
        return {};
    }

    std::vector<K> GetSameAssetBundleKeyList(const K& key) const {
        return obj_assetbundle_hash.Get(GetAssetPathByKey(key), {key});
    }

    /// Hears of each value that is evicted, deleted or cleared by `ClearObjList`.
    HandleFunc HandleRemove;
    /// Without it, exactly the oldest entry leaves for each insertion over the capacity.
    MatchFunc CanRemove;
    using Store::HandlePreAddCallback;

private:
    T Peek(const K& key) const { return GetObjectHash().Get(key); }
    bool MayRemove(const K& key) const { return ContainsKey(key) && CanRemove(key, Peek(key)); }

    /// Only grows.
    OrderedMap<std::string, std::vector<K>> obj_assetbundle_hash;
};

}  // namespace kavo
