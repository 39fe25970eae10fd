#pragma once

#include "platform/engine/component.h"
#include "ui/controls/pools/pooled_items.h"

namespace kavo {

/// A table whose items fill rows of a fixed number of cells. Each row is as tall as its content, and has the
/// background of a header, of an odd or even row, or of the highlighted one. docs/controls.md has its templates.
class QZGrid final : public engine::Component {
public:
    /// Fits an item's node to the width of its cell.
    using Adapter = Delegate<void(Ref<Node>, int32_t)>;

    /// Stages one item for each value. Without an adapter, labels wrap at nine tenths of their cell.
    void AddItems(const std::string& name, const std::vector<Value>& data_list, const ItemValueCallback& callback,
                  const Adapter& adapter_callback = {});
    /// Builds all rows anew from the staged items, with row `rhl` highlighted. Row 0 is the header.
    void UpdateView(int32_t col_num, int32_t rhl);

    void SetEditorItems(int32_t col_num, int32_t highlight_row_idx, int32_t row_num);
    /// Fills the preview's rows with each item template in turn.
    void UseEditorItems();

    /// The parent of the rows.
    Ref<Node> m_objects_panel_trans;
    /// The root of the layout that gives the grid its height.
    Ref<Node> m_grid_root_trans;
    /// Holds the templates and the nodes that are not in use.
    Ref<Node> m_grid_pool_root;
    int32_t m_col_num = 0;
    /// Only scripts read it.
    bool m_interlace = false;
    int32_t m_cell_tb_padding = 0;
    int32_t m_row_min_height = 0;
    int32_t m_row_width = 0;
    /// "a:b": the first column takes a/b of the row, and the others share the rest.
    std::string m_col_style;
    /// The preview's highlighted row, counted from 1.
    int32_t m_editor_rhl = 0;
    int32_t m_editor_row_num = 0;

private:
    struct Item : PooledItem {
        Adapter m_adapter_func = {};
    };
    struct Row {
        Ref<Node> m_node;
        std::vector<Ref<Node>> m_cells;
    };

    static void ProcessCellDefaultStyle(Ref<Node> cell_root, int32_t cell_width);

    /// Of the row, from `m_col_style`.
    float FirstColumnShare() const;
    void CalColsWidthByColstyle(float first_share);
    /// Columns count from 1; a line is the one after the column.
    int32_t GetCellPositoin(int32_t cell_idx, bool is_cell_line) const;
    void ReCollectItem();
    void ReturnChild(Ref<Node> child);
    Ref<Node> Take(std::string_view name, Ref<Node> parent, int32_t x = 0);
    /// False when a callback has started a newer update. A callback that raises ends it, and `failure` holds why.
    bool UpdateItemsView(std::vector<Item> items, std::vector<Row>& rows, std::exception_ptr& failure);
    Row CreateRow(int32_t index);
    void CreateCellLines(Row& row);
    void ProcessRowStyle(const Node& row, int32_t index) const;
    void FitToRows();

    std::vector<Item> m_item_temp_list;
    std::optional<QZItemPool> m_grid_pool;
    uint32_t m_revision = 0;
    int32_t m_highlight_row_idx = 0;
    int32_t m_last_col_num = 0;
    int32_t m_first_col_width = 0;
    int32_t m_other_col_width = 0;
};

}  // namespace kavo
