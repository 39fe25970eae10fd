/*
 * Describes windows as nested boxes in JSON, lays them out through RIVO.UpdateView or RenderUtil,
 * and compares the resulting positions and sizes with values worked out by hand. Positions are
 * relative to the parent, with y pointing up, and for boxes without a pivot they mean the centre:
 * in a parent 400 high the top edge is at y = 200, and a child 100 high placed there sits at 150.
 * Flowing children fill rows from the top left, while Aim and the Extend types are placed apart
 * from that flow. Some tests keep the tree that RenderUtil returns and update it again after a
 * change.
 */
#include <fmt/format.h>

#include "facade_test.h"
#include "platform/widgets/widget.h"
#include "ui/facade/layout/render_util.h"

namespace kavo::test {
namespace {

/// A node with a container of that size and further fields.
std::string Box(std::string_view name, Vector2 size, std::string_view fields = {},
                std::initializer_list<std::string> children = {}, std::string_view components = {}) {
    // Doubled braces are fmt's escape for single ones. The extra fields go inside the container
    // component and the extra components after it, so each brings its own comma, and only when it
    // isn't empty; a stray comma would break the JSON.
    return fmt::format(
        R"({{"name": "{}", "components": [{{"type": "RenderContainer", "m_size": [{}, {}]{}{}}}{}{}], "children": [{}]}})",
        name, size.x, size.y, fields.empty() ? "" : ",", fields, components.empty() ? "" : ",", components,
        fmt::join(children, ","));
}

constexpr std::string_view kSprite = R"({"type": "SpriteWidget"})";
constexpr std::string_view kAutoSized = R"("m_auto_width": true, "m_auto_height": true)";

// LayOut suits windows that should settle in one pass. Tests that must change something before the
// first layout, or want to hold the tree, call Open themselves.
class Layout : public FacadeTest {
protected:
    /// Also checks that a second pass moves and resizes nothing.
    void LayOut(const std::string& json) {
        Open(json);
        RunLua("RIVO.UpdateView(ui)");
        // Compares whole snapshots, so a box that drifts by its margin on every pass fails here
        // even if the test never asks for its position.
        const std::vector<Vector4> first = Snapshot();
        RunLua("RIVO.UpdateView(ui)");
        EXPECT_EQ(Snapshot(), first);
    }

    std::vector<Vector4> Snapshot() const {
        std::vector<Vector4> boxes;
        // Inactive boxes are not searched. Each entry holds the local x and y followed by the
        // width and height.
        for (const auto box : m_ui->GetComponentsInChildren<RenderContainer>())
            boxes.emplace_back(Vector2(box->GetNode()->LocalPosition()), box->m_size);
        return boxes;
    }

    Vector2 Position(std::string_view path) const { return m_ui->Find(path)->LocalPosition(); }
    Vector2 Size(std::string_view path = {}) const { return Get<RenderContainer>(path)->m_size; }
};

TEST_F(Layout, AFlowWrapsFillsGapsAndConvertsPivots) {
    // The left edge is at -125 and the top at 200. "a" and "b" use 200 of the 250 width, so
    // "under_b" doesn't fit beside them and goes into the space below "b": its top is 200 - 40 =
    // 160 and its centre 130.
    LayOut(Box("box", {250, 400}, "",
               {Box("a", {100, 100}), Box("b", {100, 40}, R"("m_pivot": "TopLeft")"), Box("under_b", {100, 60}),
                Box("next_row", {300, 20}, R"("m_margin": [5, 10])")}));
    EXPECT_EQ(Position("a"), Vector2(-75, 150));
    // With a TopLeft pivot the position is the corner itself: x = -125 + 100, y = 200.
    EXPECT_EQ(Position("b"), Vector2(-25, 200));
    EXPECT_EQ(Position("under_b"), Vector2(25, 130));
    // Wider than the box, it still gets a row of its own: x = -125 + 5 + 150 = 30, y = 100 - 10 -
    // 10 = 80.
    EXPECT_EQ(Position("next_row"), Vector2(30, 80));
}

TEST_F(Layout, TheRowAfterATallerChildStartsBelowIt) {
    LayOut(Box("box", {200, 400}, "", {Box("short", {100, 50}), Box("tall", {100, 100}), Box("next", {100, 20})}));
    // The new row begins below "tall", at 200 - 100 = 100, although there is still room under
    // "short".
    EXPECT_EQ(Position("next"), Vector2(-50, 90));
}

TEST_F(Layout, TheRowAfterATallerShorterTallerRunStartsAtTheLeftEdge) {
    LayOut(Box("box", {300, 400}, "",
               {Box("a", {100, 100}), Box("b", {100, 50}), Box("c", {100, 100}), Box("next", {100, 20})}));
    // The row starts at x = -150 + 50 and not in the gap under "b", which would give x = 0.
    EXPECT_EQ(Position("next"), Vector2(-100, 90));
}

TEST_F(Layout, AVeryLongColumnKeepsWrapping) {
    LayOut(Box("box", {100, 100}, "", {Box("a", {100, 9000}), Box("b", {100, 9000}), Box("c", {100, 100})}));
    // The parent's height doesn't limit the flow: 50 - 9000 - 9000 - 50 = -18000.
    EXPECT_EQ(Position("c"), Vector2(0, -18000));
}

TEST_F(Layout, AnAutoSizedBoxFitsItsContentWithOrWithoutMargins) {
    LayOut(Box("box", {0, 0}, kAutoSized,
               {Box("a", {100, 40}, R"("m_margin": [10, 6])"), Box("measured", {0, 0}, kAutoSized, {}, kSprite),
                Box("badge", {10, 10}, R"("m_layout_type": "Aim", "m_align": "BottomRight", "m_margin": [1, 2])")}));
    // The width is 10 + 100 for "a" plus 100 for "measured", which takes its size from its sprite.
    // The badge is of type Aim and adds nothing.
    EXPECT_EQ(Size(), Vector2(210, 100));
    EXPECT_EQ(Position("a"), Vector2(-45, 24));
    // The bottom right corner is at (105, -50). Half the badge's size and its margin both point
    // inwards: x = 105 - 5 - 1, y = -50 + 5 + 2.
    EXPECT_EQ(Position("badge"), Vector2(99, -43));

    RunLua(R"(
        RIVO.SetActive(false, ui, 'measured')
        local box = ui:GetComponent('RenderContainer')
        box.m_is_size_ingore_margin, box.m_auto_width, box.m_size = true, false, Vector2(200, 0)
        box:ForceRefresh())");
    // The width is now fixed at 200. The height is the 40 of "a" alone, as its margin no longer
    // counts and "measured" is hidden.
    EXPECT_EQ(Size(), Vector2(200, 40));
    // Each of the two measurements lifts the content by its top margin.
    EXPECT_EQ(Position("a"), Vector2(-40, 6));
}

TEST_F(Layout, AnAutoSizedBoxWithNothingToShowIsEmpty) {
    // Opened without a layout, so that the first pass already finds its only child hidden and has
    // to replace the 50 by 50 given here.
    Open(Box("box", {50, 50}, kAutoSized, {Box("a", {100, 40})}));
    RunLua("RIVO.SetActive(false, ui, 'a') RIVO.UpdateView(ui)");
    EXPECT_EQ(Size(), Vector2(0));
}

TEST_F(Layout, APageGivesItsBodyWhatHeadAndFootLeave) {
    const std::string page =
        Box("shop_page", {720, 1000}, "",
            {Box("head", {720, 120}, R"("m_id": "head")"),
             Box("body", {720, 10}, R"("m_id": "body")",
                 {Box("back", {0, 0}, R"("m_layout_type": "BodyExtend", "m_border": [0, 0, 30, 10])", {}, kSprite),
                  Box("list", {0, 0},
                      R"("m_layout_type": "ScrollViewExtend", "m_border": [0, 0, -40, 0], "m_pivot": "Top")"),
                  Box("row", {720, 100}),
                  Box("close", {40, 40}, R"("m_layout_type": "Aim", "m_align": "BottomCenter", "m_margin": [5, 8])")}),
             Box("foot", {720, 80}, R"("m_id": "foot", "m_layout_type": "Aim", "m_align": "BottomCenter")")});
    // The body's own height of 10 is a mere placeholder: it receives 1000 - 120 - 80 = 800.
    LayOut(R"({"name": "Shop_uiwindow", "children": [)" + page + "]}");

    EXPECT_EQ(Position("shop_page/head"), Vector2(0, 440));
    // The body's top is at 500 - 120 = 380, so its centre is at 380 - 400 = -20.
    EXPECT_EQ(Position("shop_page/body"), Vector2(0, -20));
    EXPECT_EQ(Size("shop_page/body"), Vector2(720, 800));
    EXPECT_EQ(Position("shop_page/foot"), Vector2(0, -460));
    // The border is ordered left, right, top, bottom. 30 above and 10 below make 800 + 40 = 840
    // and move the centre up by (30 - 10) / 2 = 10.
    EXPECT_EQ(Position("shop_page/body/back"), Vector2(0, 10));
    EXPECT_EQ(Get<widgets::Widget>("shop_page/body/back")->LocalSize(), Vector2(720, 840));
    // A negative border shrinks the box, here by 40 at the top. The position is the centre, 400 -
    // 40 - 380 = -20, even with a Top pivot.
    EXPECT_EQ(Position("shop_page/body/list"), Vector2(0, -20));
    EXPECT_EQ(Size("shop_page/body/list"), Vector2(720, 760));
    // The first flowing child starts at the body's top, 400 - 50 = 350, so "back" and "list" take
    // no room in the flow.
    EXPECT_EQ(Position("shop_page/body/row"), Vector2(0, 350));
    EXPECT_EQ(Position("shop_page/body/close"), Vector2(5, -372));
}

TEST_F(Layout, APopUpIsFramedAroundItsSpacedContent) {
    // Spacings are looked up by the ids of two neighbours and replace the upper margin of the
    // second, even when the spacing is 0.
    AddResource("UI/Config/block_spacing_config.json", R"({"title-text": 24, "text-buttons": 0})");
    const std::string pop_up =
        Box("ask_pop_page", {0, 0}, "",
            {Box("frame", {0, 0}, R"("m_layout_type": "Extend", "m_border": [10, 30, 60, 20])", {}, kSprite),
             Box("inner", {0, 0}, R"("m_layout_type": "Extend", "m_border": [4, 4, 2, 6])", {}, kSprite),
             Box("content", {200, 0}, R"("m_auto_height": true)",
                 {Box("title", {200, 30}, R"("m_id": "title")"), R"({"name": "hint", "active": false, "components": [
                     {"type": "RenderContainer", "m_id": "hint", "m_size": [200, 99]}]})",
                  Box("text", {200, 26}, R"("m_id": "text", "m_margin": [0, 10])"),
                  Box("buttons", {200, 20}, R"("m_id": "buttons", "m_margin": [0, 10])"),
                  Box("close", {20, 20}, R"("m_layout_type": "Aim", "m_align": "TopRight", "m_margin": [2, 3])")})});
    LayOut(R"({"name": "Ask_uiwindow", "children": [)" + pop_up + "]}");

    // 30 + 24 + 26 + 0 + 20 = 100. The hidden "hint" adds no height and doesn't come between
    // "title" and "text" when their spacing is looked up.
    EXPECT_EQ(Size("ask_pop_page/content"), Vector2(200, 100));
    // The text's top is at 50 - 30 - 24 = -4, and half its height brings it to -17.
    EXPECT_EQ(Position("ask_pop_page/content/text"), Vector2(0, -17));
    EXPECT_EQ(Position("ask_pop_page/content/close"), Vector2(88, 37));
    // The page takes the size of its frame: 200 + 10 + 30 by 100 + 60 + 20.
    EXPECT_EQ(Size("ask_pop_page"), Vector2(240, 180));
    EXPECT_EQ(Get<widgets::Widget>("ask_pop_page/frame")->LocalSize(), Vector2(240, 180));
    // The uneven border shifts the content inside the page: x = -120 + 10 + 100 = -10, y = 90 - 60
    // - 50 = -20.
    EXPECT_EQ(Position("ask_pop_page/content"), Vector2(-10, -20));
    EXPECT_EQ(Position("ask_pop_page/inner"), Vector2(-10, -18));
}

TEST_F(Layout, AFrameWithNothingToFrameKeepsItsSize) {
    LayOut(Box("box", {0, 0}, "",
               {Box("frame", {100, 50}, R"("m_layout_type": "Extend", "m_border": [10, 10, 20, 20])")}));
    // With no content to surround, the border isn't added either; otherwise the frame would be 120
    // by 90.
    EXPECT_EQ(Size("frame"), Vector2(100, 50));
    EXPECT_EQ(Size(), Vector2(100, 50));
}

TEST_F(Layout, ASpacingThatIsNoNumberLeavesTheMarginAlone) {
    AddResource("UI/Config/block_spacing_config.json", R"({"a-b": "24", "b-c": null, "c-d": 7})");
    LayOut(Box("box", {100, 400}, "",
               {Box("a", {100, 10}, R"("m_id": "a")"), Box("b", {100, 10}, R"("m_id": "b", "m_margin": [0, 5])"),
                Box("c", {100, 10}, R"("m_id": "c", "m_margin": [0, 5])"), Box("d", {100, 10}, R"("m_id": "d")")}));
    // The string "24" and the null are passed over, so "b" and "c" keep their margin of 5: 190 - 5
    // - 5 = 180, then 175 - 5 - 5 = 165. The number 7 does apply to "d": 160 - 7 - 5 = 148.
    EXPECT_EQ(Position("b").y, 180);
    EXPECT_EQ(Position("c").y, 165);
    EXPECT_EQ(Position("d").y, 148);
}

TEST_F(Layout, AKeptTreePlacesOnlyWhatChanged) {
    Open(Box("box", {100, 300}, "", {Box("a", {100, 100}), Box("b", {100, 100}), Box("c", {100, 100})}));
    const auto tree = RenderUtil::LayOut(m_ui, false);
    // Updates the same tree after every change, so each expectation below builds on the state left
    // by the one before.
    const auto c_after = [&](std::string_view change) {
        RunLua(change);
        RenderUtil::UpdateUI(*tree, false);
        return Position("c").y;
    };
    // Moving a node by hand doesn't mark its container as changed, so the update leaves it at 7.
    EXPECT_EQ(c_after("RIVO.SetTransPos(0, 7, 0, ui, 'c')"), 7);
    // Asking for the size of "a" is enough to have the column placed again, which takes "c" back
    // to 150 - 200 - 50 = -100.
    EXPECT_EQ(c_after("RIVO.GetRenderContainerSize(ui, 'a')"), -100);
    EXPECT_EQ(c_after("RIVO.SetActive(false, ui, 'a')"), 0);
    // "b" is first now and 40 high, so "c" is centred at 150 - 40 - 50 = 60.
    EXPECT_EQ(c_after("RIVO.ForceSetRenderContainer(ui, 'b', 100, 40)"), 60);
    EXPECT_EQ(c_after("RIVO.DestroySelf(ui:Find('b'))"), 100);
}

TEST_F(Layout, ALaidOutTreeHoldsEveryBoxAndLeavesItsBoxesClean) {
    // Written out by hand because Box has no way to make a node inactive.
    const std::string hidden = R"({"name": "hidden", "active": false, "components": [{"type": "RenderContainer"}],
                                   "children": [)" +
                               Box("deep", {10, 10}, "", {Box("deeper", {5, 5})}) + "]}";
    Open(Box("box", {100, 300}, "",
             {Box("a", {100, 100}, "", {Box("a1", {50, 50}), Box("a2", {50, 50})}), hidden,
              Box("leaf", {100, 20}, R"("m_is_child_ignore": true)", {Box("ignored", {1, 1})})}));
    const auto tree = RenderUtil::LayOut(m_ui, true);
    EXPECT_EQ(tree->Print(), RenderUtil::GenerateRenderTree(m_ui)->Print());
    // A box outside the tree keeps the flag that enabling it set.
    for (const auto box : m_ui->GetComponentsInChildren<RenderContainer>(Search::WithInactive))
        EXPECT_EQ(box->m_is_dirty, box->Name() == "ignored") << box->Name();
    // The hidden box takes no room: 150 - 100 - 10 = 40.
    EXPECT_EQ(Position("leaf"), Vector2(0, 40));
}

TEST_F(Layout, AScrollViewsViewportIsFittedToItsBox) {
    LayOut(Box(
        "box", {400, 400}, "",
        {Box(
            "view", {300, 100}, "",
            {R"({"name": "top_left"})", R"({"name": "bottom_right"})", R"({"name": "objects_panel"})",
             R"({"name": "view_camera", "components": [{"type": "Camera"}, {"type": "DraggableCamera"},
                         {"type": "BoxCollider"},
                         {"type": "QZViewport", "topLeft": "../top_left", "bottomRight": "../bottom_right"}]})"},
            R"({"type": "QZScrollView", "m_camera_trans": "view_camera", "m_objects_panel_trans": "objects_panel"})")}));
    // These are positions in the scene, not relative to "view", whose centre lies at (-50, 150).
    // Its 300 by 100 box therefore spans x from -200 to 100 and y from 200 down to 100.
    EXPECT_EQ(Vector2(m_ui->Find("view/top_left")->Position()), Vector2(-200, 200));
    EXPECT_EQ(Vector2(m_ui->Find("view/bottom_right")->Position()), Vector2(100, 100));
}

TEST_F(Layout, ABrokenWindowIsReported) {
    Open(R"({"name": "window", "children": [)" + Box("loose", {1, 1}, "", {Box("head", {1, 1})}) + "]}");
    EXPECT_NE(LuaError("RIVO.UpdateView(ui)"), "");
    EXPECT_TRUE(m_log.Contains("[Error]: Check Your Trans RenderContainer!"));

    // Under this name the box is accepted as a page, so a tree comes back, holding that one box,
    // and a different error is logged.
    m_ui->Child(0)->SetName("half_page");
    EXPECT_EQ(RenderUtil::GenerateRenderTree(m_ui)->Print(), "half_page\n");
    EXPECT_TRUE(m_log.Contains("[Error]: Check Your UI Window!"));
}

}  // namespace
}  // namespace kavo::test
