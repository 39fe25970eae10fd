/*
 * Drives a scrolling list from Lua and checks which rows end up in view, then checks animation
 * curves, the guide's list example and the placing of boxes in rows. The list tests start with
 * OpenList, which also defines the Lua helpers fill, range and show. Rows carry their data in
 * their names, and Visible and Row read the outcome back from the panel's nodes through those
 * names. The view reaches 200 units from its centre each way and a plain row is 100 high, so four
 * whole rows fit, centred at 150, 50, -50 and -150. Animations and delayed changes need frames, so
 * tests step between a request and its check.
 */
#include "base/files.h"
#include "base/text.h"
#include "platform/widgets/label.h"
#include "ui/controls/animations/anim_curve.h"
#include "ui/controls/list/row_flow.h"
#include "ui/controls/scroll_test.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ListViews : public ScrollTest {
protected:
    /// Each row is named "[<its data>]row".
    void OpenList(std::string_view direction = "Vertical", bool forward = true, int row_width = 400) {
        // Both templates are registered up front, so a test can mix plain rows with ones 200 high
        // by naming 'tall' in its Lua.
        Open("QZListView", RowTemplate("row", row_width) + "," + RowTemplate("tall", row_width, 200), direction,
             forward);
        // These helpers are globals because later RunLua calls use them. The last argument of
        // AddItems, tostring, supplies each item's hash, by which an update can recognise a row it
        // already has; whatever follows the list in a call of show goes to UpdateView.
        RunLua(R"(
            function fill(node, data) node.name = '[' .. data .. ']row' end
            function range(first, last)
                local list = {}
                for i = first, last do list[#list + 1] = i end
                return list
            end
            function show(list, ...)
                view:AddItems('row', true, list, fill, tostring)
                view:UpdateView(...)
            end)");
    }

    // Finds only a row that has a node at the moment and still bears its filled name; a recycled
    // or leaving row goes by its template's name instead.
    Ref<Node> Row(int data) const { return m_panel->Find(fmt::format("[{}]row", data)); }

    /// The data of the rows whose centres are in the view, from the top left.
    std::vector<int> Visible() const {
        // The key is the negated y and then x, so the map's order is top to bottom, then left to
        // right. Two rows at exactly the same place would share an entry and come out as one,
        // which makes an overlap show up as a missing row.
        std::map<std::pair<float, float>, int> rows;
        // The bounds are strict: a row centred exactly on the edge at 200 doesn't count. std::stoi
        // stops at the bracket, so "[12]row" gives 12, and an active node that was not filled
        // gives -1 instead of being passed over.
        for (const Ref<Node> node : m_panel->Children())
            if (const Vector2 at = Shown(node); node->ActiveSelf() && std::abs(at.x) < 200 && std::abs(at.y) < 200)
                rows[{-at.y, at.x}] = node->Name().starts_with('[') ? std::stoi(node->Name().substr(1)) : -1;
        std::vector<int> data;
        for (const auto& [place, value] : rows)
            data.push_back(value);
        return data;
    }
};

TEST_P(ListViews, AThousandRowsAreDraggedToTheEndOnAFewNodes) {
    OpenList();
    RunLua("show(range(0, 999), true)");
    EXPECT_THAT(Visible(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(m_bar->GetValue(), 0);

    // Each drag leaves the view, so that the row under the finger is recycled on the way.
    for (int top = 8; top <= 1000; top += 8) {
        // The finger travels 800 units, which is eight rows, so top is the expected first row
        // after each drag: 8, 16 and so on up to 992. The 125th drag would ask for row 1000, but
        // the list ends with 996 on top, so that position is checked only after the list has had a
        // second to settle.
        Drag(kMiddle - Vector2(0, 190), kMiddle + Vector2(0, 610), 8);
        if (top < 996)
            ASSERT_THAT(Visible(), ElementsAre(top, top + 1, top + 2, top + 3));
    }
    RunFor(1);
    EXPECT_THAT(Visible(), ElementsAre(996, 997, 998, 999));
    EXPECT_LT(m_panel->ChildCount(), 25);
    EXPECT_NEAR(m_bar->GetValue(), 1, 0.001);
    RunLua(
        "assert(view:GetMaxIdxInScreen({x = -2, y = -2}) == 999 and view:IsPreviewIndex(996))"
        "assert(not view:IsPreviewIndex(994) and not view:IsPreviewIndex(1000))");
}

TEST_P(ListViews, LeaveNoGapWhileDraggedEitherWay) {
    OpenList();
    // The offset of 25 keeps row centres off the view's edges. With rows 100 apart and steps of
    // 50, unshifted centres could land exactly on 200 and -200, where Visible leaves them out and
    // would count three rows instead of four.
    RunLua("show(range(0, 99), true); view:PreviewIndex(50, true, nil, {x = 0, y = 25})");
    Step(3);
    TouchDown(kMiddle);
    Vector2 finger = kMiddle;
    // Twelve steps of 50 carry the list six rows one way and then back, with the finger down
    // throughout, so nodes have to be supplied at both ends while the drag changes direction.
    for (const float step : {50.0f, -50.0f}) {
        for (int i = 0; i < 12; ++i) {
            TouchMoveTo(finger += Vector2(0, step));
            ASSERT_EQ(Visible().size(), 4u) << finger.y;
        }
        Step(3);
    }
}

TEST_P(ListViews, AHashedUpdateMovesInsertsAndRemovesRows) {
    OpenList();
    RunLua("show({1, 2, 3, 4}, true)");
    Step();
    // The reference is taken before the update because the row loses its filled name when it
    // starts to leave, and Row(2) could no longer find it.
    const Ref<Node> leaving = Row(2);

    // Nine frames are half of the animation. Row 1 goes from 150 to 50 and is at 100, row 3 goes
    // from -50 to 150 and is at 50, and row 4 keeps its place. The new row 9 has grown to half its
    // size while the removed row 2 has shrunk to half, with its collider already off.
    RunLua("show({3, 1, 9, 4}, false, true)");
    Step(9);
    EXPECT_NEAR(Shown(Row(1)).y, 100, 1);
    EXPECT_NEAR(Shown(Row(3)).y, 50, 1);
    EXPECT_EQ(Shown(Row(4)).y, -150);
    EXPECT_NEAR(Row(9)->LocalScale().y, 0.5, 0.01);
    EXPECT_NEAR(leaving->LocalScale().y, 0.5, 0.01);
    EXPECT_EQ(leaving->Name(), "row");
    EXPECT_FALSE(leaving->GetComponent("BoxCollider")->IsEnabled());

    RunFor(0.5);
    // A reference to a destroyed node tests as false, so this shows that the removed row is gone
    // and not merely hidden.
    EXPECT_FALSE(leaving);
    EXPECT_THAT(Visible(), ElementsAre(3, 1, 9, 4));
    EXPECT_EQ(Row(9)->LocalScale(), Vector3(1));
    EXPECT_EQ(Row(9)->GetComponent<widgets::Panel>()->Alpha(), 1);
}

TEST_P(ListViews, AReleasePastTheBottomCallsBackOnceAndSpringsBack) {
    OpenList();
    // A panel reports no pull, so there only a negative distance calls back.
    PutClickZoneInFront();
    RunLua(fmt::format("pulls = 0; view:SetDragBottomCallback(function() pulls = pulls + 1 end, {})",
                       HasCamera() ? "nil" : "-1"));
    // Six rows are 600 high in a view of 400, which leaves 200 to scroll. A drag of 300 therefore
    // passes the bottom: row 5 is lifted above -100 and has to return to its resting place at
    // -150.
    RunLua("show(range(0, 5), true)");
    DragBy({0, 300});
    EXPECT_GT(Shown(Row(5)).y, -100);
    RunFor(1.5);
    EXPECT_EQ(Shown(Row(5)).y, -150);
    RunLua("assert(pulls == 1, pulls)");
}

TEST_P(ListViews, EnterWithAnAnimation) {
    OpenList();
    // Rows slide in from the left one after another: after three frames row 0 is already at about
    // -33, while row 3 still waits at -50. Half a second later row 3 has arrived at 0.
    RunLua("show(range(0, 9), true, true)");
    Step(3);
    EXPECT_NEAR(Shown(Row(0)).x, -33, 1);
    EXPECT_EQ(Shown(Row(3)).x, -50);
    RunFor(0.5);
    EXPECT_EQ(Shown(Row(3)).x, 0);
}

TEST_P(ListViews, AHorizontalListEntersByTheCurvesAndScrollsSideways) {
    OpenList("Horizontal", true, 100);
    RunLua("view:SetHorizontalAnimValue(0.06, 2); show(range(0, 49), true, true)");
    Step(3);
    EXPECT_LT(Row(1)->LocalScale().x, Row(0)->LocalScale().x);
    EXPECT_EQ(Row(2)->LocalScale().x, 1);
    RunFor(2.1);
    // Rows are 100 wide here, so the view holds four side by side. Three drags of 300 move the
    // list nine rows and bring row 9 to the left edge.
    for (int i = 0; i < 3; ++i)
        DragBy({-300, 0});
    EXPECT_THAT(Visible(), ElementsAre(9, 10, 11, 12));
}

TEST_P(ListViews, ABackwardListIsAnchoredAtItsLastRow) {
    OpenList("Vertical", false);
    // A backward list opens at its end, and the two extra rows pull the view on to the new end, 98
    // to 101. Four drags of 300 the other way then go back twelve rows, which leaves 86 on top.
    RunLua("show(range(0, 99), true)");
    EXPECT_THAT(Visible(), ElementsAre(96, 97, 98, 99));
    RunLua("view:AddExtraItems('row', true, {100, 101}, fill)");
    Step();
    EXPECT_THAT(Visible(), ElementsAre(98, 99, 100, 101));
    for (int i = 0; i < 4; ++i)
        DragBy({0, -300});
    EXPECT_THAT(Visible(), ElementsAre(86, 87, 88, 89));
}

TEST_P(ListViews, RowsFollowAChangeOfSize) {
    OpenList();
    // Indices count from 0, and index 77 lies outside the fifty rows, so its value 71 appears
    // nowhere. Row 70 is 200 high, and together with rows 0 and 2 it fills the 400 of the view.
    RunLua("show(range(0, 49), true); view:ReplaceItems({1, 77}, 'tall', true, {70, 71}, fill)");
    Step();
    EXPECT_THAT(Visible(), ElementsAre(0, 70, 2));
    // A call with more indices than values must raise an error and leave the rows as they were,
    // which the repeated check after the next frame confirms.
    EXPECT_NE(LuaError("view:ReplaceItems({0, 2}, 'tall', true, {90}, fill)"), "") << "an index without its value";
    Step();
    EXPECT_THAT(Visible(), ElementsAre(0, 70, 2));
    RunLua(R"(
        assert(view:GetIdxList('tall')[0] == 1)
        view:UpdateItem(0, 80, function(node, data)
            fill(node, data)
            RIVO.ForceSetRenderContainer(node, nil, 400, 120)
        end))");
    // The first row grows from 100 to 120 while its top stays at 200, so its centre is 200 - 60 =
    // 140. Row 70 then reaches down to -120, which puts the centre of row 2 at -170.
    EXPECT_EQ(Shown(Row(80)).y, 140);
    EXPECT_EQ(Shown(Row(2)).y, -170);
}

TEST_P(ListViews, MeasureEachRowOfVaryingSizeAndHandBackItsData) {
    OpenList();
    // Neighbours touch, so their centres are half of both heights apart: (60 + 140) / 2 = 100 and
    // (140 + 100) / 2 = 120. Lua compares tables by identity, so the assert holds only if the
    // callback gets the very table that was passed in, and its index counts from 0.
    RunLua(R"(
        local rows = {{height = 60}, {height = 140}, {height = 100}}
        view:AddItems('row', false, rows, function(node, data, index)
            assert(data == rows[index + 1])
            fill(node, index)
            RIVO.ForceSetRenderContainer(node, nil, 400, data.height)
        end)
        view:UpdateView(true))");
    EXPECT_EQ(Shown(Row(1)).y - Shown(Row(0)).y, -100);
    EXPECT_EQ(Shown(Row(2)).y - Shown(Row(1)).y, -120);
}

TEST_P(ListViews, PreviewAnItemByIndexOrName) {
    OpenList();
    RunLua(R"(
        arrivals = 0
        function arrive() arrivals = arrivals + 1 end
        show(range(0, 99), true)
        view:PreviewIndex(500, true, arrive))");
    // Index 500 is past the end of a hundred rows, so the view stops at the last four.
    EXPECT_THAT(Visible(), ElementsAre(96, 97, 98, 99));
    EXPECT_EQ(RunLua("return arrivals").AsInteger(), HasCamera() ? 0 : 1);

    // Row 40 is far from the rows in view when it is asked for by name. The false asks for a
    // gradual move, so the callback must not have run yet when the call returns, and must have run
    // exactly once when the row is centred.
    RunLua("arrivals = 0; assert(view:PreviewTrans('[40]row', false, arrive) and arrivals == 0)");
    RunFor(2);
    EXPECT_EQ(Shown(Row(40)).y, 0);
    RunLua("assert(arrivals == 1 and not view:PreviewTrans('nobody', true, nil))");
}

TEST_P(ListViews, TakeExtraItemsAfterBeingEmptied) {
    OpenList();
    for (const char* empty : {"show({}, false)", "view:ClearAllItems(); view:PreviewIndex(3, true)"}) {
        // Scrolling to row 90 first matters: a position kept from the long list would leave the
        // four new rows out of view.
        RunLua(fmt::format("show(range(0, 99), true); view:PreviewIndex(90, true); {}", empty));
        EXPECT_THAT(Visible(), IsEmpty());
        RunLua("view:AddExtraItems('row', true, range(0, 3), fill); view:PreviewIndex(0, true)");
        Step(2);
        EXPECT_THAT(Visible(), ElementsAre(0, 1, 2, 3)) << empty;
    }
    RunLua("show(range(0, 99), true); show({7}, true)");
    EXPECT_EQ(m_bar->BarSize(), 1);
}

TEST_P(ListViews, SurviveTheirCallbacks) {
    OpenList();
    // Row 1's callback raises an error, and row 2's replaces the content while the view is still
    // filling it. The view has to finish with the newer rows, 10 to 13, and still accept another
    // update afterwards.
    RunLua(R"(
        view:AddItems('row', true, range(0, 49), function(node, data)
            if data == 1 then error('broken row') end
            if data == 2 then show(range(10, 19), true) end
        end)
        view:AddItems('unknown', true, {1}, fill)
        view:UpdateView(true))");
    Step();
    EXPECT_THAT(Visible(), ElementsAre(10, 11, 12, 13));

    RunLua("view:AddItems('unknown', true, {1}, fill); show(range(0, 9), true)");
    Step();
    EXPECT_THAT(Visible(), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(m_log.Errors(),
                ElementsAre(testing::HasSubstr("broken row"), testing::HasSubstr("ContainsKey:unknown")));
    m_log.Clear();
}

TEST_P(ListViews, TheNewestUpdateWinsOverOneThatWaited) {
    OpenList();
    // Each row asks for the next content; the third request has to wait for the next frame.
    RunLua(R"(
        function chain(node, data)
            fill(node, data)
            if data < 3 then
                view:AddItems('row', true, {data + 1}, chain)
                view:UpdateView(true)
            end
        end
        view:AddItems('row', true, {1}, chain)
        view:UpdateView(true)
        show({9}, true))");
    // The request left waiting is the one for row 3. The update to row 9 was asked for later, so
    // the waiting one must not replace it when its frame comes.
    Step(2);
    EXPECT_THAT(Visible(), ElementsAre(9));
}

TEST_P(ListViews, AChangeThatFailsHoldsBackNoOther) {
    OpenList();
    // The second content's first row asks for a change that fails, and that waits until the next frame's check.
    RunLua(R"(
        function broken() error('broken hash') end
        function second(node, data)
            fill(node, data)
            if data == 20 then view:UpdateItem(0, 5, nil, broken) end
        end
        view:AddItems('row', true, {0}, function(node, data)
            fill(node, data)
            view:AddItems('row', true, range(20, 39), second)
            view:UpdateView(true)
        end)
        view:UpdateView(true))");
    Step();
    EXPECT_THAT(m_log.Errors(), ElementsAre(testing::HasSubstr("broken hash")));
    m_log.Clear();
    Step();
    // Dragging by two rows shows that the list still works after the failed change: the second
    // content, which starts at 20, moves on to 22.
    DragBy({0, 200});
    Step(2);
    EXPECT_THAT(Visible(), ElementsAre(22, 23, 24, 25));
}

// Runs each ListViews test once with a camera and once with a panel as the means of scrolling.
// Where the two behave differently, the tests ask HasCamera() for the expected result.
INSTANTIATE_TEST_SUITE_P(, ListViews, testing::Values(ScrollKind::Camera, ScrollKind::Panel), KindName);

using AnimCurves = GameTest;

TEST_F(AnimCurves, ScriptsCopyThemFromOneNodeToAnother) {
    const Ref<Node> from = Build(R"({"components": [{"type": "AnimCurve", "curve": {"keys": [{"value": 3}]}}]})");
    const Ref<AnimCurve> to = Node::Create("to")->AddComponent<AnimCurve>();
    Lua().SetGlobal("from", from);
    Lua().SetGlobal("to", to);
    RunLua("to.curve = from:GetComponent('AnimCurve').curve");
    EXPECT_EQ(to->curve.Evaluate(0), 3);
}

using ControlsGuide = GameTest;

TEST_F(ControlsGuide, ItsListExampleWorks) {
    const std::string guide = files::Read(KAVO_SOURCE_DIR "/docs/controls.md");
    // Returns the text between an opening fence and the next closing one. The test therefore
    // depends on the guide's wording: its JSON must build a node with a QZListView2, and its Lua
    // must work with the globals list and heroes.
    const auto example = [&](std::string_view fence) { return std::string(Before(After(guide, fence), "```")); };
    const Ref<Node> list = Build(example("```json"));
    Lua().SetGlobal("list", list->GetComponent("QZListView2"));
    RunLua("heroes = {{id = 7, name = 'Ann'}}" + example("```lua"));
    Step();
    EXPECT_EQ(list->GetComponentInChildren<widgets::Label>()->Text(), "Ann");
}

// Boxes go from left to right until one would pass m_right, and Place returns each box's centre,
// with y falling as rows go down. In the grid, two boxes of 50 fill the width of 100, so the third
// starts below 20 plus the gap of 2 and is centred at -32. A box wider than the flow is still
// placed, from the left edge.
TEST(RowFlow, FillsRowsAndNeverRunsOutOfCorners) {
    using Boxes = std::vector<Vector2>;
    const struct {
        const char* m_name;
        Boxes m_sizes;
        Boxes m_centres;
    } cases[] = {
        {"a grid", Boxes(3, {50, 20}), {{25, -10}, {75, -10}, {25, -32}}},
        {"under a shorter box", {{50, 40}, {50, 10}, {50, 10}}, {{25, -20}, {75, -5}, {75, -17}}},
        {"after a taller box", {{50, 10}, {50, 40}, {50, 10}}, {{25, -5}, {75, -20}, {25, -47}}},
        {"after a shorter box that follows a taller one",
         {{30, 40}, {30, 10}, {30, 40}, {30, 10}},
         {{15, -20}, {45, -5}, {75, -20}, {15, -47}}},
        {"too wide", {{200, 20}, {50, 20}, {200, 20}}, {{100, -10}, {25, -32}, {100, -54}}},
        {"taller than 10,000 units", {{100, 9000}, {100, 9000}, {100, 10}}, {{50, -4500}, {50, -13502}, {50, -18009}}},
    };
    for (const auto& [name, sizes, centres] : cases) {
        // A flow remembers the corners left by the boxes before, so each case needs a new one.
        RowFlow flow({.m_right = 100});
        for (size_t i = 0; i < sizes.size(); ++i)
            EXPECT_EQ(flow.Place(sizes[i], {0, 2}), centres[i]) << name << ", box " << i;
    }

    // Under a box that is shorter than the one before it, but reaches below its row's first box, no corner is left
    // for the list's next row; a window's flow leaves one.
    const Boxes taller_shorter_taller = {{30, 40}, {40, 10}, {20, 30}, {30, 40}};
    RowFlow list({.m_right = 100});
    RowFlow window({.m_right = 100, .m_corner_under_taller = true});
    for (size_t i = 0; i + 1 < taller_shorter_taller.size(); ++i) {
        list.Place(taller_shorter_taller[i], {});
        window.Place(taller_shorter_taller[i], {});
    }
    // The first three boxes end at x 30, 70 and 90, so the fourth, 30 wide, needs another row. The
    // list puts it below the first box, with its top at -40; the window puts it at x 30, with its
    // top at -30.
    EXPECT_EQ(list.Place(taller_shorter_taller.back(), {}), Vector2(15, -60));
    EXPECT_EQ(window.Place(taller_shorter_taller.back(), {}), Vector2(45, -50));

    // Backward, the flow grows to the left and upwards from the origin, so the first box is
    // centred at (-25, 10). The second does not fit beside it and goes above, from 20 to 40.
    RowFlow backward({.m_right = 100, .m_backward = true});
    EXPECT_EQ(backward.Place({50, 20}, {}), Vector2(-25, 10));
    EXPECT_EQ(backward.Place({200, 20}, {}), Vector2(-100, 30));
}

}  // namespace
}  // namespace kavo::test
