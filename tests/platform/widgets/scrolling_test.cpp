/*
 * Plays the same touch and wheel input against two ways to scroll a column of boxes: a camera that
 * moves over still rows, and a clipped panel whose node moves with its rows. The constructor
 * builds the view that the parameter names and leaves its scrolling component in m_dragger, and
 * Scrolled() turns either node's position into one measure, so each test holds for both. A test at
 * the end covers the spring that moves a panel.
 */
#include "platform/engine/clock.h"
#include "platform/engine/input/input.h"
#include "platform/widgets/draggable_camera.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/spring.h"
#include "widgets_test.h"

namespace kavo::widgets {
namespace {

enum class Kind { Camera, Panel };

/// A column of 20 rows of 100 units, the first at the top of a view that is 400 high.
class Scrolling : public WidgetsTest, public testing::WithParamInterface<Kind> {
protected:
    // 20 rows of 100 are 2000 long and the view shows 400, so the content can move up by 1600.
    static constexpr float kEnd = 1600;

    Scrolling() {
        const Ref<Node> content = GetParam() == Kind::Camera ? MakeCameraView() : MakePanelView();
        for (int32_t i = 0; i < 20; ++i) {
            const Ref<Node> row = m_rows.emplace_back(AddBox(content, {0, 150 - 100 * i})->GetNode());
            if (GetParam() == Kind::Camera)
                row->AddComponent<DragCamera>()->m_draggable_camera = m_dragger.As<DraggableCamera>();
            else
                row->AddComponent<DragScrollView>();
        }
    }

    Ref<Node> MakeCameraView() {
        const Ref<Node> region = Node::Create("region", m_root);
        // Set before the rows exist, because each box copies the layer of its parent when it is
        // made; the camera below sees layer 5 alone.
        region->SetLayer(5);
        region->SetLocalPosition({3000, 0, 0});
        const auto camera = AddCamera(region, 5);
        // The view's share of the height, about 0.3, sizes both the camera and its viewport, so a
        // unit stays two pixels here too.
        camera->m_orthographic_size = 400.0f / 1334;
        camera->m_rect = {0, 0.5f - camera->m_orthographic_size / 2, 1, camera->m_orthographic_size};
        const auto draggable = camera->GetNode()->AddComponent<DraggableCamera>();
        draggable->m_scale = {0, 1};
        draggable->m_bounds_root = region;
        m_dragger = draggable;
        return region;
    }

    Ref<Node> MakePanelView() {
        const Ref<Node> node = AddClipPanel(m_root, 300, 400)->GetNode();
        m_dragger = node->AddComponent<ScrollView>();
        return node;
    }

    /// How far the content has moved up, and sideways.
    Vector2 Scrolled() const {
        // To show lower rows the camera goes down while the panel's node goes up: -300 and 300
        // both read as 300.
        return m_dragger->GetNode()->LocalPosition() * (GetParam() == Kind::Camera ? -1.f : 1.f);
    }

    Ref<Dragger> m_dragger;
    std::vector<Ref<Node>> m_rows;
};

INSTANTIATE_TEST_SUITE_P(Views, Scrolling, testing::Values(Kind::Camera, Kind::Panel),
                         [](const auto& kind) { return kind.param == Kind::Camera ? "Camera" : "Panel"; });

TEST_P(Scrolling, FollowsTheFingerAlongItsAxis) {
    test::Drag(Pixel(0, -150), Pixel(40, 150));
    RunFor(1);
    EXPECT_NEAR(Scrolled().y, 300, 0.1);
    EXPECT_EQ(Scrolled().x, 0);
    // Row 3 began at 150 - 300 = -150 and has moved up by 300. Row 2 is now at 250, past the
    // view's top edge at 200, and must not be hit.
    EXPECT_EQ(EventCamera::Raycast(Pixel(0, 150))->m_node, m_rows[3]);
    EXPECT_FALSE(EventCamera::Raycast(Pixel(0, 250)));
    EXPECT_TRUE(m_dragger->IsDragStarted());
    EXPECT_FALSE(m_dragger->IsDragging());
}

TEST_P(Scrolling, AnOverPullIsAnnouncedAndSpringsBack) {
    float pulled = 0;
    m_dragger->m_on_press += [&](bool) {
        const auto camera = m_dragger.As<DraggableCamera>();
        pulled = camera ? camera->CameraOffset().y : -Scrolled().y;
    };
    test::Drag(Pixel(0, 100), Pixel(0, 20));
    EXPECT_NEAR(pulled, 80, 0.1);
    Step(2);
    EXPECT_THAT(Scrolled().y, testing::AllOf(testing::Gt(-70), testing::Lt(-20)));
    RunFor(1);
    EXPECT_NEAR(Scrolled().y, 0, 0.01);
}

TEST_P(Scrolling, AFlickGlidesUntilAPressOrTheEnd) {
    test::Flick(Pixel(0, -100), Pixel(0, 100));
    RunFor(0.2);
    test::TouchDown(Pixel(0, 10));
    const float caught = Scrolled().y;
    EXPECT_GT(caught, 300);
    EXPECT_FALSE(m_dragger->IsDragStarted());
    RunFor(0.5);
    test::TouchUp();
    RunFor(0.5);
    EXPECT_EQ(Scrolled().y, caught);

    test::Flick(Pixel(0, -190), Pixel(0, 600), 2);
    RunFor(3);
    EXPECT_NEAR(Scrolled().y, kEnd, 0.01);
}

TEST_P(Scrolling, WithoutADragEffectItNeitherGlidesNorLeavesItsBounds) {
    m_dragger->m_drag_effect = DragEffect::None;
    test::TouchDown(Pixel(0, 100));
    test::TouchMoveTo(Pixel(0, 0), 2);
    EXPECT_NEAR(Scrolled().y, 0, 0.01);
    test::TouchMoveTo(Pixel(0, 100), 2);
    test::TouchUp();
    RunFor(1);
    // The 100 units that the bound blocked are not owed back: the way up counts from where the
    // finger turned.
    EXPECT_NEAR(Scrolled().y, 100, 0.1);
}

TEST_P(Scrolling, ARowThatIsHiddenUnderTheFingerLetsGo) {
    test::TouchDown(Pixel(0, 50));
    test::TouchMoveTo(Pixel(0, -50), 2);
    m_rows[1]->SetActive(false);
    RunFor(1);
    EXPECT_NEAR(Scrolled().y, 0, 0.01);
}

TEST_P(Scrolling, TheWheelScrolls) {
    engine::Inject::TouchMove(Pixel(0, 10));
    engine::Inject::Wheel(-1);
    RunFor(2);
    EXPECT_NEAR(Scrolled().y, 100, 5);
}

using Springs = WidgetsTest;

TEST_F(Springs, OnePerNodeClosesTheGapInUnscaledTimeAndFinishesOnce) {
    engine::Time::SetTimeScale(0);
    const auto panel = AddClipPanel(m_root, 100, 100);
    const Ref<Node> node = panel->GetNode();
    int32_t finished = 0;
    const auto spring = SpringPanel::Begin(node, {0, 100, 0});
    spring->m_on_finished = [&] { finished += 10; };
    Step(3);
    // Each frame closes a share of the gap that is left, so the result depends on the time and not
    // on the number of frames: 0.06 seconds would give 100 * (1 - e^-0.78), about 54.
    EXPECT_NEAR(node->LocalPosition().y, 100 * (1 - std::exp(-13 * 3 * engine::Time::UnscaledDeltaTime())), 0.01);
    spring->SetEnabled(false);
    RunFor(1);

    // Begin on the same node gives back the disabled spring and drops its old callback, or
    // finished would be 11 and not 1.
    EXPECT_EQ(SpringPanel::Begin(node, {0, 200, 0}), spring);
    spring->m_on_finished += [&] { ++finished; };
    RunFor(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(node->LocalPosition().y, 200);
    EXPECT_NEAR(panel->ClipOffset().y, -200, 0.001);
}

}  // namespace
}  // namespace kavo::widgets
