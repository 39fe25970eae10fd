/*
 * Checks how a scroll view starts, drags, jumps to rows, shows its bar and calls back, once with a
 * camera and once with a panel. The fixture fills the view with 1000 units of rows, of which 400
 * fit, so 600 are hidden. The tests then drive the view by touches or by the script's `view`, and
 * read the result from where a row shows.
 */
#include "platform/widgets/widget.h"
#include "ui/controls/scroll_test.h"

namespace kavo::test {
namespace {

class ScrollViews : public ScrollTest {
protected:
    /// Ten rows of 100, "row0" to "row9".
    ScrollViews() {
        // The first row is added outside the loop so that commas stand only between rows, as JSON
        // allows no trailing one.
        std::string rows = RowTemplate("row0");
        for (int i = 1; i < 10; ++i)
            rows += "," + RowTemplate(fmt::format("row{}", i));
        Open("QZScrollView", rows);
        RunLua("view:UpdateView(true)");
        Step();
    }

    // Gives the height of a row's centre above the middle of the view: a row of 100 that touches
    // the top edge shows at 200 - 50 = 150.
    float RowY(int row) const { return Shown(m_panel->Child(row)).y; }
};

TEST_P(ScrollViews, StartAtTheTopAndFollowADragOnTheirContent) {
    EXPECT_EQ(RowY(0), 150);
    DragBy({0, 300});
    EXPECT_EQ(RowY(3), 150);

    RunLua("view:Draggable(false)");
    DragBy({0, 100});
    EXPECT_EQ(RowY(3), 150);
}

TEST_P(ScrollViews, TheBarShowsTheHiddenShareAndFadesAtRest) {
    // A previewed row is centred as far as the ends allow. The centre of row 3 lies 350 below the
    // top of the content, so the view scrolls 350 - 200 = 150 of the hidden 600, which is 0.25.
    // Rows 0 and 9 stop at the ends. The bar's size is 400 / 1000.
    for (const auto& [row, value] : {std::pair(0, 0.0f), std::pair(3, 0.25f), std::pair(9, 1.0f)}) {
        RunLua(fmt::format("view:PreviewTrans('row{}', true, nil)", row));
        EXPECT_NEAR(m_bar->GetValue(), value, 0.001) << row;
        EXPECT_NEAR(m_bar->BarSize(), 0.4, 0.001) << row;
    }
    RunFor(0.9);
    EXPECT_EQ(m_bar->m_background->Alpha(), 1);
    RunFor(1.3);
    EXPECT_EQ(m_bar->m_background->Alpha(), 0);
}

TEST_P(ScrollViews, MoveToNamedNodes) {
    RunLua(R"(
        arrivals = 0
        function arrive() arrivals = arrivals + 1 end
        assert(not view:PreviewTrans('nobody', false, arrive))
        assert(view:PreviewTrans('row5', false, arrive) and arrivals == 0))");
    EXPECT_EQ(RowY(0), 150);
    RunFor(1.5);
    EXPECT_EQ(RowY(5), 0);

    // With row 5 in the middle, row 4 shows at 100 and is wholly in view, so its callback runs at
    // once. Row 8 would show at -300 and is brought just inside the lower edge, at -150.
    RunLua(R"(
        assert(arrivals == 1)
        assert(view:ConstrainTrans('row4', false, arrive) and arrivals == 2, 'it is in view already')
        assert(view:ConstrainTrans('row8', true, arrive) and arrivals == 2))");
    EXPECT_EQ(RowY(8), -150);
}

TEST_P(ScrollViews, TellOfPullsPastTheirEnds) {
    PutClickZoneInFront();
    RunLua(R"(
        heard = ''
        view:SetDragTopCallback(function() heard = heard .. 'top ' end, 50)
        view:SetDragCallback(nil, nil, function() heard = heard .. 'refresh ' end, 50))");
    // The pull of 40 stays under the limit of 50, and the one of 80 passes it at the top. The
    // first 340 only scrolls; the second would reach 680 of 600, which is 80 past the lower end.
    // The wait after a pull lets the view come to rest.
    for (const float pull : {-40.0f, -80.0f, 340.0f, 340.0f}) {
        DragBy({0, pull});
        RunFor(1);
    }
    // A panel reports no pull.
    EXPECT_EQ(RunLua("return heard").AsText(), HasCamera() ? "top refresh " : "");
    EXPECT_EQ(RowY(9), -150);
}

TEST_P(ScrollViews, ReportSidewaysSwipesOnlyWhenHorizontal) {
    // The callbacks are registered before and after the switch to horizontal. The single letter
    // expected shows that the swipe of 60 is reported once, and the swipe of 20, below the limit
    // of 30, not at all.
    RunLua(R"(
        heard = ''
        function listen()
            view:SetLeftOrRightDragCallBack(function() heard = heard .. 'L' end, function() heard = heard .. 'R' end, 30)
        end
        listen()
        view:SetDirect(ScrollDirction.Horizontal)
        listen())");
    PutClickZoneInFront();
    for (const float swipe : {-20.0f, -60.0f})
        DragBy({swipe, 0});
    // The camera moves against the finger, the panel with it.
    EXPECT_EQ(RunLua("return heard").AsText(), HasCamera() ? "R" : "L");
}

INSTANTIATE_TEST_SUITE_P(, ScrollViews, testing::Values(ScrollKind::Camera, ScrollKind::Panel), KindName);

}  // namespace
}  // namespace kavo::test
