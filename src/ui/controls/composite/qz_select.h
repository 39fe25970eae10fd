#pragma once

#include "platform/engine/component.h"
#include "ui/controls/pools/pooled_items.h"

namespace kavo {

/// A small group of items at fixed offsets, which depend on how many there are. The layout only gives it its size.
class QZSelect final : public engine::Component {
public:
    using Offsets = std::vector<Vector3>;

    void AddItems(const std::string& name, const std::vector<Value>& data_list, const ItemValueCallback& callback) {
        m_items.Stage(name, data_list, callback);
    }
    /// Shows the staged items in place of the present ones. One that has no offset stays at the origin.
    void UpdateView();
    /// The offsets for `num` items, as "x:y:z,x:y:z" in whole numbers. Entries of another shape are skipped.
    void SetOffsetListData(int32_t num, std::string_view offset);

    void SetEditorItems(std::string_view items);
    void UseEditorItems(const ItemValueCallback& call_back);

    /// Its children are the templates.
    Ref<Node> m_objects_panel_trans;
    Offsets offset_list_1;
    Offsets offset_list_2;
    Offsets offset_list_3;
    Offsets offset_list_4;
    Offsets offset_list_5;
    std::string m_editor_item_str_list;

private:
    /// Null unless `count` is 1 to 5.
    Offsets* OffsetsFor(int32_t count);
    void FitToItems();
    void PlaceItems();

    PooledItems m_items;
};

}  // namespace kavo
