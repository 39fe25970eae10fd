#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/value.h"
#include "ui/controls/pools/qz_item_pool.h"

namespace kavo {

/// A short list that does not scroll: every item gets a node, and the list takes the size of them all.
class QZList final : public engine::Component {
public:
    struct Item {
        int32_t m_idx = 0;
        Ref<Node> m_trans;
        std::string m_name;
        Value m_data;
        ItemValueCallback m_set_value_func;
    };

    /// Stages one item for each value.
    void AddItems(const std::string& name, const std::vector<Value>& data_list, const ItemValueCallback& callback);
    /// Shows the staged items in place of the present ones.
    void UpdateView();

    void SetEditorItems(std::string_view items);
    /// Stages the preview items in place of any others.
    void UseEditorItems(const ItemValueCallback& callback);

    /// Its children are the templates.
    Ref<Node> m_objects_panel_trans;
    /// Measures the list by its widgets instead of its container.
    bool m_auto_width = false;
    std::string m_editor_item_str_list;

private:
    void FitToItems();

    std::vector<Item> m_item_list;
    std::vector<Item> m_item_temp_list;
    std::optional<QZItemPool> m_item_pool;
    /// Tells an update that a value callback has started a newer one.
    uint32_t m_revision = 0;
};

}  // namespace kavo
