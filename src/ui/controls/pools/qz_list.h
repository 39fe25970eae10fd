#pragma once

#include "platform/engine/component.h"
#include "ui/controls/pools/pooled_items.h"

namespace kavo {

/// A short list that does not scroll: every item gets a node, and the list takes the size of them all.
class QZList final : public engine::Component {
public:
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

    PooledItems m_items;
};

}  // namespace kavo
