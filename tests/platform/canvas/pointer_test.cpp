/*
 * Checks how touches become pointer events and which node receives them. A Recorder takes the
 * kinds of event in its mask and writes them into a string; a kind that the touched node doesn't
 * take goes up to an ancestor that does. Touches count when a frame runs, so each one needs its
 * own step. Targets are 100 by 100, which makes the one in the middle reach from 350 to 450
 * across.
 */
#include "platform/canvas/pointer.h"

#include "canvases.h"
#include "platform/canvas/button.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/image.h"
#include "platform/engine/input/input.h"
#include "support/touches.h"

namespace kavo::canvas {
namespace {

using engine::Inject::TouchDown;
using engine::Inject::TouchMove;
using engine::Inject::TouchUp;

/// Writes down the events of the kinds it takes.
struct Recorder final : engine::Component, PointerHandler {
    void OnPointerEnter(const PointerEvent&) override { m_events += "enter "; }
    void OnPointerExit(const PointerEvent&) override { m_events += "exit "; }
    void OnPointerDown(const PointerEvent& event) override {
        m_events += "down ";
        // Keeps a copy, because the test reads the event long after this call is over.
        m_down = event;
    }
    void OnPointerUp(const PointerEvent&) override { m_events += "up "; }
    void OnPointerClick(const PointerEvent& event) override {
        m_events += "click ";
        m_click = event;
    }
    void OnBeginDrag(const PointerEvent&) override { m_events += "begin "; }
    void OnDrag(const PointerEvent& event) override { m_events += fmt::format("drag{} ", event.m_delta.x); }
    void OnEndDrag(const PointerEvent&) override { m_events += "end "; }
    void OnSelect() override { m_events += "select "; }
    void OnDeselect() override { m_events += "deselect "; }
    uint32_t HandledEvents() const override { return m_kinds; }

    uint32_t m_kinds = kAllPointerEvents;
    std::string m_events;
    PointerEvent m_down;
    PointerEvent m_click;
};

class Pointers : public Canvases {
protected:
    /// A recorder with an image of 100 by 100 in the middle of the screen.
    Ref<Recorder> AddTarget(Ref<Node> parent = {}, uint32_t kinds = kAllPointerEvents) const {
        const auto recorder = Add<Recorder>(parent);
        recorder->GetNode()->AddComponent<Image>();
        recorder->m_kinds = kinds;
        return recorder;
    }

    // Runs a frame after the touch, so that two touches in a row aren't handled in the same one.
    static void Run(const std::function<void()>& inject) {
        inject();
        Step();
    }
};

TEST_F(Pointers, EveryEventArrivesInOrderWithThePressCamera) {
    const auto target = AddTarget();
    test::TouchDown({400, 300});
    // Five pixels are too few to begin a drag. The next move begins it, and its delta counts from
    // the last position and not from the press: 430 - 405 = 25.
    test::TouchMoveTo({405, 300});
    test::TouchMoveTo({430, 300});
    test::TouchUp();
    EXPECT_EQ(target->m_events, "enter select down begin drag25 up click end exit ");
    EXPECT_EQ(target->m_down.m_press_camera, m_canvas->m_camera);
    EXPECT_EQ(target->m_down.m_pressed, target->GetNode());
    EXPECT_EQ(target->m_click.m_press_position, Vector2(400, 300));
    EXPECT_EQ(target->m_click.m_position, Vector2(430, 300));
    // The click arrives in spite of the drag because the same node takes both. In the next test
    // the drag belongs to another node, and the click is lost.
    EXPECT_TRUE(target->m_click.m_dragging);
    EXPECT_EQ(SelectedObject(), target->GetNode());
}

// The button takes presses and its parent, the list, takes drags. A move of 10 is still a click. A
// move of 40 ends over the button, but the drag has gone to the list, so there is no click. A
// press on the list at 300 gives the button nothing, even when released over it. The last case
// moves straight down, so the x delta is 0.
TEST_F(Pointers, AClickNeedsTheReleaseOverThePressedNodeAndNoDragElsewhere) {
    const auto list = AddTarget({}, kDragging);
    list->GetComponent<RectTransform>()->SetSizeDelta({400, 100});
    const auto button = AddTarget(list->GetNode(), kPress);
    struct Case {
        Vector2 m_from;
        Vector2 m_to;
        std::string m_button;
        std::string m_list;
    };
    for (const auto& [from, to, button_events, list_events] : {
             Case{{400, 300}, {400, 300}, "down up click ", ""},
             Case{{400, 300}, {410, 300}, "down up click ", ""},
             Case{{400, 300}, {440, 300}, "down up ", "begin drag40 end "},
             Case{{300, 300}, {400, 300}, "", "begin drag100 end "},
             Case{{400, 300}, {400, 200}, "down up ", "begin drag0 end "},
         }) {
        button->m_events = list->m_events = "";
        test::TouchDown(from);
        test::TouchMoveTo(to);
        test::TouchUp();
        EXPECT_EQ(button->m_events, button_events) << from.x << " to " << to.x << ", " << to.y;
        EXPECT_EQ(list->m_events, list_events) << from.x << " to " << to.x << ", " << to.y;
    }
}

TEST_F(Pointers, TwoFingersPressAndClickTwoButtonsAtOnce) {
    const auto left = Add<Button>();
    left->GetNode()->AddComponent<Image>();
    left->GetComponent<RectTransform>()->SetAnchoredPosition({-200, 0});
    const auto right = Add<Button>();
    right->GetNode()->AddComponent<Image>();
    right->GetComponent<RectTransform>()->SetAnchoredPosition({200, 0});
    std::string clicks;
    left->m_on_click += [&] { clicks += "left "; };
    right->m_on_click += [&] { clicks += "right "; };

    Run([] { TouchDown({200, 300}, 0); });
    // The second finger has its own id and goes down while the first is still held. Each id keeps
    // its own pressed node, so the order of the releases decides the order of the clicks.
    Run([] { TouchDown({600, 300}, 1); });
    EXPECT_TRUE(IsPointerOverUI(0));
    EXPECT_TRUE(IsPointerOverUI(1));
    Run([] { TouchUp({600, 300}, 1); });
    Run([] { TouchUp({200, 300}, 0); });
    EXPECT_EQ(clicks, "right left ");

    right->m_interactable = false;
    test::Tap({600, 300});
    EXPECT_EQ(clicks, "right left ");
}

TEST_F(Pointers, ThePointerIsOverUIOnlyOnAGraphicThatTakesPointers) {
    const auto image = Add<Image>();
    const auto over = [](Vector2 position) {
        // Moves the pointer without a press, since being over a graphic must not depend on one.
        engine::Inject::TouchMove(position);
        Step();
        return IsPointerOverUI();
    };
    EXPECT_TRUE(over({400, 300}));
    EXPECT_FALSE(over({100, 100}));
    image->m_raycast_target = false;
    EXPECT_FALSE(over({400, 300}));
}

TEST_F(Pointers, APressSelectsTheNearestSelectableAndAPressElsewhereDeselects) {
    // The mask holds selection alone, so the events of press and click don't appear in the string.
    const auto field = AddTarget({}, kSelection);
    test::Tap({400, 300});
    EXPECT_EQ(SelectedObject(), field->GetNode());
    test::Tap({100, 100});
    EXPECT_EQ(SelectedObject(), nullptr);
    EXPECT_EQ(field->m_events, "select deselect ");
}

TEST_F(Pointers, TheEventSystemsInputModuleSwitchesPointersOffAndARestartLetsGo) {
    const auto target = AddTarget({}, kPress | kSelection);
    const Ref<Node> system = Node::Create("EventSystem");
    const auto events = system->AddComponent<EventSystem>();
    const auto module = system->AddComponent<StandaloneInputModule>();
    module->SetEnabled(false);
    test::Tap({400, 300});
    EXPECT_EQ(target->m_events, "");

    module->SetEnabled(true);
    test::TouchDown({400, 300});
    // Switching the system off and on during a press ends it: the target gets its "up" and loses
    // the selection, but gets no click. The real release that follows finds nothing pressed and
    // adds no second "up".
    events->SetEnabled(false);
    events->SetEnabled(true);
    test::TouchUp();
    EXPECT_EQ(target->m_events, "select down up deselect ");
    EXPECT_EQ(SelectedObject(), nullptr);
}

TEST_F(Pointers, ANodeFlattenedByAZeroScaleTakesNoPointer) {
    const auto holder = Add<RectTransform>();
    const auto target = AddTarget(holder->GetNode(), kPress);
    struct Case {
        Vector3 m_scale;
        Vector3 m_parent_scale;
        bool m_hit;
    };
    // A scale of 0 in x or y leaves no area to hit, whether it is set on the node itself or on its
    // parent. Depth doesn't matter for a flat graphic, so a z of 0 still lets the tap through to
    // the target.
    for (const auto& [scale, parent_scale, hit] : {
             Case{{0, 1, 1}, {1, 1, 1}, false},
             Case{{1, 0, 1}, {1, 1, 1}, false},
             Case{{1, 1, 1}, {0, 0, 0}, false},
             Case{{1.1f, 1.1f, 0}, {1, 1, 1}, true},
         }) {
        target->m_events = "";
        target->GetNode()->SetLocalScale(scale);
        holder->GetNode()->SetLocalScale(parent_scale);
        test::Tap({400, 300});
        EXPECT_EQ(!target->m_events.empty(), hit) << scale.x << ", " << scale.y << " in " << parent_scale.x;
    }
}

}  // namespace
}  // namespace kavo::canvas
