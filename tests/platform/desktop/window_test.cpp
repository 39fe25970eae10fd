#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include "base/text.h"
#include "desktop_test.h"
#include "platform/engine/application.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "support/sounds.h"

/// The D-Bus library, which SDL opens on X11, never frees one of its buffers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}

namespace kavo::desktop {
namespace {

/// An X server without a monitor, which becomes the process's display.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& number_file) {
        std::string command = "exec Xvfb -displayfd 1 -terminate -screen 0 800x600x24 >'" + number_file.string() + "'";
        std::string shell = "sh";
        std::string option = "-c";
        const std::array<char*, 4> arguments{shell.data(), option.data(), command.data(), nullptr};
        EXPECT_EQ(posix_spawnp(&m_process, "sh", nullptr, nullptr, arguments.data(), environ), 0);
        EXPECT_TRUE(
            test::EngineTest::RunUntil([&] { return files::TryRead(number_file).value_or("").ends_with('\n'); }));
        setenv("DISPLAY", (":" + Trim(files::Read(number_file))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        kill(m_process, SIGTERM);
        waitpid(m_process, nullptr, 0);
    }

private:
    pid_t m_process = 0;
};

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

    static void Xdotool(const std::string& commands) {
        ASSERT_EQ(std::system(("xdotool search --sync --onlyvisible --name '^Kavo$' " + commands).c_str()), 0);
    }

    VirtualDisplay m_display{m_data / "display"};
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
