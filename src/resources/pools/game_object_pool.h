#pragma once

#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "resources/pools/obj_instantian.h"

namespace kavo {

/// Instance pools by the names of their templates, all under one hidden root.
class GameObjectPool {
public:
    void Init(Ref<Node> root) { m_empty_root = root; }
    /// Nothing when there is a pool of that name.
    void Add(Ref<Node> prefab);
    bool Check(std::string_view name) const { return m_ins_pool.Contains(name); }

    /// Empty when there is no such pool.
    Ref<Node> Get(std::string_view name);
    /// The item finds its pool by its name, and stays active under the root.
    void Return(Ref<Node> item);

    void Destory(std::string_view name);
    /// Also forgets the root.
    void Clear();

private:
    Ref<Node> m_empty_root;
    /// Shared, because an item that wakes may add or drop pools.
    OrderedMap<std::string, std::shared_ptr<ObjInstantian>> m_ins_pool;
};

}  // namespace kavo
