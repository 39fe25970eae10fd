#include "base/settings.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/command_num.h"
#include "battle/data/rts_battle_config.h"
#include "battle/units/ai_character_base.h"
#include "e2e/routine_errors.h"
#include "e2e/window_session.h"
#include "fight/core/c_map.h"
#include "fight/core/c_player_mgr.h"
#include "fight/troops/c_team.h"
#include "fight/troops/c_team_battle_mgr.h"
#include "fight/troops/c_team_mgr.h"
#include "fight/troops/ui/slg_input_module.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/move_joy_stick.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "fight/ui/dialogue/chat_mgr.h"
#include "platform/canvas/button.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/widget.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo::test {
namespace {

/// The city, its fights and its pages.
class SampleInAWindow : public WindowSession {
protected:
    static Ref<Node> Warden() {
        for (const Ref<Node> root : Node::Roots())
            if (root->Name().starts_with("mo_warden") && root->ActiveInHierarchy())
                return root;
        return {};
    }

    static Vector3 MasterPlace() { return CPlayerMgr::GetMaster()->GetPos().ToVector3(0); }

    /// The red of the warning's upper banner, over whatever the fight shows behind it.
    static bool IsBannerRed(glm::ivec3 pixel) { return pixel.r > 110 && pixel.g < 70 && pixel.b < 70; }

    /// From the city's page: attacks the arena, sees the warning come up on the screen and clicks it away.
    void StartAFight() {
        Click(Part("Home", "attack_btn"));
        const double end = engine::Time::RealTime() + kWalkSeconds;
        while (!Warning() && engine::Time::RealTime() < end)
            PlayFor(0.5);
        ASSERT_TRUE(Warning()) << "Enemies approaching";
        PlayFor(1);
        Shoot("fight_warning");
        const glm::ivec2 banner = PixelOf(Warning()->Find("TopTips"));
        EXPECT_TRUE(IsBannerRed(At(banner.x - 150, banner.y - 12))) << "the warning's banner is drawn";
        ASSERT_TRUE(Xdotool("mousemove --window %1 270 480 click 1"));
        ASSERT_TRUE(PlayUntil([] { return !Warning(); })) << "a click enters the fight";
        const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get();
        ASSERT_TRUE(PlayUntil([&] { return controls->IsShow(); }));
        PlayFor(0.5);
        Shoot("fight_controls");
        const glm::ivec2 button = PixelOf(controls->m_ui->m_BtnAuto->GetNode());
        EXPECT_TRUE(IsNear(At(button.x - 18, button.y), {51, 89, 153}, 24)) << "the switch to playing by hand";
        EXPECT_TRUE(controls->m_ui->isAutoPlay) << "each fight starts on auto-play";
    }

    /// Switches to playing by hand and sees the move stick come up.
    void TakeTheControls() {
        const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get();
        Click(controls->m_ui->m_BtnAuto->GetNode());
        const Ref<Node> stick = controls->m_ui->m_JoyStickMove->GetNode();
        ASSERT_TRUE(PlayUntil([&] { return stick->LocalScale().x > 0 && stick->ActiveInHierarchy(); }));
        PlayFor(0.5);
        Shoot("fight_by_hand");
        const glm::ivec2 knob = PixelOf(stick->Find("JoyStick/Core"));
        EXPECT_TRUE(IsNear(At(knob.x, knob.y), {195, 208, 230}, 16)) << "the move stick's knob is drawn";

        // The label of the device's class is tall enough to read.
        const Ref<Node> level = controls->m_ui->m_root->Find("panel/dynamic/ShowDeviceLevel");
        const glm::ivec2 middle = PixelOf(level);
        int32_t rows = 0;
        for (int32_t y = middle.y - 30; y < middle.y + 30; ++y)
            rows += Count({255, 255, 255}, {static_cast<float>(middle.x - 60), static_cast<float>(y), 120, 1}) > 0;
        EXPECT_GE(rows, 12) << "rows of the device level's letters";

        // The auto-fight button beside the switch turns auto-fight on.
        const Ref<Node> manual = controls->m_ui->_ManualBtn;
        ASSERT_TRUE(manual->ActiveInHierarchy() && manual->LocalScale().x > 0) << "auto-fight starts off";
        Click(manual);
        Shoot("fight_auto_fight_on");
        const glm::ivec2 on = PixelOf(controls->m_ui->_AutoBtn);
        EXPECT_TRUE(IsNear(At(on.x - 25, on.y), {51, 153, 77}, 24)) << "its green Auto";
        Click(controls->m_ui->_AutoBtn);
        EXPECT_TRUE(manual->ActiveInHierarchy() && manual->LocalScale().x > 0) << "and off again";

        // Keys of slots that the master has no skill in are no presses, and no faults.
        ASSERT_TRUE(Xdotool("windowfocus --sync %1 key 5 6 7"));
        PlayFor(0.5);
        EXPECT_EQ(m_log.Count("技能为空"), 0);
    }

    /// Plays on to the result, tapping the warden's lines on and, by hand, firing with key 1; then sees the result
    /// panel and goes back to the city.
    void PlayToTheResultAndBack(bool by_hand) {
        const double end = engine::Time::RealTime() + kFightSeconds;
        bool spaced = false;
        while (!Window("Result") && engine::Time::RealTime() < end) {
            if (ChatMgr::Instance()->GetChatStatus() != ChatStrStatus::Init && !spaced) {
                const Ref<Node> warden = Warden();
                ASSERT_TRUE(warden);
                EXPECT_GT(glm::length(warden->Position()), 10)
                    << "the warden stays where he walked to, not at the origin";
                for (int press = 1; press <= 2; ++press) {
                    ASSERT_TRUE(Xdotool("windowfocus --sync %1 key space"));
                    PlayFor(0.3);
                    EXPECT_TRUE(GameServerManager::Instance()->IsPause()) << "Space " << press << " under a line";
                }
                spaced = true;
            }
            if (GameServerManager::Instance()->IsPause() || Warning())
                ASSERT_TRUE(Xdotool("mousemove --window %1 270 300 click 1"));
            else if (by_hand)
                ASSERT_TRUE(Xdotool("windowfocus --sync %1 key 1"));
            PlayFor(0.5);
        }
        ASSERT_TRUE(Window("Result")) << "the fight comes to its result";
        PlayFor(1);
        Shoot("fight_result");
        EXPECT_EQ(UiUtil::GetLabel(Part("Result", "title_lb")), "Victory");
        const glm::ivec2 back = PixelOf(Part("Result", "back_btn"));
        EXPECT_TRUE(IsNear(At(back.x - 120, back.y), {0xe9, 0xa9, 0x3f})) << "the result's button";
        EXPECT_TRUE(IsNear(At(back.x, back.y - 100), Hex(0x1b2742))) << "its panel";
        Click(Part("Result", "back_btn"));
        ASSERT_TRUE(PlayUntil([] { return !Window("Result") && Window("Home")->ActiveSelf(); }));
        PlayFor(1);
    }

    /// Of the game's own clock: the master's walk to the warning takes a few seconds, a fight about two minutes.
    static constexpr double kWalkSeconds = 60;
    static constexpr double kFightSeconds = 300;
};

TEST_F(SampleInAWindow, ClicksTapTheFightOpenTheStickMovesTheHeroAndTheKeysSteerWithTheShippedSettings) {
    ASSERT_EQ(settings::Text("device.platform"), "Android") << "the client reports itself as a phone";
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    PlayFor(1);
    Click(Part("Home", "city_group_btn"));
    ASSERT_NO_FATAL_FAILURE(EnterTheArena());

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

TEST_F(SampleInAWindow, FightAfterFightStartsAndEndsWhetherTheLastWasPlayedByHandOrOnAuto) {
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    PlayFor(1);
    Click(Part("Home", "city_group_btn"));
    for (const bool by_hand : {true, true, false}) {
        SCOPED_TRACE(by_hand ? "by hand" : "on auto");
        ASSERT_NO_FATAL_FAILURE(StartAFight());
        if (by_hand)
            ASSERT_NO_FATAL_FAILURE(TakeTheControls());
        ASSERT_NO_FATAL_FAILURE(PlayToTheResultAndBack(by_hand));
    }
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
}

TEST_F(SampleInAWindow, TheRankingComesBackWithOnlyItsRowsAfterAnotherTabAndAResize) {
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    PlayFor(1);
    Click(Part("Home", "herald_group_btn"));
    ASSERT_TRUE(Xdotool("windowsize --sync %1 600 900"));
    PlayFor(1);
    ASSERT_TRUE(PlayUntil([] { return engine::Screen::Width() == 600 && engine::Screen::Height() == 900; }));
    Click(Part("Home", "ranking_group_btn"));
    Shoot("ranking_after_a_resize");

    // Each row shown is a lord's, and between two rows on the screen the page shows through.
    for (const Ref<Node> row : Part("Home", "objects_panel")->Children())
        ASSERT_TRUE(!row->ActiveSelf() || !UiUtil::GetLabel(row->Find("rank")).empty()) << "a row without its lord";
    const std::map<int, Ref<Node>> rows = Rows();
    ASSERT_GE(rows.size(), 9u);
    for (int rank = 1; rank <= 8; ++rank) {
        const glm::ivec2 upper = PixelOf(rows.at(rank));
        const glm::ivec2 lower = PixelOf(rows.at(rank + 1));
        EXPECT_TRUE(IsNear(At(upper.x, (upper.y + lower.y) / 2), {15, 23, 41})) << "the gap under row " << rank;
    }
}

TEST_F(SampleInAWindow, AHeroSkillOfTheTroopBattleFlashesOnceOverTheTeamsBars) {
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    PlayFor(1);
    Click(Part("Home", "city_group_btn"));
    Click(Part("Home", "siege_btn"));
    ASSERT_TRUE(PlayUntil([] { return CTeamBattleMgr::StageID() == 7; }));

    // The effects of the first hero skill, under the two teams' panels.
    const auto effects = [] {
        std::vector<Ref<Node>> found;
        for (const Ref<Node> node : Node::FindInScene("ui_panel_slg")->Subtree(Search::WithInactive))
            if ((node->Name().starts_with("skillEffect") || node->Name().starts_with("hitEffect")) &&
                node->Parent()->Name() != "dynamic")
                found.push_back(node);
        return found;
    };
    ASSERT_TRUE(PlayUntil([&] { return std::ranges::any_of(effects(), [](auto node) { return node->ActiveSelf(); }); }))
        << "a hero skill";
    PlayFor(0.2);
    Shoot("troop_battle_skill");
    PlayFor(1);
    Shoot("troop_battle_after_the_skill");

    // Above and below each bar, where the effect reaches at any size and the bar at none, the effect's tint covers
    // nearly all while it shows; troops of its colour may stand there too.
    for (const Ref<Node> effect : effects()) {
        if (!effect->ActiveInHierarchy())
            continue;
        const glm::ivec2 centre = PixelOf(effect);
        const auto tinted = [&](int32_t top) {
            int32_t count = 0;
            for (int32_t y = top; y < top + 22; ++y)
                for (int32_t x = centre.x - 50; x < centre.x + 50; ++x) {
                    const glm::ivec3 pixel = At(x, y);
                    count += effect->Name().starts_with("skillEffect") ? pixel.r > 130 && pixel.g > 110 && pixel.b < 100
                                                                       : pixel.r > 120 && pixel.g < 90 && pixel.b < 70;
                }
            return count;
        };
        EXPECT_LT(tinted(centre.y - 52) + tinted(centre.y + 30), 2 * 100 * 22 / 4)
            << effect->Name() << " at " << centre.x << ", " << centre.y;
    }
}

TEST_F(SampleInAWindow, ACommandPointNumberRisesAndFadesOverAFallenDefender) {
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    PlayFor(1);
    Click(Part("Home", "battle_group_btn"));
    ASSERT_TRUE(PlayUntil([] { return !!battle::BattleSceneMgr::Instance; }));
    const Ref<battle::BattleSceneMgr> mgr = battle::BattleSceneMgr::Instance;
    Ref<battle::AICharacterBase> fallen;
    ASSERT_TRUE(PlayUntil([&] {
        for (const Ref<battle::AICharacterBase>& defender : mgr->GetDefendTroop())
            if (defender->GetCurrentHP() <= 0)
                fallen = defender;
        return !!fallen;
    })) << "a defender falls";

    // The number's yellow in a band over the unit, up to where the number ends its rise.
    const glm::ivec2 unit = PixelOf(fallen->GetNode());
    struct Seen {
        int32_t pixels = 0;
        int32_t top = 0;
        int32_t bottom = 0;
    };
    const auto number_seen = [&] {
        Seen seen{.top = unit.y, .bottom = 0};
        for (int32_t y = unit.y - 150; y < unit.y - 40; ++y)
            for (int32_t x = unit.x - 40; x < unit.x + 40; ++x)
                if (IsNear(At(x, y), Hex(0xffd84a), 24)) {
                    ++seen.pixels;
                    seen.top = std::min(seen.top, y);
                    seen.bottom = std::max(seen.bottom, y);
                }
        return seen;
    };
    Shoot("island_battle_before_the_number");
    EXPECT_LT(number_seen().pixels, 10) << "nothing yellow over the unit yet";

    // The island's defenders are troops, whose fall yields no points; the number that a fallen building yields is
    // shown over this one as that fall shows it.
    const Ref<battle::CommandNum> number = mgr->CommandNumMgr->GetCommandNum();
    ASSERT_TRUE(number);
    number->Init(30, fallen->GetNode());
    const battle::RTSBattleConfig& config = mgr->Config();
    number->DoMotion(config.command_num_move_distance, config.command_num_move_duration, config.command_num_fade_delay);
    // By the battle's clock, which a slow machine's frames hold back.
    const float shown = engine::Time::GameTime();
    const auto play_until = [&](float seconds) {
        ASSERT_TRUE(PlayUntil([&] { return engine::Time::GameTime() - shown >= seconds; }));
    };
    play_until(0.1f);
    Shoot("island_battle_command_num");
    const Seen early = number_seen();
    play_until(0.4f);
    Shoot("island_battle_command_num_risen");
    const Seen risen = number_seen();
    play_until(0.8f);
    Shoot("island_battle_command_num_fading");
    const Seen fading = number_seen();

    EXPECT_GT(early.pixels, 60) << "the number shows over its unit";
    EXPECT_GT(risen.pixels, 60);
    EXPECT_GE(risen.bottom - risen.top, 14) << "tall enough to read";
    EXPECT_LE(risen.bottom - risen.top, 40) << "no taller than its unit";
    EXPECT_LE(risen.top, early.top - 8) << "it rises";
    EXPECT_LT(fading.pixels, risen.pixels / 3) << "and fades";
}

TEST_F(SampleInAWindow, TheTroopBattleStaysInFrontOfTheCityWhenItsTabIsOpenedAgain) {
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    PlayFor(1);
    Click(Part("Home", "city_group_btn"));
    Click(Part("Home", "siege_btn"));
    ASSERT_TRUE(PlayUntil([] { return CTeamBattleMgr::StageID() == 7; }));
    PlayFor(1);
    // The middle of the page, where the battle is drawn and the city's page would cover it.
    const Rect body{0, static_cast<float>(engine::Screen::Height() * 3 / 10),
                    static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height() * 4 / 10)};
    const glm::ivec3 page = Hex(0x0f1729);
    const glm::ivec3 ground = Hex(0x3b5b34);
    Shoot("troop_battle_before_another_tab");
    const int32_t before = Count(page, body) + Count(ground, body);

    Click(Part("Home", "ranking_group_btn"));
    Click(Part("Home", "city_group_btn"));
    PlayFor(0.5);
    Shoot("troop_battle_after_another_tab");
    ASSERT_EQ(CTeamBattleMgr::StageID(), 7) << "the battle goes on";
    EXPECT_EQ(UiUtil::GetLabel(Part("Home", "siege_lb")), "Storming the fort...");
    EXPECT_LT(Count(page, body) + Count(ground, body), before + static_cast<int32_t>(body.width * body.height) / 10)
        << "the city's page and ground cover the battle";
}

TEST_F(SampleInAWindow, AClickOnTheTroopBattlesTeamAndThenOnTheGroundSendsTheTeamThere) {
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    PlayFor(1);
    Click(Part("Home", "city_group_btn"));
    Click(Part("Home", "siege_btn"));
    ASSERT_TRUE(PlayUntil([] { return CTeamBattleMgr::StageID() == 7 && !CTeamMgr::GetAllTeam().empty(); }));
    PlayFor(1);
    std::shared_ptr<CTeam> ours;
    for (const std::shared_ptr<CTeam>& team : CTeamMgr::GetAllTeam().Values())
        if (team->GetTeamCamp() == TeamCamp::Player)
            ours = team;
    ASSERT_TRUE(ours);
    const Ref<engine::Camera> eye = Node::FindInScene("BaseCamera")->GetComponent<engine::Camera>();
    const auto pixel_of = [&](Vector3 world) {
        const Vector3 seen = eye->WorldToScreenPoint(world);
        return glm::ivec2(static_cast<int32_t>(seen.x), engine::Screen::Height() - 1 - static_cast<int32_t>(seen.y));
    };
    const Ref<SlgInputModule> input = Node::FindInScene("slgInputControl")->GetComponent<SlgInputModule>();
    ASSERT_TRUE(input);
    ClickAt(pixel_of(ours->GetPos()));
    EXPECT_EQ(input->SelectedTeam(), ours) << "the click selects the team";

    // A place of the ground beside the team, away from the fort it marches on.
    const glm::ivec2 from = pixel_of(ours->GetPos());
    const glm::ivec2 ground(std::clamp(from.x + 120, 20, engine::Screen::Width() - 20), from.y + 60);
    const std::optional<Vector3> there = input->GetCurWorldPos(
        Vector2(static_cast<float>(ground.x), static_cast<float>(engine::Screen::Height() - 1 - ground.y)));
    ASSERT_TRUE(there);
    const float before = glm::distance(ours->GetPos(), *there);
    ClickAt(ground);
    Shoot("troop_battle_sent");
    EXPECT_FALSE(input->SelectedTeam()) << "the order clears the selection";
    PlayFor(2);
    EXPECT_LT(glm::distance(ours->GetPos(), *there), before * 0.7f) << "the team goes where it was sent";
}

// With sample.auto_siege the siege button lights up before the fort is stormed, and is its own blue again once the
// battle begins, so that the city shows it so, under its light label, when the battle is over.
TEST_F(SampleInAWindow, TheSiegeButtonThatLightsUpBeforeTheStormTakesItsOwnColourBack) {
    settings::Set("sample.auto_siege", "true");
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    ASSERT_TRUE(PlayUntil([] { return CTeamBattleMgr::StageID() == 7; })) << "the fort is stormed";
    PlayFor(1);
    // The city's page steps aside for the battle, with its button.
    Ref<Node> button;
    for (const Ref<Node> node : Window("Home")->Subtree(Search::WithInactive))
        if (node->Name() == "siege_btn")
            button = node;
    ASSERT_TRUE(button);
    const Color own = button->GetComponent<widgets::Widget>()->GetColor();
    EXPECT_NEAR(own.r, 0x4a / 255.0f, 0.01f);
    EXPECT_NEAR(own.g, 0x62 / 255.0f, 0.01f);
    EXPECT_NEAR(own.b, 0x96 / 255.0f, 0.01f);
}

// The troop battle is looked at as the world map is: a drag pans the view with the finger and a step of the wheel,
// a short pinch, zooms it, while the camera still looks down at the field.
TEST_F(SampleInAWindow, ADragPansTheTroopBattleAndTheWheelZoomsIt) {
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    PlayFor(1);
    Click(Part("Home", "city_group_btn"));
    Click(Part("Home", "siege_btn"));
    ASSERT_TRUE(PlayUntil([] { return CTeamBattleMgr::StageID() == 7 && !CTeamMgr::GetAllTeam().empty(); }));
    PlayFor(1);
    const Ref<Node> eye = Node::FindInScene("BaseCamera");
    const Ref<SlgInputModule> input = Node::FindInScene("slgInputControl")->GetComponent<SlgInputModule>();
    // The ground under a window pixel, from the top left.
    const auto ground_under = [&](glm::ivec2 pixel) {
        return input->GetCurWorldPos(
            Vector2(static_cast<float>(pixel.x) + 0.5f, static_cast<float>(engine::Screen::Height() - pixel.y) - 0.5f));
    };
    const glm::ivec2 from(270, 500), to(150, 400);
    const std::optional<Vector3> grabbed = ground_under(from);
    ASSERT_TRUE(grabbed);
    Shoot("troop_battle_before_the_drag");
    ASSERT_TRUE(Xdotool(fmt::format("mousemove --window %1 {} {} mousedown 1", from.x, from.y)));
    for (int step = 1; step <= 10; ++step) {
        ASSERT_TRUE(Xdotool(fmt::format("mousemove --window %1 {} {}", from.x + (to.x - from.x) * step / 10,
                                        from.y + (to.y - from.y) * step / 10)));
        PlayFor(0.05);
    }
    PlayFor(0.3);
    ASSERT_TRUE(Xdotool("mouseup 1"));
    PlayFor(0.5);
    Shoot("troop_battle_after_the_drag");
    const std::optional<Vector3> now_under = ground_under(to);
    ASSERT_TRUE(now_under);
    const float span = glm::distance(*grabbed, *ground_under({from.x + 100, from.y}));
    EXPECT_LT(glm::distance(*now_under, *grabbed), span * 0.25f) << "the ground follows the finger";

    // The distance from the camera to the ground in the middle of the window, before and after a step of the wheel.
    const auto eye_height = [&] { return eye->Position().y - ground_under({270, 480})->y; };
    const float high = eye_height();
    ASSERT_TRUE(Xdotool("mousemove --window %1 270 480"));
    PlayFor(0.3);
    ASSERT_TRUE(Xdotool("click 5"));
    PlayFor(0.5);
    EXPECT_GT(eye_height(), high * 1.02f) << "a step towards the player zooms out";
    ASSERT_TRUE(Xdotool("click 4"));
    PlayFor(0.3);
    ASSERT_TRUE(Xdotool("click 4"));
    PlayFor(0.5);
    Shoot("troop_battle_after_the_wheel");
    EXPECT_LT(eye_height(), high * 0.98f) << "two steps away zoom in past where it was";
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
}

}  // namespace
}  // namespace kavo::test
