#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "e2e/sample_on_screen.h"
#include "fight/sync/game_server_manager.h"
#include "platform/engine/clock.h"
#include "support/virtual_display.h"

namespace kavo::test {

/// A display of its own for the client's window, and no sound card behind it.
class WindowDisplay {
public:
    explicit WindowDisplay(const std::filesystem::path& number_file, const std::string& screen = "800x600x24")
        : m_display(number_file, screen) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

private:
    VirtualDisplay m_display;
};

/// The sample in a desktop window on a display of its own, played with real clicks and keys through X.
class WindowSession : public SampleOnScreen {
protected:
    ~WindowSession() override { m_presenter.reset(); }

    WindowSession() { Open(desktop::Presenter::Mode::Window); }

    bool PlayUntil(const std::function<bool()>& done) {
        return RunUntil([&] {
            m_presenter->PollEvents();
            return done();
        });
    }
    void PlayFor(double seconds) {
        const double end = engine::Time::RealTime() + seconds;
        (void)PlayUntil([&] { return engine::Time::RealTime() >= end; });
    }

    /// Clicks the window's pixel, from its top left, and plays on a little.
    void ClickAt(glm::ivec2 pixel) {
        ASSERT_TRUE(Xdotool(fmt::format("mousemove --window %1 {} {} click 1", pixel.x, pixel.y)));
        PlayFor(0.5);
    }
    void Click(const Ref<Node>& node) { ClickAt(PixelOf(node)); }

    /// Taps through the warden's lines until the fight runs again.
    bool TapWhilePaused() {
        for (int taps = 0; taps < 60 && GameServerManager::Instance()->IsPause(); ++taps) {
            if (!Xdotool("mousemove --window %1 270 300 click 1"))
                return false;
            PlayFor(0.5);
        }
        return !GameServerManager::Instance()->IsPause();
    }

    /// The "Enemies approaching" warning while it shows.
    static Ref<Node> Warning() {
        const Ref<Node> panel = Node::FindInScene("ui_panel_rotate_tip");
        const Ref<Node> node = panel ? panel->Find("panel/dynamic/EnemyWarning") : nullptr;
        return node && node->ActiveInHierarchy() ? node : nullptr;
    }

    /// From the city's page, attacks the arena and clicks the warning away.
    void EnterTheArena() {
        Click(Part("Home", "attack_btn"));
        ASSERT_TRUE(PlayUntil([] { return !!Warning(); })) << "Enemies approaching";
        PlayFor(1);
        ASSERT_TRUE(Xdotool("mousemove --window %1 270 480 click 1"));
        ASSERT_TRUE(PlayUntil([] { return !Warning(); })) << "a click enters the fight";
    }

    WindowDisplay m_display{m_data / "display", "1280x1024x24"};
};

}  // namespace kavo::test
