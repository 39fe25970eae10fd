/*
 * Drives the grid, the selector and the reward slot through Lua and checks the nodes, sizes and
 * positions that result. For the grid and the selector a script queues data with AddItems, and
 * UpdateView then copies templates, runs the fill callbacks and lays the cells out; the reward
 * slot gets its reward by name in UpdateView itself. Several tests break a fill off or pass bad
 * settings, then fill again, since a control has to stay usable after an error. Errors raised to
 * Lua are caught with LuaError, and logged ones have to be taken out with ExpectError.
 */
#include "platform/engine/physics/collider.h"
#include "platform/widgets/sprite_widget.h"
#include "ui/controls/composite/qz_grid.h"
#include "ui/controls/control_test.h"
#include "ui/controls/scroll_test.h"
#include "ui/controls/tabs/qz_tab_group.h"
#include "ui/facade/layout/render_container.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using widgets::Widget;

class Grid : public ControlTest {
protected:
    Grid() {
        AddResource("bg.node.json", R"({"components": [{"type": "SpriteWidget"}]})");
        // Templates stand under "pool" and the filled rows under "rows". A row has four
        // backgrounds in a QZTabGroup, of which one shows. The style "1:3" gives the first column
        // a third of the row's 600, and the other columns share the remaining 400.
        Open("QZGrid", R"("components": [{"type": "RenderContainer"},
            {"type": "QZGrid", "m_objects_panel_trans": "rows", "m_grid_root_trans": "rows", "m_grid_pool_root": "pool",
             "m_col_style": "1:3", "m_row_width": 600, "m_cell_tb_padding": 10, "m_row_min_height": 50}],
          "children": [
            {"name": "rows", "components": [{"type": "RenderContainer", "m_size": [600, 0], "m_auto_height": true}]},
            {"name": "pool", "children": [
              {"name": "grid_list_item", "components": [{"type": "RenderContainer", "m_size": [600, 50]}], "children": [
                {"name": "cell_content", "children": [{"name": "cell_line_content"}, {"name": "cell_item_content"}]},
                {"name": "row_bg_status",
                 "components": [{"type": "QZTabGroup",
                                 "m_trans_list": ["dark_bg", "highlight_bg", "normal_bg", "header_bg"]}],
                 "children": [{"template": "bg", "name": "dark_bg"}, {"template": "bg", "name": "highlight_bg"},
                              {"template": "bg", "name": "normal_bg"}, {"template": "bg", "name": "header_bg"}]}]},
              {"name": "row_line_item"}, {"name": "cell_item"}, {"template": "bg", "name": "cell_line"},
              {"name": "box", "components": [{"type": "Widget", "height": 20}]},
              {"name": "text", "components": [{"type": "Label"}]}]}])");
    }

    /// "<background>:<height>" of each row.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // Finds the rows by their background groups, so a row whose group has no active tab would
        // break the dereference below.
        for (const auto states : m_ui->Find("rows")->GetComponentsInChildren<QZTabGroup>()) {
            const Ref<Node> shown = states->GetNode()->Find(*states->ActiveTabName());
            rows.push_back(fmt::format("{}:{}", shown->Name(), shown->GetComponent<Widget>()->Height()));
        }
        return rows;
    }

    // Looks at the first row alone; `part` picks its cells or the lines between them.
    std::vector<float> Xs(std::string_view part) const {
        std::vector<float> xs;
        for (const Ref<Node> node : m_ui->Find("rows/grid_list_item[0]/cell_content")->Find(part)->Children())
            xs.push_back(node->LocalPosition().x);
        return xs;
    }
};

TEST_F(Grid, FillsRowsThatFitTheirTallestCell) {
    // Thirteen items in four columns make four rows, the last with one cell. The fifth item opens
    // the second row with the wide column, 600 / 3 = 200, and the sixth gets 400 / 3, cut to 133.
    // The second argument of UpdateView is the row to highlight, counted from 0; -1 highlights
    // none.
    const std::string fill = R"(
        widths = {}
        local heights = {20, 20, 20, 20, 20, 40, 20, 20, 20, 20, 20, 20, 20}
        control:AddItems("box", heights, function(node, height) node:GetComponent("Widget").height = height end,
                         function(node, width) widths[#widths + 1] = width end)
        control:UpdateView(4, 3)
        assert(#widths == 13 and widths[5] == 200 and widths[6] == 133))";
    RunLua(fill);
    const int32_t nodes = engine::NodeCount();
    // The same fill again must reuse rows and cells, so the node count may not grow. The script
    // starts a new `widths`, which is why its count of 13 holds both times.
    RunLua(fill);
    EXPECT_EQ(engine::NodeCount(), nodes);
    // The sixth item is 40 high, and 40 plus a padding of 10 above and below makes its row 60. The
    // others would need 20 + 20 = 40 and are held at the least height, 50. The highlighted
    // background is 2 higher than its row.
    EXPECT_THAT(Rows(), ElementsAre("header_bg:50", "normal_bg:60", "dark_bg:50", "highlight_bg:52"));
    // From the left edge at -300, widths of 200, 133, 133 and 133 put the inner borders, where the
    // lines go, at -100, 33 and 166. The cell centres are -200, -33.5, 99.5 and 232.5, with
    // fractions cut towards zero.
    EXPECT_THAT(Xs("cell_item_content"), ElementsAre(-200, -33, 99, 232));
    EXPECT_THAT(Xs("cell_line_content"), ElementsAre(-100, 33, 166));
    // The thirteenth item is the first cell of the row with index 3: rows count from 0 in their
    // names, cells from 1.
    EXPECT_TRUE(m_ui->Find("rows/grid_list_item[3]/cell_content/cell_item_content/[1]cell_item/box"));
    EXPECT_EQ(Get<RenderContainer>()->m_size.y, 200);

    RunLua("control:AddItems('text', {1}); control:UpdateView(1, -1)");
    EXPECT_THAT(Xs("cell_line_content"), ElementsAre());
    // A lone column still takes a third of the row, 200, and the label comes out 20 narrower. It
    // has no neighbour, hence no line above.
    EXPECT_EQ(m_ui->Find("rows")->GetComponentInChildren<widgets::Label>()->Width(), 180);
    EXPECT_NE(LuaError("control:AddItems('text', {1}); control:UpdateView(0, 0)"), "");
}

TEST_F(Grid, ACallbackMayReplaceTheItems) {
    // The callback queues a new item and updates the grid while the outer fill is at its first
    // item. The outer fill must then stop, or it would go on with items 2 and 3 over the new rows;
    // `calls == 1` proves that it does.
    RunLua(R"(
        control:AddItems("box", {1, 2, 3}, function() count(); control:AddItems("box", {4}); control:UpdateView(2, 0) end)
        control:UpdateView(1, -1)
        assert(calls == 1))");
    EXPECT_THAT(Rows(), ElementsAre("highlight_bg:52"));
}

TEST_F(Grid, AFillThatRaisesFinishesTheRowsItMadeAndTheNextIsWhole) {
    // The error comes in the second of three one-column rows. The two rows already made are still
    // laid out, 2 * 50 = 100, and the third is not begun.
    EXPECT_NE(LuaError(R"(
        control:AddItems("box", {20, 40, 20}, function(node, height) if height == 40 then error("no box") end end)
        control:UpdateView(1, -1))"),
              "");
    EXPECT_FALSE(m_ui->Find("pool/grid_list_item")->ActiveSelf()) << "the templates are hidden";
    EXPECT_EQ(Get<RenderContainer>()->m_size.y, 100) << "two rows of the least height";

    RunLua(R"(control:AddItems("box", {20}, function() end); control:UpdateView(1, -1))");
    EXPECT_THAT(Rows(), ElementsAre("header_bg:50"));
    EXPECT_EQ(Get<RenderContainer>()->m_size.y, 50);
}

TEST_F(Grid, AnUpdateThatCannotBuildItsRowsLeavesTheGridAsItWas) {
    RunLua(R"(control:AddItems("box", {20, 20}, function() end); control:UpdateView(2, -1))");
    // A style needs two numbers, and the column count can't be negative. The check comes before
    // any row is touched, so the column count stays 2 and the old row stays on show.
    const std::string kRefusals[] = {"control.m_col_style = '1'; control:UpdateView(3, 0)",
                                     "control.m_col_style = '1:x'; control:UpdateView(3, 0)",
                                     "control:AddItems('box', {1}); control:UpdateView(-2, 0)"};
    for (const std::string& refusal : kRefusals) {
        EXPECT_NE(LuaError(refusal), "") << refusal;
        // The good style is put back each time, so that the next case is refused for its own
        // reason.
        RunLua("assert(control.m_col_num == 2, control.m_col_num); control.m_col_style = '1:3'");
        EXPECT_THAT(Rows(), ElementsAre("header_bg:50")) << refusal;
    }
}

TEST_F(Grid, APreviewWithoutItemTemplatesIsEmpty) {
    for (const char* name : {"pool/box", "pool/text"})
        DestroyNow(m_ui->Find(name));
    Get<QZGrid>()->SetEditorItems(2, 1, 3);
    // Missing templates give no rows and no logged error, which TearDown would report.
    Get<QZGrid>()->UseEditorItems();
    EXPECT_THAT(Rows(), ElementsAre());
}

using Composites = ControlTest;

TEST_F(Composites, TheSelectorPlacesItsItemsByTheirNumber) {
    Open("QZSelect", R"("components": [{"type": "RenderContainer"},
        {"type": "QZSelect", "m_objects_panel_trans": "panel"}],
        "children": [{"name": "panel", "components": [{"type": "RenderContainer", "m_size": [300, 90]}],
          "children": [{"name": "card", "components": [{"type": "RenderContainer", "m_size": [40, 40]}]}]}])");
    // "word" is no offset and takes no place, so 20:-10:0 belongs to the second item and the third
    // stays at the origin. The refused list "1:2:x" leaves the earlier one for three items in
    // force. Six items have no list and lie at the origin, on nodes reused from the fill of three.
    RunLua(R"(
        function show(items)
            local nodes = {}
            control:AddItems("card", items, function(node, data, index) nodes[index + 1] = node end)
            control:UpdateView()
            return nodes
        end
        control:SetOffsetListData(3, "0:10:0,word,20:-10:0")
        assert(not pcall(control.SetOffsetListData, control, 3, "1:2:x"))
        local three = show({1, 2, 3})
        assert(at(three[1], 0, 10) and at(three[2], 20, -10) and at(three[3], 0, 0))
        local six = show({1, 2, 3, 4, 5, 6})
        assert(six[2] == three[2] and at(six[2], 0, 0) and at(six[6], 0, 0)))");
    // The control takes the size of its panel, and shrinks to zero when there are no items.
    EXPECT_EQ(Get<RenderContainer>()->m_size, Vector2(300, 90));
    RunLua("show({})");
    EXPECT_EQ(Get<RenderContainer>()->m_size, Vector2(0));
}

TEST_F(Composites, ARewardSlotScalesItsRewardAndRecyclesOnlyThat) {
    Open("QZReward", R"("layer": 5, "children": [{"name": "placeholder"}], "components": [{"type": "SpriteWidget"},
        {"type": "RenderContainer", "m_size": [200, 50]}, {"type": "QZReward", "scale": 2}])");
    // The placeholder is gone and the reward is the slot's one child. It takes over the slot's
    // name and layer, and the click callback gets the same node as the fill callback.
    RunLua(R"(
        control:UpdateView("item", function(node) first = node end, function(node) clicked = node end)
        control:OnHandleClick()
        assert(clicked == first and ui.childCount == 1 and first.name == "control" and first:Find("bg").layer == 5))");
    EXPECT_EQ(m_ui->LocalScale(), Vector3(2, 0.5f, 0));
    // The container's 200 by 50 divided by the scale of 2.
    EXPECT_EQ(Get<engine::BoxCollider>("control")->m_size, Vector3(100, 25, 0));
    EXPECT_FALSE(Get<Widget>()->IsEnabled());

    // A repeated name keeps the reward's node, while a foreign child of the slot is destroyed.
    const Ref<Node> sparkle = Node::Create("sparkle", m_ui);
    RunLua("control:UpdateView('item', function(node) second = node end); assert(second == first)");
    EXPECT_FALSE(sparkle);

    // An unknown reward logs an error, empties the slot and skips the callback. The next good name
    // works again, even though "reward_root" was destroyed.
    DestroyNow(Node::FindInScene("reward_root"));
    RunLua("control:UpdateView('gold', count); assert(calls == 0 and ui.childCount == 0)");
    ExpectError("gold");
    RunLua("control:UpdateView('item', count); assert(calls == 1)");
}

using RewardInAView = ScrollTest;

TEST_P(RewardInAView, PassesDragsOn) {
    Open("QZScrollView", RowTemplate("first", 400, 400) + "," + RowTemplate("second", 400, 400));
    RunLua("view:UpdateView(true)");
    Step();
    const Ref<Node> first = m_panel->Find("first");
    // Without the row's own collider, the drag below can start just on the slot, so the view moves
    // if the slot hands the drag on.
    DestroyNow(first->GetComponent<engine::BoxCollider>());
    Build(
        R"({"name": "slot", "components": [{"type": "RenderContainer", "m_size": [300, 300]}, {"type": "QZReward"}]})",
        first);
    RunLua("Node.FindInScene('slot'):GetComponent('QZReward'):UpdateView('item', nil, nil)");
    Step();
    DragBy({0, 200});
    EXPECT_GT(Shown(first).y, 100);
}

INSTANTIATE_TEST_SUITE_P(, RewardInAView, testing::Values(ScrollKind::Camera, ScrollKind::Panel), KindName);

}  // namespace
}  // namespace kavo::test
