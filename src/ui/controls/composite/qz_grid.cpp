/*
 * Lays out pooled nodes as a table. AddItems stages items; UpdateView then returns the old rows to
 * the pool, builds new rows with their cells and lines, and fills the cells. Heights and
 * backgrounds come last, because a row's height follows from its filled content. Item callbacks
 * run in the middle of the fill and may start another update; m_revision tells the outer one that
 * it is out of date, and it then leaves the grid to the newer one. The pool is bound to
 * m_grid_pool_root at the first update.
 */
#include "ui/controls/composite/qz_grid.h"

#include <fmt/format.h>

#include "base/error.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/util/util_nodes.h"
#include "core/util/util_text.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "ui/controls/tabs/qz_tab_group.h"
#include "ui/facade/layout/render_util.h"

namespace kavo {
namespace {

using widgets::SpriteWidget;

constexpr const char* grid_row_item_name = "grid_list_item";
constexpr const char* grid_row_line_name = "row_line_item";
constexpr const char* kCell = "cell_item";
constexpr const char* kCellLine = "cell_line";
constexpr const char* kCellsPath = "cell_content/cell_item_content";
constexpr const char* kLinesPath = "cell_content/cell_line_content";

constexpr float kLabelShareOfCell = 0.9f;
/// The highlight covers the lines above and below its row.
constexpr int32_t kHighlightOverlap = 2;

std::vector<Ref<Node>> ChildrenAt(const Node& root, std::string_view path) {
    const Ref<Node> parent = root.Find(path);
    return parent ? parent->Children() : std::vector<Ref<Node>>();
}

// The grid's own parts share the pool root with the item templates; without this test the preview
// would fill cells with rows and lines.
bool IsItemTemplate(std::string_view name) {
    return name != kCellLine && name != kCell && name != grid_row_item_name && name != grid_row_line_name;
}

}  // namespace

void QZGrid::AddItems(const std::string& name, const std::vector<Value>& data_list, const ItemValueCallback& callback,
                      const Adapter& adapter_callback) {
    // Staging appends, so only the items of this call get this adapter, and those staged earlier
    // keep theirs.
    const size_t first = m_item_temp_list.size();
    StageItems(m_item_temp_list, name, data_list, callback);
    for (size_t i = first; i < m_item_temp_list.size(); ++i)
        m_item_temp_list[i].m_adapter_func = adapter_callback ? adapter_callback : ProcessCellDefaultStyle;
}

void QZGrid::ProcessCellDefaultStyle(Ref<Node> cell_root, int32_t cell_width) {
    for (const auto label : cell_root->GetComponentsInChildren<widgets::Label>()) {
        label->SetOverflow(widgets::Overflow::ResizeHeight);
        // A cell 155 wide gives 139.5, cut to 139. The label's height then grows with its text,
        // and ProcessRowStyle measures the result.
        label->SetWidth(Truncate(static_cast<float>(cell_width) * kLabelShareOfCell));
    }
}

void QZGrid::UpdateView(int32_t col_num, int32_t rhl) {
    // What can refuse the update is looked at before anything changes, so that a refused one leaves the grid as it
    // was.
    const int32_t columns = m_last_col_num != col_num ? col_num : m_col_num;
    const float first_share = FirstColumnShare();
    Require(m_objects_panel_trans, "the grid's objects panel");
    if (!m_grid_pool)
        m_grid_pool.emplace().Init(m_grid_pool_root);
    // Without items no cell is needed, so a grid can be emptied even with no columns or no row
    // template.
    if (!m_item_temp_list.empty()) {
        if (columns < 1)
            throw Error(fmt::format("a grid of {} columns has no cell for its items", columns));
        if (!m_grid_pool->HasItem(grid_row_item_name))
            throw MissingObjectError("the grid's row template is missing");
    }
    m_highlight_row_idx = rhl;
    // Remembers the argument and not the count in use. After UpdateView(4), a script may set
    // m_col_num to 3: another UpdateView(4) then keeps 3, while UpdateView(5) overrides it.
    m_last_col_num = col_num;
    m_col_num = columns;
    CalColsWidthByColstyle(first_share);
    ReCollectItem();

    std::vector<Row> rows;
    std::exception_ptr failure;
    // The staged list is emptied before the fill, so items that a callback stages are kept for a
    // later update and don't mix with these.
    const bool is_newest = UpdateItemsView(std::exchange(m_item_temp_list, {}), rows, failure);
    // A newer update has already recollected these rows, so their nodes may by now be in the pool
    // or in use elsewhere.
    if (is_newest) {
        for (int32_t index = 0; index < CountOf(rows); ++index)
            ProcessRowStyle(*At(rows, index).m_node, index);
        FitToRows();
        m_grid_pool->SetOtherDeactive();

        // Finds the row by the name that CreateRow gave it; an index outside the rows, such as -1,
        // highlights nothing.
        const std::string highlight = grid_row_item_name + Util::AddParam(rhl) + "/row_bg_status/highlight_bg";
        if (const Ref<SpriteWidget> sprite = Util::ComponentAt<SpriteWidget>(*m_objects_panel_trans, highlight))
            sprite->SetHeight(WrappingAdd(sprite->Height(), kHighlightOverlap));
    }
    // Raised only here, so that the rows made before the failure are already styled and laid out.
    // It is passed on even if a newer update has taken over.
    if (failure)
        std::rethrow_exception(failure);
}

float QZGrid::FirstColumnShare() const {
    const std::vector<std::string> share = Split(m_col_style, ':');
    return static_cast<float>(ParseInt(At(share, 0))) / static_cast<float>(ParseInt(At(share, 1)));
}

void QZGrid::CalColsWidthByColstyle(float first_share) {
    // A row of 600 with the style "1:4" and 3 columns gives a first column of 150 and others of
    // 225.
    m_first_col_width = Truncate(first_share * static_cast<float>(m_row_width));
    // A single column has no others to share the rest, and the 0 also avoids a division by zero.
    m_other_col_width = m_col_num > 1 ? WrappingSubtract(m_row_width, m_first_col_width) / (m_col_num - 1) : 0;
}

int32_t QZGrid::GetCellPositoin(int32_t cell_idx, bool is_cell_line) const {
    const int32_t half_row = m_row_width / 2;
    const double first = m_first_col_width;
    if (cell_idx == 1 && !is_cell_line)
        return Truncate(first / 2 - half_row);
    return Truncate(first - half_row + (cell_idx - (is_cell_line ? 1 : 1.5)) * m_other_col_width);
}

// Works from the inside out: items leave their cell before it is returned, and lines and cells
// leave their row, so that no node goes into the pool with another pooled one still attached.
void QZGrid::ReCollectItem() {
    for (const Ref<Node> row : m_objects_panel_trans->Children()) {
        for (const Ref<Node> line : ChildrenAt(*row, kLinesPath))
            ReturnChild(line);
        for (const Ref<Node> cell : ChildrenAt(*row, kCellsPath)) {
            for (const Ref<Node> item : cell->Children())
                ReturnChild(item);
            ReturnChild(cell);
        }
        ReturnChild(row);
    }
}

void QZGrid::ReturnChild(Ref<Node> child) {
    child->SetActive(false);
    child->SetParent(m_grid_pool_root, Keep::Local);
    m_grid_pool->AddItem(child, false, QZItemPool::kNoIndex);
}

Ref<Node> QZGrid::Take(std::string_view name, Ref<Node> parent, int32_t x) {
    // Without a parent nothing is taken, so a row template that lacks a path costs the pool no
    // node.
    const Ref<Node> node = parent ? m_grid_pool->GetItem(name, 0, true) : nullptr;
    if (node) {
        node->SetParent(parent, Keep::Local);
        // Set even for an x of 0, since a reused node may still have the position of its last use.
        node->SetLocalPosition({x, 0, 0});
    }
    return node;
}

bool QZGrid::UpdateItemsView(std::vector<Item> items, std::vector<Row>& rows, std::exception_ptr& failure) {
    const uint32_t revision = ++m_revision;
    const int32_t columns = m_col_num;
    for (Item& item : items) {
        // With 3 columns, indices 0 to 2 share a row and index 3 opens the next. The use of
        // rows.back() below relies on the first item falling in column 0.
        const int32_t column = Remainder(item.m_idx, columns);
        if (column == 0)
            rows.push_back(CreateRow(CountOf(rows)));
        item.m_trans = Take(item.m_name, At(rows.back().m_cells, column));
        // An item whose node or cell can't be had leaves a gap, and its callbacks are not run.
        if (!item.m_trans)
            continue;
        // A callback that raises ends the fill; the rows made so far are finished as ever.
        try {
            item.Fill();
            // Fill may itself have started an update that took the node back, so the adapter runs
            // only while this fill is the current one.
            if (revision == m_revision)
                item.m_adapter_func(item.m_trans, column == 0 ? m_first_col_width : m_other_col_width);
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        if (revision != m_revision)
            return false;
        if (failure)
            break;
    }
    return true;
}

QZGrid::Row QZGrid::CreateRow(int32_t index) {
    Row row{Take(grid_row_item_name, m_objects_panel_trans), {}};
    Require(row.m_node, "the grid's row template").SetName(grid_row_item_name + Util::AddParam(index));
    // The line is optional, unlike the row, which has to hold the cells.
    if (const Ref<Node> line = Take(grid_row_line_name, m_objects_panel_trans))
        line->SetName(grid_row_line_name + Util::AddParam(index));
    CreateCellLines(row);
    return row;
}

void QZGrid::CreateCellLines(Row& row) {
    const auto add = [&](const char* name, const char* path, int32_t column, bool is_line) {
        const Ref<Node> node = Take(name, row.m_node->Find(path), GetCellPositoin(column, is_line));
        if (node)
            node->SetName(Util::AddParam(column) + name);
        return node;
    };
    for (int32_t column = 1; column <= m_col_num; ++column) {
        // A cell that can't be taken is still pushed, as null, so that positions in m_cells stay
        // in step with the columns. Lines stand only between columns, so 3 columns get 2.
        row.m_cells.push_back(add(kCell, kCellsPath, column, false));
        if (column < m_col_num)
            add(kCellLine, kLinesPath, column, true);
    }
}

void QZGrid::ProcessRowStyle(const Node& row, int32_t index) const {
    const Ref<Node> cells = row.Find(kCellsPath);
    const double content_height = cells ? RoundHalfToEven(widgets::RelativeBounds(cells).size.y) : 0;
    // The padding counts above and below: content of 41 with a padding of 8 gives 57, which a
    // minimum height of 60 would override.
    const int32_t height = std::max(Truncate(content_height + 2.0 * m_cell_tb_padding), m_row_min_height);
    if (const Ref<Node> lines = row.Find(kLinesPath))
        for (const Ref<SpriteWidget> line : lines->GetComponentsInChildren<SpriteWidget>())
            line->SetHeight(height);

    const Ref<Node> backgrounds = row.Find("row_bg_status");
    if (!backgrounds)
        return;
    for (const char* name : {"dark_bg", "highlight_bg", "normal_bg", "header_bg"})
        if (const Ref<SpriteWidget> sprite = Util::ComponentAt<SpriteWidget>(*backgrounds, name))
            sprite->SetSize(m_row_width, height);
    // Rows 0 to 3 get header, normal, dark and normal; the highlight replaces any of these, even
    // the header's.
    const char* plain = index == 0 ? "header_bg" : index % 2 == 1 ? "normal_bg" : "dark_bg";
    if (const Ref<QZTabGroup> states = backgrounds->GetComponent<QZTabGroup>())
        states->Active(index == m_highlight_row_idx ? "highlight_bg" : plain);
}

void QZGrid::FitToRows() {
    const Ref<RenderContainer> content =
        m_grid_root_trans ? m_grid_root_trans->GetComponent<RenderContainer>() : nullptr;
    if (!content)
        return;
    RenderUtil::LayOut(m_grid_root_trans, true);
    const Ref<RenderContainer> own = GetComponent<RenderContainer>();
    if (!own)
        return;
    const Ref<Node> parent = GetNode()->Parent();
    // The heights must be compared before the grid takes over the new one below, or they would no
    // longer differ.
    if (const Ref<RenderContainer> outer = parent ? parent->GetComponent<RenderContainer>() : nullptr)
        outer->m_is_dirty = own->m_size.y != content->m_size.y;
    own->m_size.y = content->m_size.y;
}

void QZGrid::SetEditorItems(int32_t col_num, int32_t highlight_row_idx, int32_t row_num) {
    m_col_num = col_num;
    m_editor_rhl = highlight_row_idx;
    m_editor_row_num = row_num;
}

void QZGrid::UseEditorItems() {
    std::vector<std::string> templates;
    for (const Ref<Node> child : m_grid_pool_root->Children())
        if (IsItemTemplate(child->Name()))
            templates.push_back(child->Name());
    m_item_temp_list.clear();
    // Without templates the count is 0, so the remainder by their number is never computed.
    // Templates A and B in 3 columns and 2 rows give A B A, then B A B.
    const int32_t count = templates.empty() ? 0 : CheckedMultiply(m_col_num, m_editor_row_num);
    for (int32_t i = 0; i < count; ++i)
        AddItems(At(templates, i % CountOf(templates)), {Value()}, nullptr);
    // The preview counts rows from 1 and UpdateView from 0, so 1 highlights the header and 0
    // highlights nothing.
    UpdateView(m_col_num, WrappingSubtract(m_editor_rhl, 1));
}

}  // namespace kavo
