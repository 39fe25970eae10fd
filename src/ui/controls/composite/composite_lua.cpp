/*
 * Registers three controls twice each: with the engine's class registry, for the fields that
 * templates set, and with the script module, for the fields and methods that scripts reach. The
 * two helpers accept either builder, so a field listed in them is offered on both sides, while
 * whatever is chained after them belongs to one side. The quoted names are what templates and
 * scripts go by, so renaming a C++ member must leave its string as it is.
 */
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "ui/controls/bindings.h"
#include "ui/controls/composite/qz_grid.h"
#include "ui/controls/composite/qz_reward.h"
#include "ui/controls/composite/qz_select.h"

namespace kavo {
namespace {

/// These two list the fields that both templates and scripts set.
template <class Builder>
Builder WithGridFields(Builder grid) {
    return grid.Field("m_objects_panel_trans", &QZGrid::m_objects_panel_trans)
        .Field("m_grid_root_trans", &QZGrid::m_grid_root_trans)
        .Field("m_grid_pool_root", &QZGrid::m_grid_pool_root)
        .Field("m_col_num", &QZGrid::m_col_num)
        .Field("m_interlace", &QZGrid::m_interlace)
        .Field("m_cell_tb_padding", &QZGrid::m_cell_tb_padding)
        .Field("m_row_min_height", &QZGrid::m_row_min_height)
        .Field("m_row_width", &QZGrid::m_row_width)
        .Field("m_col_style", &QZGrid::m_col_style);
}

template <class Builder>
Builder WithOffsetLists(Builder select) {
    return select.Field("offset_list_1", &QZSelect::offset_list_1)
        .Field("offset_list_2", &QZSelect::offset_list_2)
        .Field("offset_list_3", &QZSelect::offset_list_3)
        .Field("offset_list_4", &QZSelect::offset_list_4)
        .Field("offset_list_5", &QZSelect::offset_list_5);
}

}  // namespace

void RegisterComposites(script::Module& lua) {
    // The two editor fields are chained on the template side only and are not among the script
    // fields below.
    WithGridFields(engine::RegisterClass<QZGrid>("QZGrid"))
        .Field("m_editor_rhl", &QZGrid::m_editor_rhl)
        .Field("m_editor_row_num", &QZGrid::m_editor_row_num);
    WithGridFields(lua.Class<QZGrid, engine::Component>("QZGrid"))
        .Method("AddItems", &QZGrid::AddItems)
        .Method("UpdateView", &QZGrid::UpdateView);

    WithOffsetLists(engine::RegisterClass<QZSelect>("QZSelect"))
        .Field("m_objects_panel_trans", &QZSelect::m_objects_panel_trans)
        .Field("m_editor_item_str_list", &QZSelect::m_editor_item_str_list);
    // Scripts can assign the five lists directly as fields, or have SetOffsetListData fill one of
    // them from text.
    WithOffsetLists(lua.Class<QZSelect, engine::Component>("QZSelect"))
        .Method("AddItems", &QZSelect::AddItems)
        .Method("UpdateView", &QZSelect::UpdateView)
        .Method("SetOffsetListData", &QZSelect::SetOffsetListData);

    using Callback = QZReward::NodeCallback;
    engine::RegisterClass<QZReward>("QZReward").Field("scale", &QZReward::scale);
    // UpdateView is bound under one name with two signatures: a single string loads an icon, a
    // string with two callbacks shows a reward. Pick names the overload, since a plain pointer to
    // UpdateView would be ambiguous.
    lua.Class<QZReward, engine::Component>("QZReward")
        .Field("m_trans_callback", &QZReward::m_trans_callback)
        .Field("m_clk_callback", &QZReward::m_clk_callback)
        .Field("scale", &QZReward::scale)
        .Static("Init", &QZReward::Init)
        .Static("GetRewardSizeByType", &QZReward::GetRewardSizeByType)
        .Method("UpdateView", script::Pick<const std::string&>(&QZReward::UpdateView))
        .Method("UpdateView", script::Pick<const std::string&, Callback, Callback>(&QZReward::UpdateView))
        .Method("OnHandleClick", &QZReward::OnHandleClick);
}

}  // namespace kavo
