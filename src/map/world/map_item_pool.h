#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "platform/engine/fwd.h"
#include "ui/controls/pools/node_pool_by_name.h"

namespace kavo {

/// Recycles map nodes by lower-cased name. The children of the parent given to `Init` are the templates; free nodes
/// are kept up to a limit per name and handed out last in, first out, and a template is cloned when none is free.
class MapItemPool : public NodePoolByName, public std::enable_shared_from_this<MapItemPool> {
public:
    void Init(Ref<Node> parent, int32_t item_type_count, int32_t item_count);
    void AddTempItem(Ref<Node> trans);
    /// Takes a node back; it keeps its active state and parent. The last two arguments play no part.
    void AddItem(Ref<Node> trans, bool insert_from_head = false, int32_t index = 0);
    /// Named exactly `name`, at its parent's origin. An unknown name is logged and gives none.
    Ref<Node> GetItem(std::string_view name, bool active_all_children);
    /// Drops free nodes destroyed elsewhere from the end of the list first.
    bool HasItem(std::string_view name);
    void SetCanRemove(bool can_remove) { m_can_remove = can_remove; }
    /// Forgets the free nodes and the template of the path's file name, taken as it is.
    void TransHasDestroyed(std::string_view obj_path);
    /// Only a pool held by a `shared_ptr` hears of the deletions.
    void PoolDeleteCallbackRegister(std::string_view pool_type);
    const std::string& StringToLower(std::string_view text);
    void ClearAllItem();

    /// The most free nodes kept per name.
    int32_t m_item_count = 10;
    bool m_can_remove = true;

private:
    TextMap<std::string> m_up_to_lower_dic;
};

}  // namespace kavo
