/*
 * Checks how item pools pick nodes and how lists built on them fill, measure and empty themselves.
 * One pool reuses the children of its panel by index, the other parks them as templates under a
 * separate node and hands out copies. The list tests read the result from the panel: its active
 * children and its height, 100 for a standard row.
 */
#include "game_support/game_test.h"
#include "ui/controls/pools/list_item_pool.h"
#include "ui/controls/pools/qz_list.h"
#include "ui/controls/scroll_templates.h"
#include "ui/facade/layout/render_container.h"

namespace kavo::test {
namespace {

using ItemPools = GameTest;

TEST_F(ItemPools, HandOutTheNodeOfTheIndexThenAnActiveOneThenACopy) {
    const Ref<Node> parent = Build(
        R"({"children": [{"name": "row"}, {"name": "row"}, {"name": "row[3]"}, {"name": "row", "active": false}]})");
    const std::vector<Ref<Node>> rows = parent->Children();
    QZItemPool pool;
    pool.Init(parent);
    // Registers "row[3]" as the node of index 5, so the first request for that index gets it back
    // and needs no forced draw.
    pool.AddItem(rows[2], true, 5);

    EXPECT_EQ(pool.GetItem("row", 5, true), rows[2]);
    EXPECT_FALSE(pool.JudgeItemNeedForceDrawCall(5, rows[2]));
    // The node of index 5 is already handed out, so the same request now falls back to a free
    // active row.
    EXPECT_EQ(pool.GetItem("row", 5, true), rows[1]);
    pool.ClearAllItem();
    pool.SetOtherDeactive();
    EXPECT_FALSE(rows[3]);
    EXPECT_FALSE(rows[0]->ActiveSelf());

    // The first row still exists but is inactive, and such a row is not taken up again. A copy
    // joins the three remaining children as the one at index 3.
    const Ref<Node> copy = pool.GetItem("row", 5, true);
    EXPECT_EQ(copy, parent->Child(3));
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->Name(), "row");
    // A name without a template gives an empty reference and a log entry.
    EXPECT_FALSE(pool.GetItem("cell", 0, true));
    EXPECT_TRUE(m_log.Contains("[Error, GetItem !m_item_dict.ContainsKey:cell"));
}

TEST_F(ItemPools, ASimpleListTakesTheSizeOfItsItems) {
    const Ref<Node> node = Build(fmt::format(
        R"({{"name": "list", "components": [{{"type": "RenderContainer"}},
               {{"type": "QZList", "m_objects_panel_trans": "objects_panel", "m_editor_item_str_list": "2:3,1:1"}}],
             "children": [{{"name": "objects_panel", "children": [{}, {}],
               "components": [{{"type": "RenderContainer", "m_size": [400, 0], "m_auto_height": true}}]}}]}})",
        RowTemplate("row"), RowTemplate("thin", 400, 10)));
    const auto height = [&] { return node->GetComponent<RenderContainer>()->m_size.y; };

    node->GetComponent<QZList>()->UseEditorItems({});
    node->GetComponent<QZList>()->UpdateView();
    // "2:3,1:1" means three of the second template and one of the first: 3 * 10 + 1 * 100 = 130.
    EXPECT_EQ(height(), 130);

    RunLua(R"(
        list = Node.FindInScene('list'):GetComponent('QZList')
        local rows = {}
        list:AddItems('row', {'a', 'b'}, function(node, data, index) rows[data .. index] = node end)
        list:UpdateView()
        assert(rows.a0.localPosition.y - rows.b1.localPosition.y == 100))");
    EXPECT_EQ(height(), 200);
    // A fill uses up the queued items, so updating again without AddItems empties the list.
    RunLua("list:UpdateView()");
    EXPECT_EQ(height(), 0);
}

// The rows of the last fill must not stay on show beside those of a fill that a callback broke off, and the next fill
// is whole.
TEST_F(ItemPools, AFillThatRaisesHidesTheRowsOfTheLastAndTheNextFillIsWhole) {
    for (const std::string type : {"QZList", "QZSelect"}) {
        // The node is named after its type, so FindInScene finds this round's list although
        // nothing here destroys that of the round before.
        const Ref<Node> node = Build(fmt::format(
            R"({{"name": "{0}", "components": [{{"type": "RenderContainer"}},
                   {{"type": "{0}", "m_objects_panel_trans": "objects_panel"}}],
                 "children": [{{"name": "objects_panel", "children": [{1}],
                   "components": [{{"type": "RenderContainer", "m_size": [400, 0], "m_auto_height": true}}]}}]}})",
            type, RowTemplate("item")));
        const Ref<Node> panel = node->Find("objects_panel");
        const auto shown = [&] { return std::ranges::count_if(panel->Children(), &Node::ActiveSelf); };
        const auto height = [&] { return panel->GetComponent<RenderContainer>()->m_size.y; };
        RunLua(fmt::format(R"(
            list = Node.FindInScene('{0}'):GetComponent('{0}')
            list:AddItems('item', {{1, 2, 3, 4, 5}}, function() end)
            list:UpdateView())",
                           type));
        ASSERT_EQ(shown(), 5) << type;

        RunLua(R"(
            filled = {}
            local function fill(node, data) if data == 3 then error('no third') end filled[#filled + 1] = data end
            list:AddItems('item', {1, 2, 3}, fill)
            local ok, message = pcall(list.UpdateView, list)
            assert(not ok and message:find('no third'), message)
            assert(#filled == 2))");
        // The third row was already active when its callback raised, so three rows show while two
        // were filled. Rows four and five of the earlier fill are hidden, and the height is 3 *
        // 100.
        EXPECT_EQ(shown(), 3) << type;
        EXPECT_EQ(height(), 300) << type;

        // Items left over from the broken fill must not turn up here: just 7 and 8 are filled, in
        // that order.
        RunLua(R"(
            filled = {}
            list:AddItems('item', {7, 8}, function(node, data) filled[#filled + 1] = data end)
            list:UpdateView()
            assert(#filled == 2 and filled[1] == 7 and filled[2] == 8))");
        EXPECT_EQ(shown(), 2) << type;
        EXPECT_EQ(height(), 200) << type;
    }
}

TEST_F(ItemPools, ParkedChildrenAreCopiedBack) {
    // The list needs a parent, because Init moves its children into "list_list_item_pool", a node
    // beside it.
    const Ref<Node> list =
        Build(R"({"name": "list", "children": [{"name": "a"}, {"name": "b"}]})", Node::Create("page"));
    ListItemPool pool;
    pool.Init(list);
    EXPECT_EQ(list->Parent()->Find("list_list_item_pool")->ChildCount(), 2);
    // No parked child has this name, so nothing is handed out.
    EXPECT_FALSE(pool.AddItem("c"));
    const Ref<Node> copy = pool.AddItem("b");
    EXPECT_THAT(list->Children(), testing::ElementsAre(copy));
    // Destroys the copies handed out, so references to them become empty.
    pool.ReturnItems();
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace kavo::test
