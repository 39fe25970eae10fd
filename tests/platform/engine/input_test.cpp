/*
 * Tests how injected touches, keys and text reach `Input` over successive frames, and how the
 * immediate GUI reacts to them. Events queued together are spread out so that a press and its
 * release fall in different frames. `Overlay` draws its controls in `OnGui` and keeps their
 * results in its own fields, which the GUI tests read after `Drag` has injected a gesture and
 * stepped.
 */
#include "platform/engine/input/input.h"

#include "platform/engine/device.h"
#include "platform/engine/gui/gui.h"
#include "support/engine_test.h"

namespace kavo::engine {
namespace {

using Touches = test::EngineTest;

TEST_F(Touches, AGestureInjectedAtOnceStillShowsEachPhase) {
    Inject::TouchDown({1, 1});
    Inject::TouchMove({2, 1});
    Inject::TouchUp({5, 1});
    Inject::TouchDown({9, 9});
    std::vector<std::string> seen;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        const Touch touch = Input::Touches().front();
        seen.push_back(fmt::format("{} {}{}{}", EnumName(touch.m_phase), touch.m_delta.x,
                                   Input::GetMouseButtonDown(0) ? " down" : "",
                                   Input::GetMouseButtonUp(0) ? " up" : ""));
    }
    // The move to x = 2 and the release at x = 5 merge into one `Moved` of 5 - 1 = 4. The second
    // press waits until the first touch has shown `Ended`.
    EXPECT_THAT(seen, testing::ElementsAre("Began 0 down", "Moved 4", "Ended 0 up", "Began 0 down", "Stationary 0"));
}

TEST_F(Touches, AQuickKeyIsDownForOneFrame) {
    Inject::Text("é");
    Inject::KeyDown(Key::Backspace);
    Inject::KeyUp(Key::Backspace);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Backspace) && Input::GetKey(Key::Backspace));
    EXPECT_EQ(Input::TypedText(), "é\b");
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Backspace) && !Input::GetKey(Key::Backspace));
    EXPECT_EQ(Input::TypedText(), "");
}

struct Overlay : Component {
    void OnGui() override {
        m_clicks += Gui::Button({0, 0, 50, 20}, "save");
        m_on = Gui::Toggle({0, 20, 50, 20}, m_on, "on");
        m_text = Gui::TextField({0, 40, 50, 20}, m_text);
        m_window = Gui::Window(m_window, "panel", [this] {
            m_scroll =
                Gui::LayoutScrollView(m_scroll, {100, 50}, [] { Gui::LayoutLabel("1\n2\n3", {.m_font_size = 40}); });
            // The scroll view comes first and takes a drag that starts in it. This rectangle is
            // larger than the window, so a drag from elsewhere in the window moves it.
            Gui::DragWindow({0, 0, 1000, 1000});
        });
    }

    int m_clicks = 0;
    bool m_on = false;
    std::string m_text;
    Rect m_window{100, 100, 100, 100};
    Vector2 m_scroll{0};
};

class ImmediateGui : public test::EngineTest {
protected:
    static void Drag(Vector2 from, Vector2 to) {
        // GUI y runs down from the top and touch y up from the bottom, hence the flip. Both events
        // are queued at once, and four steps leave a frame for each phase.
        Inject::TouchDown({from.x, static_cast<float>(Screen::Height()) - from.y});
        Inject::TouchUp({to.x, static_cast<float>(Screen::Height()) - to.y});
        Step(4);
    }

    Ref<Overlay> m_overlay = Node::Create("overlay")->AddComponent<Overlay>();
};

TEST_F(ImmediateGui, AControlNeedsBothThePressAndTheRelease) {
    Drag({5, 5}, {5, 25});
    EXPECT_FALSE(m_overlay->m_clicks || m_overlay->m_on);
    Drag({5, 5}, {6, 6});
    Drag({5, 25}, {5, 25});
    EXPECT_EQ(m_overlay->m_clicks, 1);
    EXPECT_TRUE(m_overlay->m_on);
}

TEST_F(ImmediateGui, ATextFieldTakesTypingWhileItHasTheFocus) {
    Drag({5, 45}, {5, 45});
    // The backspace removes the whole multi-byte character, not its last byte, which leaves "ab".
    Inject::Text("a城\bb");
    Step();
    Drag({300, 5}, {300, 5});
    Inject::Text("c");
    Step();
    EXPECT_EQ(m_overlay->m_text, "ab");
}

TEST_F(ImmediateGui, ADragScrollsTheViewOrElseMovesTheWindow) {
    Drag({150, 160}, {150, 0});
    // The finger travels 160 but the scroll is held at 74, and the window does not take up the
    // rest.
    EXPECT_EQ(m_overlay->m_scroll.y, 74);
    EXPECT_EQ(m_overlay->m_window.y, 100);
    EXPECT_THAT(Gui::Commands(), testing::Not(testing::Contains(testing::Field(&Gui::Command::m_text, "1"))));
    Drag({150, 110}, {170, 140});
    EXPECT_EQ(m_overlay->m_window, (Rect{120, 130, 100, 100}));
}

}  // namespace
}  // namespace kavo::engine
