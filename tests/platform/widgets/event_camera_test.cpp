/*
 * Taps and drags on overlapping boxes and checks which node the event camera chooses and which
 * pointer events it sends. Most tests go through Clicked, which listens on all colliders below the
 * root and returns the node that was hit. Recorder serves where the order of events matters. The
 * choice depends on camera, panel depth, widget depth and distance, in that order, and the tests
 * vary one after the other.
 */
#include "platform/engine/input/input.h"
#include "platform/widgets/button.h"
#include "widgets_test.h"

namespace kavo::widgets {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each pointer event down as a word, in order of arrival.
struct Recorder final : engine::Component, PointerHandler {
    void OnPress(bool pressed) override { m_events.emplace_back(pressed ? "press" : "release"); }
    void OnClick() override { m_events.emplace_back("click"); }
    void OnDragStart() override { m_events.emplace_back("start"); }
    void OnDrag(Vector2 delta) override { m_events.push_back(fmt::format("drag {}", delta.x)); }
    void OnDragEnd() override { m_events.emplace_back("end"); }
    void OnDragOver(Ref<Node>) override { m_events.emplace_back("over"); }
    void OnDragOut(Ref<Node>) override { m_events.emplace_back("out"); }

    // Empties the list as it returns it, so each check sees only the events since the one before.
    std::vector<std::string> Take() { return std::exchange(m_events, {}); }

    std::vector<std::string> m_events;
};

class Touches : public WidgetsTest {
protected:
    /// Taps there and gives the node that heard the click.
    Ref<Node> Clicked(float x, float y) {
        // Stays empty when no collider hears the click, which is how a miss is recognised.
        Ref<Node> clicked;
        for (const auto collider : m_root->GetComponentsInChildren<engine::Collider>())
            EventListener::Get(collider->GetNode())->m_on_click = [&clicked](Ref<Node> node) { clicked = node; };
        test::Tap(Pixel(x, y));
        return clicked;
    }
};

TEST_F(Touches, TheFrontWidgetOfTheFrontPanelTakesATap) {
    const auto back = Add<Panel>(m_root);
    const auto front = Add<Panel>(m_root);
    front->SetDepth(1);
    const auto high = AddBox(back->GetNode(), {0, 0}, 9);
    // Much nearer to the camera but of lower depth than the other box: depth is compared before
    // distance.
    AddBox(back->GetNode(), {0, 0}, 1)->GetNode()->SetLocalPosition({0, 0, -50});
    const auto on_front = AddBox(front->GetNode(), {60, 0}, 0);
    // The front panel's box spans 10 to 110, so at -20 only the back panel is hit. At 30 that box
    // wins with depth 0 against 9, because panel depth counts first.
    EXPECT_EQ(Clicked(-20, 0), high->GetNode());
    EXPECT_EQ(Clicked(30, 0), on_front->GetNode());
    EXPECT_TRUE(EventCamera::IsOverUI());

    const auto nearer = AddBox(back->GetNode(), {0, 0}, 9);
    // Equal in panel and depth to the box that won before, so now the distance decides.
    nearer->GetNode()->SetLocalPosition({0, 0, -10});
    EXPECT_EQ(Clicked(-20, 0), nearer->GetNode());
    EXPECT_FALSE(Clicked(300, 0));
    // The answer follows the latest touch, which hit nothing.
    EXPECT_FALSE(EventCamera::IsOverUI());
}

TEST_F(Touches, ADeeperCameraWinsOnlyInsideItsViewportAndWhileItAccepts) {
    const auto below = AddBox(m_root, {0, 0}, 100);
    const Ref<Node> far = Node::Create("far", m_root);
    far->SetLayer(5);
    far->SetLocalPosition({3000, 0, 0});
    const auto camera = AddCamera(far, 5);
    // The upper half of the screen. Half the height with half the orthographic size keeps this
    // camera's scale equal to the main one's.
    camera->m_rect = {0, 0.5f, 1, 0.5f};
    camera->m_orthographic_size = 0.5f;
    const auto above = AddBox(far, {40, -333});

    // The far box covers x from -10 to 90. The second tap below falls outside the viewport; the
    // third is inside it but beside the box, so it passes on to the next camera.
    EXPECT_EQ(Clicked(20, 20), above->GetNode());
    EXPECT_EQ(EventCamera::CurrentCamera(), camera);
    EXPECT_EQ(Clicked(20, -20), below->GetNode());
    EXPECT_EQ(Clicked(-30, 20), below->GetNode());

    m_camera->m_depth = 9;
    // A changed depth takes effect only once the cameras are sorted again.
    EventCamera::SortByDepth();
    EXPECT_EQ(Clicked(20, 20), below->GetNode());
    m_camera->GetComponent<EventCamera>()->m_accepts_events = false;
    EXPECT_EQ(Clicked(20, 20), above->GetNode());
    // The main camera already refuses events, and with an empty mask this one finds no receiver
    // either.
    camera->GetComponent<EventCamera>()->m_receiver_mask = 0;
    EXPECT_FALSE(Clicked(20, 20));
}

TEST_F(Touches, AClippedAwayWidgetTakesNone) {
    const auto behind = AddBox(m_root, {0, 100}, -1);
    const auto clip = AddClipPanel(m_root, 200, 200);
    // The clip area ends at y = 100 and the box spans 50 to 150, with a panel of its own in
    // between. A clip must therefore also act on nested panels: 90 hits the box, 110 goes to the
    // one behind.
    const auto box = AddBox(Add<Panel>(clip->GetNode())->GetNode(), {0, 100});
    EXPECT_EQ(Clicked(0, 90), box->GetNode());
    EXPECT_EQ(Clicked(0, 110), behind->GetNode());
    // Bounds are not clipped; they reach the full top edge of the box.
    EXPECT_EQ(RelativeBounds(clip->GetNode()).Max().y, 150);
}

TEST_F(Touches, AWidgetFlattenedByAZeroScaleLetsTheTapThrough) {
    const auto behind = AddBox(m_root, {0, 0}, -1);
    const auto holder = Add<Panel>(m_root);
    const auto box = AddBox(holder->GetNode());
    struct Case {
        Vector3 m_scale;
        Vector3 m_holder_scale;
        bool m_hit;
    };
    // A zero in x or y, the node's own or its parent's, leaves no area to hit. A zero in z alone
    // changes nothing about a flat widget, so the last case still takes the tap.
    for (const auto& [scale, holder_scale, hit] : {
             Case{{0, 1, 1}, {1, 1, 1}, false},
             Case{{1, 0, 1}, {1, 1, 1}, false},
             Case{{1, 1, 1}, {0, 0, 0}, false},
             Case{{1.1f, 1.1f, 0}, {1, 1, 1}, true},
         }) {
        box->GetNode()->SetLocalScale(scale);
        holder->GetNode()->SetLocalScale(holder_scale);
        EXPECT_EQ(Clicked(0, 0), hit ? box->GetNode() : behind->GetNode()) << scale.x << ", " << scale.y;
    }
}

TEST_F(Touches, ThePressedNodeKeepsTheDragAndOnlyAShortOneClicks) {
    const auto first = AddBox(m_root)->GetNode()->AddComponent<Recorder>();
    const auto second = AddBox(m_root, {200, 0})->GetNode()->AddComponent<Recorder>();
    const auto parent = m_root->AddComponent<Recorder>();
    // Disabled on purpose: a disabled handler still receives its events.
    first->SetEnabled(false);

    test::Flick(Pixel(0, 0), Pixel(5, 0), 1);
    EXPECT_THAT(first->Take(), ElementsAre("press", "start", "drag 10", "end", "release", "click"));
    test::Flick(Pixel(0, 0), Pixel(200, 0), 1);
    // The long drag ends on the second box, yet drag, end and release stay with the first and no
    // click follows. The box under the finger hears only "over", and the parent hears nothing at
    // any time.
    EXPECT_THAT(first->Take(), ElementsAre("press", "start", "out", "drag 400", "end", "release"));
    EXPECT_THAT(second->Take(), ElementsAre("over"));

    test::TouchDown(Pixel(0, 0));
    // A cancelled touch releases the node without clicking it.
    engine::Inject::TouchCancel();
    Step();
    EXPECT_THAT(first->Take(), ElementsAre("press", "release"));
    EXPECT_THAT(parent->Take(), IsEmpty());
}

TEST_F(Touches, ANodeMayDestroyItselfWhenPressed) {
    const Ref<Node> node = AddBox(m_root)->GetNode();
    EventListener::Get(node)->m_on_press = [](Ref<Node> self, bool) { engine::DestroyNow(self); };
    // A second handler on the same node, which the press has destroyed by the time the remaining
    // events of the flick are due.
    node->AddComponent<Recorder>();
    test::Flick(Pixel(0, 0), Pixel(30, 0));
    EXPECT_FALSE(node);
    EXPECT_FALSE(EventCamera::SelectedObject());
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(Touches, AButtonTintsWhilePressedAndBlocksClicksWhileDisabled) {
    const auto box = AddBox(m_root);
    const auto button = box->GetNode()->AddComponent<Button>();
    const Color normal{1, 0, 0, 0.5f};
    box->SetColor(normal);
    test::TouchDown(Pixel(0, 0));
    // Only the hue changes; the widget keeps its own alpha of 0.5.
    EXPECT_EQ(box->GetColor(), button->m_pressed.WithAlpha(0.5f));
    test::TouchUp();
    EXPECT_EQ(box->GetColor(), normal);

    button->SetEnabled(false);
    // The disabled button also keeps the click from the listener on the same node.
    EXPECT_FALSE(Clicked(0, 0));
    button->SetEnabled(true);
    EXPECT_EQ(Clicked(0, 0), box->GetNode());
}

}  // namespace
}  // namespace kavo::widgets
