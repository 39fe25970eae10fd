/*
 * Builds small node trees in code and runs the static helpers of UIItem on them, then reads back
 * visibility, positions, texts or the returned node. The fixture supplies the two pieces the tests
 * share: a strict test for a visible node, and a way to make nodes that have a rect size. Children
 * get the names and paths that the helpers are then asked for. Several tests call a helper twice
 * on the same tree, because what matters there is what the second call does to the state left by
 * the first.
 */
#include "fight/ui/components/ui_item.h"

#include <gtest/gtest.h>

#include "fight/ui/components/ui_event_listener.h"
#include "fight/ui/components/ui_gray.h"
#include "fight/ui/frame/ui_base.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "support/engine_test.h"

namespace kavo::test {
namespace {

using KavoGame::UIItem;
using Align = UIItem::eItemAlignType;

class NodeHelper : public EngineTest {
protected:
    // A node hidden by either means, its own active flag or a zero scale, fails this check. Where
    // a test expects it to pass after hiding a node, the helper must have undone that kind of
    // hiding.
    static bool Shown(const Ref<Node>& node) { return node->ActiveSelf() && node->LocalScale() == Vector3(1); }
    static Ref<Node> Sized(const std::string& name, Vector2 size, const Ref<Node>& parent) {
        const Ref<Node> node = Node::Create(name, parent);
        node->AddComponent<canvas::RectTransform>()->SetSizeDelta(size);
        return node;
    }
};

TEST_F(NodeHelper, StarsShowUpToTheCountAndNeverPastTheSeventh) {
    const Ref<Node> item = Node::Create("item");
    const Ref<Node> stars = Node::Create("star", item);
    // Eight children are made although the loop below checks seven, so that the list is longer
    // than the highest count that takes effect.
    for (int i = 0; i < 8; ++i)
        Node::Create(std::to_string(i), stars);
    // The cases run on the same nodes, so stars switched off by the count 0 have to come back for
    // 3. With 9 the limit is 7, and the seven checked stars are all on.
    for (const auto& [num, shown] : {std::pair{0, 0}, {3, 3}, {9, 7}}) {
        UIItem::SetStarNum(item, num);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(Shown(stars->Child(i)), i < shown) << num << " star " << i;
    }
    EXPECT_TRUE(Shown(stars->Child(7)));
}

TEST_F(NodeHelper, TextsAreCutByUtf16UnitsOnlyWhenLonger) {
    // The limit is inclusive: four characters at a limit of 4 come back unchanged. The dots are
    // added on top of the limit, so a limit of 2 gives five characters.
    EXPECT_EQ(UIItem::InterceptString("abcd", 4), "abcd");
    EXPECT_EQ(UIItem::InterceptString("abcd", 2), "ab...");
    // Each of these characters takes three bytes in UTF-8 but one UTF-16 unit, so a limit of 1
    // keeps the whole first character. Counting bytes would cut it apart.
    EXPECT_EQ(UIItem::InterceptString("名字很长", 1), "名...");
}

TEST_F(NodeHelper, HierarchyPathsGoUpByTheDepth) {
    const Ref<Node> root = Node::Create("root");
    const Ref<Node> leaf = Node::Create("leaf", Node::Create("mid", root));
    EXPECT_EQ(UIItem::GetHierarchyPath(nullptr, 0), "../");
    // The depth is the number of ancestors put before the node's own name. With 1 the leaf gets
    // "mid" alone, a depth beyond the top stops at the root, and 0 sets no limit.
    EXPECT_EQ(UIItem::GetHierarchyPath(root, 3), "root");
    EXPECT_EQ(UIItem::GetHierarchyPath(leaf, 1), "mid/leaf");
    EXPECT_EQ(UIItem::GetHierarchyPath(leaf, 0), "root/mid/leaf");
}

TEST_F(NodeHelper, RowsAndColumnsPlaceTheShownChildrenByTheirOwnSize) {
    const Ref<Node> row = Node::Create("row");
    for (int i = 0; i < 3; ++i)
        Sized(std::to_string(i), {100, 40}, row);
    // Three widths of 100 put the last child at 2 * 100 = 200, and the row itself moves left by
    // half of that, so the group is centred on the row's former origin.
    UIItem::SetItemAlign(Align::Center, row);
    EXPECT_EQ(row->Child(2)->LocalPosition().x, 200);
    EXPECT_EQ(row->LocalPosition().x, -100);

    // A child at scale zero takes no room. The third child moves up to 100, and the row's shift
    // shrinks to 100 / 2 = 50.
    row->Child(1)->SetLocalScale(Vector3(0));
    UIItem::SetItemAlign(Align::Center, row);
    EXPECT_EQ(row->Child(2)->LocalPosition().x, 100);
    EXPECT_EQ(row->LocalPosition().x, -50);

    const Ref<Node> column = Node::Create("column");
    // The x of 7 has to survive, since a column sets y alone. Rows grow downwards by the height of
    // 40, so the third child is at -80 and the column moves up by 40.
    for (int i = 0; i < 3; ++i)
        Sized(std::to_string(i), {100, 40}, column)->SetLocalPosition({7, 0, 0});
    UIItem::SetItemAlign(Align::VCenter, column);
    EXPECT_EQ(column->Child(2)->LocalPosition(), Vector3(7, -80, 0));
    EXPECT_EQ(column->LocalPosition().y, 40);
}

TEST_F(NodeHelper, ItemsAndChildrenMadeFromATemplateAreFoundAgain) {
    const Ref<Node> parent = Node::Create("list");
    const Ref<Node> sample = Node::Create("sample");
    // The template is inactive, so a copy passes the Shown check only if the helper switches it
    // on.
    sample->SetActive(false);

    const Ref<Node> first = UIItem::CreateItem(parent, sample, 3);
    // Asking again for index 3 must find this node, hidden as it is, and bring its scale back to
    // one.
    first->SetLocalScale(Vector3(0));
    EXPECT_EQ(UIItem::CreateItem(parent, sample, 3), first);
    EXPECT_TRUE(Shown(first));

    const Ref<Node> child = UIItem::GetOrInstantChild(parent, "slot", sample);
    ASSERT_TRUE(child);
    EXPECT_TRUE(Shown(child));
    EXPECT_EQ(UIItem::GetOrInstantChild(parent, "slot", sample), child);
    // The two children are the item for index 3 and "slot"; the repeated calls added none.
    EXPECT_EQ(parent->ChildCount(), 2);
    const Ref<Node> deep = UIItem::GetOrInstantChild(parent, "deep/made", sample);
    ASSERT_TRUE(deep);
    EXPECT_EQ(UIItem::GetOrInstantChild(parent, "deep/made", sample), deep) << "a path is copied once";
    EXPECT_EQ(parent->ChildCount(), 3);
    EXPECT_FALSE(UIItem::GetOrInstantChild(parent, "other", nullptr));
}

TEST_F(NodeHelper, ImagesShowByTheirIdAndLeaveANameThatIsNoNumberAlone) {
    const Ref<Node> item = Node::Create("item");
    const Ref<Node> icon = Node::Create("icon", item);
    // The icon node has no Image component, so these calls show that visibility follows the id
    // alone: text that is no number changes nothing, 0 hides, 12 shows.
    UIItem::SetImage(item, "icon", std::string_view("abc"));
    EXPECT_TRUE(Shown(icon));
    UIItem::SetImage(item, "icon", std::string_view("0"));
    EXPECT_FALSE(Shown(icon));
    UIItem::SetImage(item, "icon", 12);
    EXPECT_TRUE(Shown(icon));

    const Ref<canvas::Image> cd = Node::Create("cd", item)->AddComponent<canvas::Image>();
    // The fill is the remaining part of the total, 3 / 12 = 0.25. A total of zero gives an empty
    // fill instead of a division by zero.
    UIItem::SetCD(item, "cd", 3, 12);
    EXPECT_FLOAT_EQ(cd->FillAmount(), 0.25f);
    UIItem::SetCD(item, "cd", 3, 0);
    EXPECT_FLOAT_EQ(cd->FillAmount(), 0);
    EXPECT_FALSE(UIItem::SetCD(item, "missing", 1, 2));
}

TEST_F(NodeHelper, TheChoiceMarkMovesFromOneParentToTheNext) {
    const Ref<Node> a = Node::Create("a");
    const Ref<Node> b = Node::Create("b");
    const Ref<Node> choiceA = Node::Create("choice", a);
    const Ref<Node> choiceB = Node::Create("choice", b);
    UIItem::SetItemChoice(a);
    // This call names b alone, yet the mark under a goes off: the last chosen mark is remembered
    // between the static calls.
    UIItem::SetItemChoice(b);
    EXPECT_FALSE(Shown(choiceA));
    EXPECT_TRUE(Shown(choiceB));
}

TEST_F(NodeHelper, TextsAndIndicesOfMissingPartsAreNothing) {
    const Ref<Node> item = Node::Create("item");
    const Ref<Node> label = Node::Create("label", item);
    label->SetLocalScale(Vector3(0));
    // The result tells whether a text was written, not whether the node exists: without a Text
    // component it is null, but the label is shown all the same.
    EXPECT_FALSE(UIItem::SetText(item, "label", "x"));
    EXPECT_TRUE(Shown(label));
    label->AddComponent<canvas::Text>();
    EXPECT_EQ(UIItem::SetText(item, "label", "hello"), label);
    // On the node itself alike: shown first, then written when it has a text.
    const Ref<Node> bare = Node::Create("bare", item);
    bare->SetLocalScale(Vector3(0));
    EXPECT_FALSE(UIItem::SetText(bare, "x"));
    EXPECT_TRUE(Shown(bare));
    EXPECT_EQ(UIItem::GetText(item, "label"), "hello");
    EXPECT_EQ(UIItem::GetText(item, "none"), std::nullopt);

    // Zero is the answer for a null node, for a node without a parameter and for text that is not
    // wholly a number, so "4x" gives 0 and not 4.
    EXPECT_EQ(UIItem::GetIndex(nullptr), 0);
    EXPECT_EQ(UIItem::GetIndex(item), 0);
    KavoGame::UIEventListener::Get(item)->parameter = Value("42");
    EXPECT_EQ(UIItem::GetIndex(item), 42);
    KavoGame::UIEventListener::Get(item)->parameter = Value("4x");
    EXPECT_EQ(UIItem::GetIndex(item), 0);
    EXPECT_FALSE(UIItem::GetChildObj(nullptr, "a"));
    EXPECT_TRUE(m_log.Contains("GetChildObj parent is null !"));
}

TEST_F(NodeHelper, ThePanelAboveANodeIsItsNearestView) {
    const Ref<Node> panel = Node::Create("panel");
    const Ref<UIBase> view = panel->AddComponent<UIBase>();
    const Ref<Node> leaf = Node::Create("leaf", Node::Create("mid", panel));
    EXPECT_EQ(UIItem::GetParentUI(leaf), view);
    // The search starts at the parent, so a node that carries a view itself does not find its own.
    EXPECT_FALSE(UIItem::GetParentUI(panel));
}

TEST_F(NodeHelper, GrayingWithoutTouchesKeepsTheNodeDeafAfterTheLookReturns) {
    const Ref<Node> button = Node::Create("button");
    button->AddComponent<canvas::Image>();
    UIItem::SetGray(button, true, false);
    EXPECT_FALSE(button->GetComponent<canvas::CanvasGroup>()->m_blocks_raycasts);
    // Taking the gray away restores the look, here no material, while the last argument decides
    // about touches on its own and is still false.
    UIItem::SetGray(button, false, false);
    EXPECT_FALSE(button->GetComponent<canvas::Image>()->GetMaterial());
    EXPECT_FALSE(button->GetComponent<canvas::CanvasGroup>()->m_blocks_raycasts);
}

}  // namespace
}  // namespace kavo::test
