#pragma once

#include <functional>
#include <optional>

#include "platform/engine/value.h"
#include "ui/controls/pools/qz_item_pool.h"

/// What the controls that give every item a node have in common.
namespace kavo {

struct PooledItem {
    void Fill() const { m_set_value_func(m_trans, m_data, m_idx); }

    /// Its place among the staged items.
    int32_t m_idx = 0;
    Ref<Node> m_trans;
    /// Of its template.
    std::string m_name;
    Value m_data;
    ItemValueCallback m_set_value_func;
};

/// Appends one item for each value.
template <class Item>
void StageItems(std::vector<Item>& staged, const std::string& name, const std::vector<Value>& data_list,
                const ItemValueCallback& callback) {
    for (const Value& data : data_list)
        staged.push_back(Item{PooledItem{CountOf(staged), nullptr, name, data, callback}});
}

/// Items whose nodes are children of one panel, in order. Each index keeps its node from update to update.
class PooledItems {
public:
    void Stage(const std::string& name, const std::vector<Value>& data_list, const ItemValueCallback& callback) {
        StageItems(m_item_temp_list, name, data_list, callback);
    }
    /// In place of all that are staged; see editor_items.h.
    void StagePreview(std::string_view items, const Node& panel, const ItemValueCallback& callback);

    /// Shows the staged items in place of the present ones, hides the nodes that none of them holds, and then runs
    /// `then`, unless a value callback has shown newer ones meanwhile. A callback that raises ends the fill there: the
    /// items after it get no node, the rest is done as ever, and the error goes on.
    void Show(Ref<Node> panel, const std::function<void()>& then);
    /// An item of an unknown template has no node.
    const std::vector<PooledItem>& Shown() const { return m_item_list; }

private:
    std::vector<PooledItem> m_item_list;
    std::vector<PooledItem> m_item_temp_list;
    std::optional<QZItemPool> m_item_pool;
    uint32_t m_revision = 0;
};

}  // namespace kavo
