#include <SDL.h>

#include "desktop_test.h"
#include "platform/engine/application.h"
#include "platform/engine/audio/audio_source.h"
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
    Window() {
        // The mixer's output goes to a file in place of a device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (m_data / "sound").c_str(), 1);
        Open(Presenter::Mode::Window);
    }
    ~Window() override { m_presenter.reset(); }

    bool PlayUntil(const std::function<bool()>& done) {
        return RunUntil([&] {
            m_presenter->PollEvents();
            return done();
        });
    }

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

    Xdotool("mousemove --window %1 100 100 click 1");
    ASSERT_TRUE(PlayUntil([&] { return clicks == 1; }));

    Xdotool("windowfocus --sync %1 mousemove --window %1 200 200 click 1");
    ASSERT_TRUE(PlayUntil([&] { return field->IsSelected(); }));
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
    m_presenter->PollEvents();
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(engine::Application::IsPaused());
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(engine::Application::IsPaused());
    send({.type = SDL_QUIT});
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST_F(Window, AnAudioSourceIsHeard) {
    AddResource("beep.wav", test::WavFile(0.2));
    Build(R"({"components": [{"type": "AudioListener"}, {"type": "AudioSource", "clip": "beep", "loop": true}]})");
    EXPECT_TRUE(PlayUntil(
        [this] { return files::TryRead(m_data / "sound").value_or("").find_first_not_of('\0') != Bytes::npos; }));
}

}  // namespace
}  // namespace kavo::desktop
