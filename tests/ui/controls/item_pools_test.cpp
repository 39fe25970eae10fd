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
    pool.AddItem(rows[2], true, 5);

    EXPECT_EQ(pool.GetItem("row", 5, true), rows[2]);
    EXPECT_FALSE(pool.JudgeItemNeedForceDrawCall(5, rows[2]));
    EXPECT_EQ(pool.GetItem("row", 5, true), rows[1]);
    pool.ClearAllItem();
    pool.SetOtherDeactive();
    EXPECT_FALSE(rows[3]);
    EXPECT_FALSE(rows[0]->ActiveSelf());

    const Ref<Node> copy = pool.GetItem("row", 5, true);
    EXPECT_EQ(copy, parent->Child(3));
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->Name(), "row");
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
    EXPECT_EQ(height(), 130);

    RunLua(R"(
        list = Node.FindInScene('list'):GetComponent('QZList')
        local rows = {}
        list:AddItems('row', {'a', 'b'}, function(node, data, index) rows[data .. index] = node end)
        list:UpdateView()
        assert(rows.a0.localPosition.y - rows.b1.localPosition.y == 100))");
    EXPECT_EQ(height(), 200);
    RunLua("list:UpdateView()");
    EXPECT_EQ(height(), 0);
}

TEST_F(ItemPools, ParkedChildrenAreCopiedBack) {
    const Ref<Node> list =
        Build(R"({"name": "list", "children": [{"name": "a"}, {"name": "b"}]})", Node::Create("page"));
    ListItemPool pool;
    pool.Init(list);
    EXPECT_EQ(list->Parent()->Find("list_list_item_pool")->ChildCount(), 2);
    EXPECT_FALSE(pool.AddItem("c"));
    const Ref<Node> copy = pool.AddItem("b");
    EXPECT_THAT(list->Children(), testing::ElementsAre(copy));
    pool.ReturnItems();
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace kavo::test
