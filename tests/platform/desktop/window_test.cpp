/*
 * Opens a real window on a virtual display and checks that clicks, keys, resizing, closing, the
 * wheel and sound get through. Tests act from outside with xdotool or push SDL events themselves.
 * Neither takes effect until PollEvents runs, so PlayUntil polls before each look at its condition
 * while the engine runs.
 */
#include <SDL.h>

#include "desktop_test.h"
#include "platform/engine/application.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/input/input.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "support/sounds.h"
#include "support/virtual_display.h"

/// The D-Bus library, which SDL opens on X11, never frees one of its buffers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}

namespace kavo::desktop {
namespace {

class Window : public DesktopTest {
protected:
    // m_display is a member and so is started before this body; the window needs it. The audio
    // variables have to be set before Open, since SDL reads them when it starts its audio.
    Window() {
        // The mixer's output goes to a file in place of a device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (m_data / "sound").c_str(), 1);
        Open(Presenter::Mode::Window);
    }
    // The presenter belongs to the base class and would outlive m_display, so it is closed here
    // while its display still exists.
    ~Window() override { m_presenter.reset(); }

    bool PlayUntil(const std::function<bool()>& done) {
        return RunUntil([&] {
            m_presenter->PollEvents();
            return done();
        });
    }

    // A failed assertion leaves only this function; the test itself goes on.
    static void Xdotool(const std::string& commands) { ASSERT_TRUE(test::Xdotool(commands)); }

    test::VirtualDisplay m_display{m_data / "display"};
};

TEST_F(Window, ARealClickPressesAButtonAndRealKeysReachAField) {
    const auto button = Build(R"({"position": [-100, 100, 0], "components": [{"type": "Button"},
        {"type": "BoxCollider", "size": [50, 50, 0]}]})",
                              m_ui)
                            ->GetComponent<widgets::Button>();
    const auto field = Build(R"({"components": [{"type": "Label"}, {"type": "InputField"},
        {"type": "BoxCollider", "size": [50, 50, 0]}]})",
                             m_ui)
                           ->GetComponent<widgets::InputField>();
    int clicks = 0;
    button->m_on_click = [&] { ++clicks; };
    Step();

    // The window counts y from the top: the button at (-100, 100) from the middle is at 200 - 100
    // and 200 - 100 there.
    Xdotool("mousemove --window %1 100 100 click 1");
    ASSERT_TRUE(PlayUntil([&] { return clicks == 1; }));

    Xdotool("windowfocus --sync %1 mousemove --window %1 200 200 click 1");
    ASSERT_TRUE(PlayUntil([&] { return field->IsSelected(); }));
    // Keys go to the window with the focus, which the command above has waited for. The x is
    // deleted again, which leaves aB.
    ASSERT_EQ(std::system("xdotool key a x BackSpace B"), 0);
    EXPECT_TRUE(PlayUntil([&] { return field->GetValue() == "aB"; })) << field->GetValue();

    Xdotool("windowsize %1 300 500");
    EXPECT_TRUE(PlayUntil([] { return engine::Screen::CurrentResolution() == engine::Resolution{300, 500}; }));
}

// Without a window manager nobody else would send these.
TEST_F(Window, MinimisingPausesAndClosingQuits) {
    const auto send = [this](SDL_Event event) {
        SDL_PushEvent(&event);
        m_presenter->PollEvents();
    };
    // Takes away what opening the window has queued, so that only the pushed events decide the
    // states checked below.
    m_presenter->PollEvents();
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(engine::Application::IsPaused());
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(engine::Application::IsPaused());
    send({.type = SDL_QUIT});
    EXPECT_TRUE(engine::Application::IsQuitting());
}

// The mouse has one finger, so a step of the wheel over the scene pinches with two others about the pointer: apart for
// a step away from the player and together for one towards him. Over a control it only scrolls.
TEST_F(Window, AStepOfTheWheelOverTheScenePinchesAboutThePointer) {
    using engine::TouchPhase;
    struct Frame {
        TouchPhase m_phase;
        float m_gap;
        Vector2 m_centre;
    };
    const auto wheel = [this](const std::string& where, int button) {
        Xdotool("mousemove --window %1 " + where);
        for (int i = 0; i < 5; ++i) {
            m_presenter->PollEvents();
            Step();
        }
        // X reports the wheel as buttons, 4 for a step up and 5 for a step down.
        Xdotool(fmt::format("click {}", button));
        std::vector<Frame> frames;
        float notches = 0;
        const bool done = PlayUntil([&] {
            notches += engine::Input::Wheel();
            const auto& touches = engine::Input::Touches();
            // Finger 0 is the mouse's own, so this keeps the frames of the pinch alone.
            if (touches.size() == 2 && touches[0].m_finger != 0 && touches[1].m_finger != 0 &&
                touches[0].m_phase == touches[1].m_phase)
                frames.push_back({touches[0].m_phase, glm::distance(touches[0].m_position, touches[1].m_position),
                                  (touches[0].m_position + touches[1].m_position) / 2.0f});
            EXPECT_LE(touches.size(), 2u);
            // Waiting for the touches to go lets the frame with Ended be recorded first.
            return notches != 0 && engine::Input::Touches().empty();
        });
        EXPECT_TRUE(done);
        return std::pair(notches, frames);
    };
    // The window's pixel (200, 200) is the screen's point (200.5, 199.5), counted from the bottom.
    const Vector2 pointer{200.5f, 199.5f};
    // Button, wheel steps and the gap in each of the three phases: the fingers begin 40 apart and
    // end 90 apart, or the reverse.
    const std::vector<std::tuple<int, float, std::vector<float>>> steps{{4, 1, {40, 90, 90}}, {5, -1, {90, 40, 40}}};
    for (const auto& [button, notches, gaps] : steps) {
        SCOPED_TRACE(button);
        const auto [seen, frames] = wheel("200 200", button);
        EXPECT_EQ(seen, notches);
        ASSERT_EQ(frames.size(), 3u);
        const std::vector<TouchPhase> phases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i].m_phase, phases[i]) << i;
            EXPECT_NEAR(frames[i].m_gap, gaps[i], 1e-3f) << i;
            EXPECT_NEAR(glm::distance(frames[i].m_centre, pointer), 0, 1e-3f) << i;
        }
    }

    const auto button = Build(R"({"position": [-100, 100, 0], "components": [{"type": "Button"},
        {"type": "BoxCollider", "size": [50, 50, 0]}]})",
                              m_ui)
                            ->GetComponent<widgets::Button>();
    int clicks = 0;
    button->m_on_click = [&] { ++clicks; };
    const auto [seen, frames] = wheel("100 100", 4);
    EXPECT_EQ(seen, 1);
    EXPECT_THAT(frames, testing::IsEmpty()) << "no pinch over a control";
    EXPECT_EQ(clicks, 0);
}

TEST_F(Window, AnAudioSourceIsHeard) {
    AddResource("beep.wav", test::WavFile(0.2));
    Build(R"({"components": [{"type": "AudioListener"}, {"type": "AudioSource", "clip": "beep", "loop": true}]})");
    // The disk driver writes the mixed samples as they are, and silence is taken to be zero bytes,
    // so one other byte means sound. The file may not exist yet, which counts as empty.
    EXPECT_TRUE(PlayUntil(
        [this] { return files::TryRead(m_data / "sound").value_or("").find_first_not_of('\0') != Bytes::npos; }));
}

}  // namespace
}  // namespace kavo::desktop
