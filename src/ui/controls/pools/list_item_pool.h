#pragma once

#include <string_view>

#include "platform/engine/fwd.h"

namespace kavo {

/// Parks the children of a list node under a hidden sibling, and copies them back on demand.
class ListItemPool {
public:
    void Init(Ref<Node> list_tran);
    /// An inactive copy of each parked child of that name; gives the last.
    Ref<Node> AddItem(std::string_view name);
    /// Destroys the list node's children.
    void ReturnItems();

private:
    Ref<Node> m_tmp_root;
    Ref<Node> m_list_root;
};

}  // namespace kavo
