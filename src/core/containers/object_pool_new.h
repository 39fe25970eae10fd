#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/arithmetic.h"
#include "base/delegate.h"
#include "base/ordered_map.h"

namespace kavo {

/// Keyed objects in the order of their last use. The pool never evicts: its owner does, from the front of `KeyList`.
/// `T` is a handle (`Ref`, `shared_ptr`) that is false once its object is gone.
template <class K, class T>
class ObjectPoolNew {
public:
    explicit ObjectPoolNew(int32_t size = 0) : m_pool_size(size) {}

    void SetMaxPoolSize(int32_t size) { m_pool_size = size; }
    int32_t GetMaxPoolSize() const { return m_pool_size; }
    int32_t GetUsedSize() const { return CountOf(m_key_list); }
    int32_t GetObjectSize() const { return CountOf(m_obj_hash); }
    /// Least recently used first.
    const std::vector<K>& KeyList() const { return m_key_list; }
    const OrderedMap<K, T>& GetObjectHash() const { return m_obj_hash; }
    bool ContainsKey(const K& key) const { return m_obj_hash.Contains(key); }

    /// The object, which becomes the most recently used, or an empty handle. A dead object's key is dropped.
    T GetObject(const K& key) {
        T object = m_obj_hash.Get(key);
        if (!object) {
            DeleteObject(key);
            return T{};
        }
        const auto place = std::ranges::find(m_key_list, key);
        std::rotate(place, place + 1, m_key_list.end());
        return object;
    }
    T operator[](const K& key) { return GetObject(key); }

    /// Adds or replaces; either is a use.
    void AddObject(K key, T object) {
        HandlePreAddCallback();
        DeleteObject(key);
        m_obj_hash.Add(key, std::move(object));
        m_key_list.push_back(std::move(key));
    }

    void DeleteObject(K key) {
        if (m_obj_hash.Remove(key))
            std::erase(m_key_list, key);
    }

    /// Lets go of the objects from the newest to the oldest.
    void ClearObjList() {
        while (!m_key_list.empty()) {
            m_obj_hash.Remove(m_key_list.back());
            m_key_list.pop_back();
        }
    }

    void Clear() {
        m_key_list.clear();
        m_obj_hash.Clear();
    }

    /// Runs at the start of every add.
    Action HandlePreAddCallback;

private:
    OrderedMap<K, T> m_obj_hash;
    std::vector<K> m_key_list;
    int32_t m_pool_size;
};

}  // namespace kavo
