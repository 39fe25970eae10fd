#include <cstdlib>

#include "base/settings.h"
#include "e2e/routine_errors.h"
#include "e2e/sample_on_screen.h"
#include "fight/core/c_map.h"
#include "fight/core/c_player_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/move_joy_stick.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "platform/canvas/button.h"
#include "platform/engine/clock.h"
#include "support/virtual_display.h"

/// The D-Bus library, which SDL opens on X11, never frees one of its buffers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}

namespace kavo::test {
namespace {

/// The sample in a desktop window on a display of its own, played with real clicks and keys through X.
class SampleInAWindow : public SampleOnScreen {
protected:
    ~SampleInAWindow() override { m_presenter.reset(); }

    SampleInAWindow() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Open(desktop::Presenter::Mode::Window);
    }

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

    /// The window's pixel, from its top left, of a node's origin.
    static std::string Where(const Ref<Node>& node) {
        const glm::ivec2 pixel = PixelOf(node);
        return fmt::format("{} {}", pixel.x, pixel.y);
    }

    void Click(const Ref<Node>& node) {
        ASSERT_TRUE(Xdotool("mousemove --window %1 " + Where(node) + " click 1"));
        PlayFor(0.5);
    }

    /// Taps through the warden's lines until the fight runs again.
    bool TapWhilePaused() {
        for (int taps = 0; taps < 60 && GameServerManager::Instance()->IsPause(); ++taps) {
            if (!Xdotool("mousemove --window %1 270 300 click 1"))
                return false;
            PlayFor(0.5);
        }
        return !GameServerManager::Instance()->IsPause();
    }

    static Vector3 MasterPlace() { return CPlayerMgr::GetMaster()->GetPos().ToVector3(0); }

    VirtualDisplay m_display{m_data / "display", "1280x1024x24"};
};

TEST_F(SampleInAWindow, ClicksTapTheFightOpenTheStickMovesTheHeroAndTheKeysSteerWithTheShippedSettings) {
    ASSERT_EQ(settings::Text("device.platform"), "Android") << "the client reports itself as a phone";
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    PlayFor(1);
    Click(Part("Home", "city_group_btn"));
    Click(Part("Home", "attack_btn"));

    const auto warning = [] {
        const Ref<Node> panel = Node::FindInScene("ui_panel_rotate_tip");
        const Ref<Node> node = panel ? panel->Find("panel/dynamic/EnemyWarning") : nullptr;
        return node && node->ActiveInHierarchy();
    };
    ASSERT_TRUE(PlayUntil(warning)) << "Enemies approaching";
    PlayFor(1);
    ASSERT_TRUE(Xdotool("mousemove --window %1 270 480 click 1"));
    ASSERT_TRUE(PlayUntil([&] { return !warning(); })) << "a click enters the fight";

    const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get();
    ASSERT_TRUE(PlayUntil([&] { return controls->IsShow(); }));
    PlayFor(0.5);
    Click(controls->m_ui->m_BtnAuto->GetNode());
    const Ref<Node> stick = controls->m_ui->m_JoyStickMove->GetNode();
    ASSERT_TRUE(PlayUntil([&] { return stick->LocalScale().x > 0 && stick->ActiveInHierarchy(); }))
        << "the switch to playing by hand brings the sticks up";
    PlayFor(1);
    Shoot("fight_by_hand");
    const Ref<Node> knob = stick->Find("JoyStick/Core");
    const glm::ivec2 resting = PixelOf(knob);
    EXPECT_TRUE(IsNear(At(resting.x, resting.y), {195, 208, 230}, 16)) << "the move stick's knob is drawn";

    // The keys of the desktop steer as well, though the device says it is a phone.
    Vector3 before = MasterPlace();
    ASSERT_TRUE(Xdotool("windowfocus --sync %1 keydown w"));
    PlayFor(1);
    ASSERT_TRUE(Xdotool("keyup w"));
    PlayFor(0.3);
    EXPECT_GT(glm::distance(MasterPlace(), before), 0.5f) << "W moves the master";

    // The move stick is held and pushed to the right.
    ASSERT_TRUE(TapWhilePaused()) << "taps carry the dialogue on";
    const glm::ivec2 centre = PixelOf(stick);
    before = MasterPlace();
    ASSERT_TRUE(Xdotool(fmt::format("mousemove --window %1 {} {} mousedown 1", centre.x, centre.y)));
    PlayFor(0.3);
    for (int step = 1; step <= 4; ++step) {
        ASSERT_TRUE(Xdotool(fmt::format("mousemove --window %1 {} {}", centre.x + step * 15, centre.y)));
        PlayFor(0.1);
    }
    PlayFor(1);
    Shoot("fight_stick_held");
    EXPECT_GT(PixelOf(knob).x, resting.x + 30) << "the knob follows the pointer";
    ASSERT_TRUE(Xdotool(fmt::format("mousemove --window %1 {} {} mouseup 1", centre.x + 60, centre.y)));
    PlayFor(0.3);
    EXPECT_GT(glm::distance(MasterPlace(), before), 0.5f) << "the stick moves the master";

    EXPECT_THAT(Exceptions(), testing::IsEmpty());
}

}  // namespace
}  // namespace kavo::test
