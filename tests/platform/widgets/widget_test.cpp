/*
 * Checks widgets from layout to drawing: the root's scale, bounds, pivots and visibility first,
 * then the quads a sprite builds, and last the draw list that collects them. Many expected values
 * follow from the fixture's scene, with boxes of 100 by 100 and a 32 by 16 sprite in a 64 by 64
 * texture. The Drawing fixture fills one list again and again, so that its tests can see what a
 * change does to order, calls and version.
 */
#include <fmt/format.h>

#include "platform/widgets/activation.h"
#include "platform/widgets/draw_list.h"
#include "platform/widgets/label.h"
#include "widgets_test.h"

namespace kavo::widgets {
namespace {

using Widgets = WidgetsTest;

TEST_F(Widgets, TheRootFitsTheDesignOnTallAndWideScreens) {
    const Ref<Root> root = Root::Of(m_root);
    engine::Screen::SetResolution(1000, 2400);
    root->UpdateScale();
    // The design is 750 units wide, so 1000 pixels across give 2400 * 750 / 1000 = 1800 units of
    // height.
    EXPECT_EQ(root->ActiveHeight(), 1800);
    EXPECT_FLOAT_EQ(m_root->LocalScale().x, 2.0f / 1800);

    engine::Screen::SetResolution(1600, 900);
    Step();
    EXPECT_EQ(root->ActiveHeight(), 1334);
    EXPECT_FLOAT_EQ(m_root->LocalScale().x, 2.0f / 1334);
}

TEST_F(Widgets, BoundsCoverOnlyActiveEnabledWidgets) {
    const Ref<Node> group = Node::Create("group", m_root);
    EXPECT_EQ(RelativeBounds(group).size, Vector3(0));

    AddBox(group)->SetRawPivot(Pivot::TopLeft);
    // The first box spans 0 to 100 across and -100 to 0 in height; this one spans -200 to 0 and
    // -50 to 50. Together they give the rectangle below.
    AddBox(group, {-100, 0})->GetNode()->SetLocalScale({2, 1, 1});
    AddBox(group, {0, 500})->GetNode()->SetActive(false);
    AddBox(group, {900, 0})->SetEnabled(false);
    EXPECT_EQ(FlatRect(RelativeBounds(group)), Rect::FromMinMax({-200, -100}, {100, 50}));
    EXPECT_EQ(RelativeBounds(group, Search::WithInactive).Max().y, 550);
    EXPECT_NEAR(AbsoluteBounds(group).size.x, 300.0f * 2 / 1334, 1e-6);

    // A window that opens from scale zero is laid out before it grows.
    group->SetLocalScale(Vector3(0));
    // A scale of zero cannot be inverted, so the bounds must not come from going back out of world
    // space.
    EXPECT_EQ(RelativeBounds(group).size, Vector3(300, 150, 0));
}

TEST_F(Widgets, ChangingThePivotKeepsTheBoxInPlace) {
    const auto box = AddBox(m_root, {10, 20});
    box->GetNode()->SetLocalScale({2, 2, 1});
    const auto before = box->WorldCorners();
    box->SetPivot(Pivot::TopRight);
    EXPECT_EQ(box->GetNode()->LocalPosition(), Vector3(110, 120, 0));
    EXPECT_TRUE(Approximately(box->WorldCorners()[0], before[0]));
}

TEST_F(Widgets, ShowingReachesDescendantsAndHidingDoesNot) {
    const Ref<Node> window = Node::Create("window", m_root);
    const Ref<Node> leaf = Node::Create("leaf", Node::Create("middle", window));
    SetActive(window, false);
    EXPECT_TRUE(leaf->ActiveSelf());
    leaf->SetActive(false);
    SetActive(window, true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
}

TEST(ConstrainRect, PutsSmallRectanglesInsideAndMakesLargeOnesCover) {
    const Rect area{0, 0, 100, 100};
    EXPECT_EQ(ConstrainRect({20, 20, 10, 10}, area), Vector2(0));
    EXPECT_EQ(ConstrainRect({-5, 95, 10, 10}, area), Vector2(5, -5));
    EXPECT_EQ(ConstrainRect({-50, -50, 300, 300}, area), Vector2(0));
    // The left edge must go from 10 to 0 and the top from 70 to 100, so that the large rectangle
    // covers the area.
    EXPECT_EQ(ConstrainRect({10, -230, 300, 300}, area), Vector2(-10, 30));
}

// Half the cross product of the diagonals is a quad's signed area, so one with its corners in
// reverse order would subtract. A box of 100 has diagonals (100, -100) and (100, 100): 20000 / 2 =
// 10000.
float Area(const Geometry& geometry) {
    float area = 0;
    for (const Quad& quad : geometry.Quads())
        area += glm::cross(quad[3].m_position - quad[1].m_position, quad[2].m_position - quad[0].m_position).z / 2;
    return area;
}

TEST_F(Widgets, FillsCoverTheirShareOfTheBox) {
    const auto box = AddBox(m_root);
    box->SetDrawType(DrawType::Filled);
    for (const EnumMember& direction : EnumMembers<FillDirection>()) {
        box->SetFillDirection(static_cast<FillDirection>(direction.m_value));
        for (const float amount : {0.0f, 0.5f, 1.0f}) {
            box->SetFillAmount(amount);
            box->SetFillInverted(!box->IsFillInverted());
            EXPECT_NEAR(Area(box->GetGeometry()), 10'000 * amount, 1) << direction.m_name;
        }
    }

    // Equal areas would not show on which side the fill lies, so a quarter is checked in both
    // senses.
    box->SetFillAmount(0.25f);
    box->SetFillInverted(false);
    EXPECT_GT(box->GetGeometry().Quads()[0][2].m_position.x, 0);
    box->SetFillInverted(true);
    EXPECT_LT(box->GetGeometry().Quads()[0][2].m_position.x, 0);
}

TEST_F(Widgets, SlicingKeepsTheCornersAndTilingCutsTheLastTiles) {
    const auto box = AddBox(m_root);
    box->SetDrawType(DrawType::Sliced);
    ASSERT_EQ(box->GetGeometry().Quads().size(), 9u);
    const Vertex inner = box->GetGeometry().Quads()[0][2];
    // The box begins at -50 and the border is 4. The sprite fills the top 16 rows of the texture,
    // so in v, which counts from below, its lower border ends at 48 + 4 = 52.
    EXPECT_EQ(inner.m_position, Vector3(-46, -46, 0));
    EXPECT_EQ(inner.m_uv, Vector2(4, 52) / 64.0f);

    box->SetDrawType(DrawType::Tiled);
    // 100 / 32 and 100 / 16 round up to 4 columns and 7 rows; the last tile keeps 4 by 4 of the
    // sprite.
    ASSERT_EQ(box->GetGeometry().Quads().size(), 4u * 7);
    EXPECT_FLOAT_EQ(Area(box->GetGeometry()), 10'000);
    EXPECT_EQ(box->GetGeometry().Quads().back()[2].m_uv, Vector2(4, 52) / 64.0f);
}

class Drawing : public WidgetsTest {
protected:
    void Draw() {
        m_list.Begin();
        AddWidgets(m_list, m_camera->m_culling_mask);
        m_list.End();
    }

    /// The x of each quad's left edge, in UI units.
    std::vector<int32_t> Lefts() {
        Draw();
        std::vector<int32_t> lefts;
        for (const Quad& quad : m_list.Quads())
            lefts.push_back(RoundToInt(m_root->InverseTransformPoint(quad[0].m_position).x));
        return lefts;
    }

    DrawList m_list;
};

TEST_F(Drawing, OrdersByPanelAndThenByWidgetAndFollowsNewParents) {
    const auto front = Add<Panel>(m_root);
    const Ref<Node> back = Node::Create("back", m_root);
    front->SetDepth(1);
    // The box at 51 has its left edge at 1, and so on: the numbers that Lefts gives name the
    // boxes.
    const auto mover = AddBox(front->GetNode(), {51, 0}, -5);
    AddBox(back, {52, 0}, 9);
    AddBox(back, {53, 0}, 2);
    AddBox(back, {54, 0})->GetNode()->SetLayer(7);
    // The panel's depth counts before the widget's, so the box at -5 is last. The one on layer 7
    // is missing, as the camera's mask leaves it out.
    EXPECT_THAT(Lefts(), testing::ElementsAre(3, 2, 1));

    back->AddComponent<Panel>()->SetSortingOrder(1);
    EXPECT_THAT(Lefts(), testing::ElementsAre(1, 3, 2));
    mover->SetDepth(5);
    mover->GetNode()->SetParent(back);
    EXPECT_THAT(Lefts(), testing::ElementsAre(3, 1, 2));
    engine::DestroyNow(mover);
    EXPECT_THAT(Lefts(), testing::ElementsAre(3, 2));
}

TEST_F(Drawing, NestedPanelsMultiplyAlphaAndIntersectClips) {
    const auto outer = AddClipPanel(m_root, 200, 200);
    const auto inner = AddClipPanel(outer->GetNode(), 200, 200);
    inner->SetClipOffset({150, 0});
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    AddBox(inner->GetNode())->SetAlpha(0.5f);
    Draw();

    EXPECT_EQ(m_list.Quads()[0][0].m_color.a, 0.125f);
    const Rect clip = m_list.Calls()[0].m_state.m_clip.value();
    // The outer clip spans -100 to 100 and the inner 50 to 250, which leaves 50 to 100. The list
    // holds world units, hence the division.
    EXPECT_NEAR(clip.x / m_root->LocalScale().x, 50, 0.01);
    EXPECT_NEAR(clip.width / m_root->LocalScale().x, 50, 0.01);
}

TEST_F(Drawing, StillWidgetsAreBatchedAndNotBuiltAgain) {
    Ref<SpriteWidget> box;
    for (int32_t i = 0; i < 20; ++i)
        box = AddBox(m_root, {i, 0});
    const auto label = Add<Label>(m_root);
    label->SetText("still");
    Draw();
    EXPECT_EQ(m_list.Calls().size(), 2u);

    const uint32_t version = m_list.Version();
    const uint64_t builds = Geometry::BuildCount();
    Step();
    Draw();
    EXPECT_EQ(m_list.Version(), version);

    box->SetAlpha(0.5f);
    box->GetNode()->SetLocalPosition({5, 5, 0});
    Draw();
    EXPECT_NE(m_list.Version(), version);
    EXPECT_EQ(Geometry::BuildCount(), builds);

    m_atlas->SetSprites({});
    Draw();
    EXPECT_EQ(m_list.Quads().size(), 5u);
}

TEST_F(Drawing, ASpriteThatTheAtlasLacksIsReportedOnceByName) {
    const Ref<SpriteWidget> box = AddBox(m_root);
    box->SetSpriteName("lost");
    for (int i = 0; i < 3; ++i) {
        // The new alpha makes the list look at the box again, so a single report is not owed to an
        // idle widget.
        box->SetAlpha(0.5f + static_cast<float>(i) / 10);
        Draw();
    }
    EXPECT_EQ(m_log.Count(fmt::format(R"(The atlas {} has no sprite "lost")", m_atlas->Name())), 1);
}

}  // namespace
}  // namespace kavo::widgets
