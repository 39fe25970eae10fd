/*
 * Plays the sample without drawing pictures and checks it through its nodes, game managers, log
 * and the requests that reach the test server. Each test boots the client, waits for the login,
 * then drives it with injected touches, a broadcast message or a script call. RunUntil evaluates
 * its condition again and again while the game runs, so several tests also gather what passes by
 * inside that condition and judge it afterwards. Most waits are asserted, because the steps after
 * them use nodes or managers that exist only once the wait has succeeded.
 */
#include "e2e/sample.h"

#include <filesystem>

#include "base/files.h"
#include "base/settings.h"
#include "battle/controller/battle_scene_mgr.h"
#include "core/bus/msg_manager.h"
#include "e2e/routine_errors.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/troops/c_team.h"
#include "fight/troops/c_team_battle_mgr.h"
#include "fight/troops/c_team_mgr.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "fight/ui/dialogue/chat_mgr.h"
#include "fight/view/c_effect_mgr.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "fight/view/views/c_view_object_mgr.h"
#include "game_support/boot_test.h"
#include "map/city/main_city_people_ctl.h"
#include "map/city/npc_ctl.h"
#include "map/world/map_overlays.h"
#include "map/world/qz_map_util.h"
#include "map/world/world_map_fog.h"
#include "platform/engine/device.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/panel.h"
#include "resources/loading/bundle_paths.h"
#include "resources/update/asset_update_manager.h"
#include "tools/packer/packer.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo::test {
namespace {

using testing::HasSubstr;

// Covers the ranking list, a form that talks to the server and a pop-up that fades, all in one
// session, so each part starts from where the one before left the page.
TEST_F(Sample, ScrollsAsksTheServerAndFadesAPopUp) {
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    // The name holds quotes that were escaped in the server's JSON, and the power 1234567 must
    // gain its separators.
    EXPECT_EQ(UiUtil::GetLabel(Rows().at(2)->Find("name")), R"(Lord "2")");
    EXPECT_EQ(UiUtil::GetLabel(Rows().at(2)->Find("power")), "1,234,567");
    for (int i = 0; i < 3; ++i)
        Drag({270, 150}, {270, 750});
    // Rows is sorted by rank, so its first key is the topmost lord still shown. After three drags
    // of 600 pixels the first 15 must be gone, and fewer than 25 active rows must serve the 200
    // lords.
    EXPECT_GT(Rows().begin()->first, 15);
    EXPECT_LT(Rows().size(), 25u);

    Tap(Part("Home", "herald_group_btn"));
    // The form refuses an empty word instead of sending it.
    Tap(Part("Home", "send_btn"));
    RunFor(0.5);
    EXPECT_THAT(UiUtil::GetLabel(Part("Home", "answer_lb")), HasSubstr("Write your word first"));
    // The hint alone would not prove that nothing was sent; the server's own record does.
    EXPECT_TRUE(m_server->m_game.Requests("herald").empty());
    Tap(Part("Home", "message_input"));
    // The frames before and after the text let the field take the tap first and then the typed
    // characters, ahead of the tap on the send button.
    Step(2);
    engine::Inject::Text(R"("你好")");
    Step(2);
    Tap(Part("Home", "send_btn"));
    ASSERT_TRUE(RunUntil([] { return UiUtil::GetLabel(Part("Home", "answer_lb")).starts_with("Your word"); }));
    // Typed quotes must arrive escaped, and the Chinese characters as they are.
    EXPECT_THAT(m_server->m_game.Requests("herald").at(0).m_json, HasSubstr(R"({"message":"\"你好\""})"));

    Tap(Part("Home", "about_btn"));
    // Read right after the tap, while the fade has barely begun; a pop-up shown at once would have
    // full alpha here.
    EXPECT_LT(Window("About")->GetComponent<widgets::Panel>()->Alpha(), 0.5f);
    RunFor(0.3);
    Tap(Part("About", "close_btn"));
    RunFor(0.3);
    EXPECT_FALSE(Window("About"));

    // Closed mid-fade, and opened again while it fades out, the pop-up still closes.
    Tap(Part("Home", "about_btn"));
    RunFor(0.1);
    Tap(Part("About", "close_btn"));
    RunFor(0.1);
    Tap(Part("Home", "about_btn"));
    RunFor(0.3);
    Tap(Part("About", "close_btn"));
    RunFor(0.3);
    EXPECT_FALSE(Window("About"));
    // An exception thrown in a callback need not stop the steps above, so it is looked for at the
    // end.
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
    EXPECT_FALSE(m_log.Contains("[RIVO Error]"));
}

TEST_F(Sample, TheLoadingScreensPercentageIsThatOfItsBar) {
    Boot();
    // Counts the times the label was seen. Without it the test would pass even if the loading
    // screen never appeared, as the list of mismatches would stay empty.
    int shown = 0;
    std::vector<std::string> unlike;
    ASSERT_TRUE(RunUntil([&] {
        // The window is absent before the loading screen opens and after it closes, so the label
        // is looked up only while the window exists.
        const Ref<Node> label = Window("Loading") ? Part("Loading", "loading_lb") : nullptr;
        if (label) {
            const std::string text = UiUtil::GetLabel(label);
            const size_t digits = text.find_first_of("0123456789");
            const float bar = UiUtil::GetSlider(Part("Loading", "loading_progress_bar")) * 100;
            // The number is read from the first digit on, and std::stof stops at what follows it:
            // "42.50 %" gives 42.5, which matches a slider at 0.425. A text without digits counts
            // as a mismatch, and the test for it comes first because substr would throw on npos.
            if (digits == std::string::npos || std::abs(std::stof(text.substr(digits)) - bar) > 0.01f)
                unlike.push_back(fmt::format("\"{}\" over a bar at {:.2f} %", text, bar));
            ++shown;
        }
        return IsLoggedIn();
    }));
    EXPECT_GT(shown, 0) << "the download's percentage shows";
    EXPECT_THAT(unlike, testing::IsEmpty());
}

// The home window is loaded before the login is over, so a copy damaged on the device (300 bytes overwritten after
// the first start) must be found and fetched again before it is opened.
TEST_F(Sample, AWindowBundleDamagedAfterTheFirstStartIsFetchedAgainAtTheNext) {
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    const std::string file = AssetUpdateManager::GetAssetLoadFullPath("ui", BundleFileOf("view/home_uiwindow"));
    Bytes bytes = files::Read(file);
    // Guarantees that 300 bytes fit behind the middle. With 601 bytes the damage covers 300 to
    // 599, so the file keeps its length and only its content changes.
    ASSERT_GT(bytes.size(), 600u) << file;
    bytes.replace(bytes.size() / 2, 300, Bytes(300, 'x'));
    files::Replace(file, bytes);
    // Marks where the first start's requests end; the search below looks only at those made after
    // the damage.
    const size_t fetched = m_server->m_web.Requests().size();

    MsgManager::Broadcast("system:reload");
    // A second "init" shows that the client has really started over. The login state alone might
    // still be that of the first start.
    ASSERT_TRUE(AwaitSent("init", 2));
    ASSERT_TRUE(RunUntil([] { return IsLoggedIn() && Window("Home"); })) << testing::PrintToString(m_log.Errors());
    std::vector<std::string> paths;
    for (const devserver::WebRequest& request : m_server->m_web.Requests())
        paths.push_back(request.m_path);
    // Skips the paths from before the reload, among which the window's first download could be
    // found.
    EXPECT_THAT(std::vector(paths.begin() + static_cast<ptrdiff_t>(fetched), paths.end()),
                testing::Contains(HasSubstr("home_uiwindow")));
    // The new download must follow from the damage being noticed, not from a fetch that happens
    // anyway.
    EXPECT_TRUE(m_log.Contains("is damaged on the device"));
}

TEST_F(Sample, TheWorldMapAndTheHomeCityOpenFromTheirTabs) {
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    Tap(Part("Home", "world_group_btn"));
    // The map and its border nodes appear some time after the tap, so each level is checked for
    // null before the next is used.
    ASSERT_TRUE(RunUntil([] {
        const Ref<Node> root = Node::FindInScene("world_map");
        const Ref<Node> items = root ? root->Find("territory_border/item_root") : nullptr;
        return items && items->ChildCount() >= 4;
    }));
    const Ref<Node> world = Node::FindInScene("world_map");
    // What the generator and the templates draw lies on the map, under its camera, wherever the map is placed.
    const Ref<Node> eye = world->Find("sample_world/view_camera");
    const auto under_the_camera = [&](const Ref<Node>& item) {
        const Bounds bounds = item->GetComponent<engine::LineRenderer>()->WorldBounds();
        // Compares the ground axes only, as the camera hangs at some height above the map: a
        // line's centre may lie up to 12 units off in x and in z.
        return std::abs(bounds.center.x - eye->Position().x) < 12 && std::abs(bounds.center.z - eye->Position().z) < 12;
    };
    EXPECT_TRUE(under_the_camera(world->Find("territory_border/item_root")->Child(0)));
    EXPECT_TRUE(under_the_camera(world->Find("sample_world/fog_root")->Child(0)));
    EXPECT_TRUE(under_the_camera(world->Find("sample_world/road_1")));
    const Ref<WorldMapFog> fog = world->GetComponentInChildren<WorldMapFog>();
    ASSERT_TRUE(fog);
    EXPECT_GT(fog->m_mask_tex->Version(), 0u) << "the mask was uploaded";
    EXPECT_TRUE(QZMapUtil::IsFogClear(5, 5)) << "the home province is cleared";
    // The counterpart to the cleared province: a map with no fog at all would pass the check
    // above.
    EXPECT_FALSE(QZMapUtil::IsFogClear(30, 5));
    EXPECT_GT(world->Find("sample_world/fog_root")->ChildCount(), 0);
    EXPECT_TRUE(world->Find("sample_world/road_2"));
    const Ref<MiniMapViewZoneRenderer> zone = Part("Home", "zone")->GetComponent<MiniMapViewZoneRenderer>();
    // At four corners to a quad, 16 vertices make four quads.
    EXPECT_EQ(zone->Quads()._vertices.size(), 16u);

    const Vector3 before = eye->LocalPosition();
    Drag({270, 400}, {170, 400});
    // The finger goes 100 pixels to the left and the camera must move right by more than half a
    // unit.
    EXPECT_GT(eye->LocalPosition().x, before.x + 0.5f) << "dragging left shows what lies to the right";
    const float size = eye->GetComponent<engine::Camera>()->m_orthographic_size;
    // The fingers start 140 pixels apart and end 240 apart. A frame runs between touching and
    // moving, so that the pinch has a starting distance to be measured against.
    engine::Inject::TouchDown({200, 450}, 0);
    engine::Inject::TouchDown({340, 450}, 1);
    Step();
    engine::Inject::TouchMove({440, 450}, 1);
    Step();
    engine::Inject::TouchUp({440, 450}, 1);
    engine::Inject::TouchUp({200, 450}, 0);
    Step(2);
    // A smaller orthographic size shows less of the map, which is zooming in.
    EXPECT_LT(eye->GetComponent<engine::Camera>()->m_orthographic_size, size) << "spreading the fingers zooms in";

    Tap(Part("Home", "city_group_btn"));
    Step(2);
    EXPECT_FALSE(eye->ActiveInHierarchy()) << "the map is not drawn behind the city";
    const Ref<Node> people = Part("Home", "people");
    ASSERT_TRUE(RunUntil([&] {
        return std::ranges::count_if(people->GetComponentsInChildren<MainCityPeopleCtl>(),
                                     [](const Ref<MainCityPeopleCtl>& ctl) { return ctl->IsEnabled(); }) >= 1;
    }));
    const Ref<Node> soldiers = Part("Home", "soldiers");
    // Checked before the wait below, so that the drop to two is known to be a dismissal and not a
    // soldier who was missing from the start.
    EXPECT_EQ(soldiers->GetComponentsInChildren<NpcCtl>().size(), 3u);
    ASSERT_TRUE(RunUntil([&] { return soldiers->GetComponentsInChildren<NpcCtl>().size() == 2; }))
        << "the trained soldier is dismissed at the drill ground, the wanderers stay";
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
    EXPECT_THAT(StrayErrors(m_log.Errors()), testing::IsEmpty());
}

// The scene camera reads the wheel where it reads the mouse, as the editor; on a phone there is none.
TEST_F(Sample, AStepOfTheWheelZoomsTheWorldMapAsFarAsAPinchOfFiftyPixels) {
    settings::Set("device.editor", "true");
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    Tap(Part("Home", "world_group_btn"));
    ASSERT_TRUE(RunUntil([] { return !!Node::FindInScene("world_map"); }));
    RunFor(0.5);
    const Ref<engine::Camera> eye =
        Node::FindInScene("world_map")->Find("sample_world/view_camera")->GetComponent<engine::Camera>();
    const float size = eye->m_orthographic_size;
    // The pointer is put over the map first, so that the wheel has a place to act on.
    engine::Inject::TouchMove({270, 450});
    Step(2);
    engine::Inject::Wheel(1);
    Step(2);
    // On a screen 960 pixels high one step leaves 1 - 50 / 960, about 0.948, of the size.
    EXPECT_NEAR(eye->m_orthographic_size, size * (1 - 50.0f / static_cast<float>(engine::Screen::Height())), 1e-4f)
        << "a step up zooms in";
    // Two steps are needed to pass the starting size. If a step down follows the same rule, one
    // gives 0.948 * 1.052, about 0.997 of it, and two give 0.948 * 1.104, about 1.047.
    engine::Inject::Wheel(-2);
    Step(2);
    EXPECT_GT(eye->m_orthographic_size, size) << "two steps down zoom out";
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
}

// Follows the battle through its states in order: the troops set up, the skill called, the win,
// and the page's other tabs afterwards. The manager and its root are kept from the first wait on.
TEST_F(Sample, AnIslandBattleOpensFromItsTabAndIsFoughtToAResult) {
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    Tap(Part("Home", "battle_group_btn"));
    ASSERT_TRUE(RunUntil([] { return !!battle::BattleSceneMgr::Instance; }));
    const Ref<battle::BattleSceneMgr> mgr = battle::BattleSceneMgr::Instance;
    const Ref<Node> root = mgr->GetNode();
    EXPECT_EQ(root->Find("battle_root/ai_root")->ChildCount(), 4) << "two commanders on slots against two defenders";
    EXPECT_EQ(mgr->GetMyAttackerTroop().size(), 2u);
    EXPECT_EQ(mgr->GetBattleState(), battle::EnumBattleState::Start);
    // The skill's node may be short-lived, so the wait catches it as it appears and the command
    // points are read at once, before another frame runs.
    ASSERT_TRUE(RunUntil([&] { return root->Find("battle_root/skill_root")->ChildCount() > 0; }))
        << "the cannon is called on the defenders";
    EXPECT_EQ(mgr->GetCurCommandPoint(), 20);
    ASSERT_TRUE(RunUntil([] { return Part("Home", "battle_result") != nullptr; }));
    EXPECT_EQ(UiUtil::GetLabel(Part("Home", "result_lb")), "胜利 · Victory");
    EXPECT_EQ(mgr->GetBattleState(), battle::EnumBattleState::Win);
    // The win counts the defending troops, and none of them is left standing: each has played its death through and
    // lies on the ground.
    RunFor(1);
    // Asserted, because the loop below would pass without checking anything if the list were
    // empty.
    ASSERT_EQ(mgr->GetDefendTroop().size(), 2u);
    for (const Ref<battle::AICharacterBase>& defender : mgr->GetDefendTroop()) {
        EXPECT_EQ(defender->GetCurState(), battle::EnumAICharacterState::Die) << defender->GetNode()->Name();
        // The up vector's y is 1 for an upright figure and 0 for one lying flat; 0.1 allows a tilt
        // of about 6 degrees.
        EXPECT_LT(std::abs(defender->GetNode()->Find("skin")->Up().y), 0.1f) << defender->GetNode()->Name();
    }

    // The battle is drawn behind the page only while its tab is up.
    const Ref<Node> eye = root->Find("UICamera");
    EXPECT_TRUE(eye->ActiveInHierarchy());
    Tap(Part("Home", "ranking_group_btn"));
    Step(2);
    EXPECT_FALSE(eye->ActiveInHierarchy());
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
    EXPECT_THAT(StrayErrors(m_log.Errors()), testing::IsEmpty());
}

// Goes from the city through the fight and back, watching on the way for events that are over by
// the time the result shows.
TEST_F(Sample, TheCitysAttackPlaysTheArenaOnAutoFightToItsResultAndBackToTheCity) {
    settings::Set("sample.auto_fight", "true");
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    // The node is held across the fight: the same window is hidden and later shown again, which a
    // fresh lookup could not tell from a new one.
    const Ref<Node> home = Window("Home");
    ASSERT_TRUE(RunUntil([] { return CMapMgr::GetMainScene() != nullptr; }));
    EXPECT_FALSE(home->ActiveSelf()) << "the city closes for the fight";
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    ASSERT_TRUE(master);
    EXPECT_EQ(CPlayerMgr::Table().Count(), 3) << "the master and its two companions";

    // On the way to the result: the raiders, the warden's cut-scene and his line, then the warden himself.
    bool cutScene = false;
    bool dialogue = false;
    bool boss = false;
    int64_t raiders = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The flags collect with |=, so a cut-scene, line or boss seen in one check stays noted
        // after it has passed.
        cutScene |= TimelineManager::Instance()->IsPlaying();
        dialogue |= ChatMgr::Instance()->GetChatStatus() != ChatStrStatus::Init;
        for (const std::shared_ptr<CMonster>& monster : CMonsterMgr::GetMonsters()) {
            boss |= monster->IsBoss();
            // Keeps the highest id seen, not the number present, as the monsters need not stand on
            // the field together. The check for 4 below relies on ids that count up from 1.
            raiders = std::max(raiders, monster->GetId());
        }
        return Window("Result") != nullptr;
    }));
    EXPECT_TRUE(cutScene && dialogue && boss);
    EXPECT_GE(raiders, 4) << "three raiders and the warden";
    EXPECT_FALSE(master->IsDie());
    EXPECT_EQ(UiUtil::GetLabel(Part("Result", "title_lb")), "Victory");

    Tap(Part("Result", "back_btn"));
    ASSERT_TRUE(RunUntil([&] { return !Window("Result") && home->ActiveSelf(); }));
    // Checked in the same frame in which the city is back, so the fight must be gone by then.
    EXPECT_FALSE(CMapMgr::GetMainScene()) << "the fight is torn down";
    EXPECT_TRUE(Part("Home", "attack_btn")) << "back in the city";
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
    EXPECT_THAT(StrayErrors(m_log.Errors()), testing::IsEmpty());
}

TEST_F(Sample, OnAutoFightTheArenasBlowsHurtWhatTheyStrikeAndTheCompanionsFillAndSpendTheirEnergyAgainAndAgain) {
    settings::Set("sample.auto_fight", "true");
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    // Waits for the health as well as for the master: read too early, a maximum of 0 would make
    // the later comparison meaningless.
    ASSERT_TRUE(RunUntil([] { return CPlayerMgr::GetMaster() && CPlayerMgr::GetMaster()->GetMaxHP() > 0; }));
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    const int32_t full_health = master->GetMaxHP();

    // By hero: how often a full energy bar was spent at once.
    std::map<int32_t, int32_t> spent;
    std::map<int32_t, int32_t> last;
    int32_t least_health = full_health;
    ASSERT_TRUE(RunUntil([&] {
        least_health = std::min(least_health, master->GetHP());
        for (const std::shared_ptr<CPlayer>& hero : CPlayerMgr::Table().All()) {
            const int32_t energy = hero->GetPropNum(CREATURE_PROPID_ENERGY);
            // A reference to the stored value, which is 0 when a hero is first seen. It must be
            // read before the last line of the loop overwrites it.
            const int32_t& was = last[hero->GetHeroID()];
            // Counts a drop from a full bar straight to 0. With a maximum of 100, going from 100
            // to 0 counts, while 60 to 0 or 100 to 40 does not. The check for more than 0 rules
            // out a hero whose maximum is still 0.
            if (was >= hero->GetPropNum(CREATURE_PROPID_ENERGYMAX) && was > 0 && energy == 0)
                ++spent[hero->GetHeroID()];
            last[hero->GetHeroID()] = energy;
        }
        return Window("Result") != nullptr;
    }));
    // The lowest health over the whole fight is used, since healing could hide the damage at its
    // end.
    EXPECT_LT(least_health, full_health) << "the raiders and the warden strike the master";
    constexpr int32_t kRook = 32;
    constexpr int32_t kVega = 33;
    // Vega's full icon casts Nova, which spends the bar; on auto-fight it fills and is cast again.
    EXPECT_GE(spent[kVega], 2);
    EXPECT_GE(spent[kRook], 1) << "Rook's full icon casts Cleave";
    EXPECT_EQ(m_log.Count("技能为空"), 0);
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
    EXPECT_THAT(StrayErrors(m_log.Errors()), testing::IsEmpty());
}

// Plays a siege, then an arena fight left midway, then a second siege, to show that neither kind
// of battle spoils the next.
TEST_F(Sample, TheCitysSiegeStormsTheFortInATroopBattleAndComesBackToTheCity) {
    static constexpr const char* kTaken = "The fort is taken";
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    Tap(Part("Home", "city_group_btn"));
    Step(2);
    Tap(Part("Home", "siege_btn"));
    ASSERT_TRUE(RunUntil([] { return CTeamBattleMgr::StageID() == 7; }));
    // The lookup gives nothing while the button's page is away, and the same lookup is used below
    // to tell that the city is back.
    EXPECT_FALSE(Part("Home", "attack_btn")) << "the city's page steps aside for the field";
    EXPECT_EQ(UiUtil::GetLabel(Part("Home", "siege_lb")), "Storming the fort...");
    const Ref<Node> field = Node::FindInScene("troop_field");
    ASSERT_TRUE(field && field->ActiveSelf());
    EXPECT_FALSE(field->Find("fort")->ActiveSelf()) << "the besieged fort stands in its place";

    // The two troops march out, their panels float beside them, and the base camera has them in view.
    const Ref<engine::Camera> camera = Node::FindInScene("BaseCamera")->GetComponent<engine::Camera>();
    // Highest number of figures seen in any one team; the troops shrink as they fight, so the
    // number at the end would be too low.
    size_t figures = 0;
    bool panels = false;
    bool in_view = true;
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& [id, team] : CTeamMgr::GetAllTeam()) {
            figures = std::max(figures, team->GetAllCreature().size());
            // A panel is shown, and placed beside its team rather than left where it was made.
            const Ref<Node>& panel = team->GetAttackUI();
            panels |= panel && panel->ActiveInHierarchy() && glm::length(panel->LocalPosition()) > 1;
            const Vector3 seen = camera->WorldToScreenPoint(team->GetPos());
            // Every team is tested at each check, and one miss leaves the flag false for good. The
            // depth must be positive, as a point behind the camera can still have screen
            // coordinates within 540 by 960.
            in_view &= seen.z > 0 && seen.x > 0 && seen.x < 540 && seen.y > 0 && seen.y < 960;
        }
        return UiUtil::GetLabel(Part("Home", "siege_lb")) == kTaken;
    }));
    EXPECT_EQ(figures, 17u) << "a hero and sixteen troops a side";
    EXPECT_TRUE(panels);
    EXPECT_TRUE(in_view);
    EXPECT_TRUE(m_log.Contains("CampClear: Monster"));

    // The label changes before the page returns, so the city is waited for separately.
    ASSERT_TRUE(RunUntil([] { return Part("Home", "attack_btn") != nullptr; })) << "back in the city";
    EXPECT_FALSE(field->ActiveSelf());
    EXPECT_TRUE(CTeamMgr::GetAllTeam().empty());
    EXPECT_FLOAT_EQ(camera->m_near, 0.3f) << "the camera is given back";

    // The arena's fight after the battle, and another battle after that fight.
    RunInGame("local Fight = require 'screens.fight' Fight.attack(Fight.home, true)");
    // The scene is there before its controls, and the leave click below needs both.
    ASSERT_TRUE(RunUntil([] { return CMapMgr::GetMainScene() && BattleControlModule::Get()->IsShow(); }));
    RunFor(3);
    BattleControlModule::Get()->m_ui->OnLeaveBtnClicked();
    ASSERT_TRUE(AwaitWindow("Leave"));
    Tap(Part("Leave", "leave_btn"));
    // Both halves matter: the next siege must start from the city's page and with no fight left
    // running.
    ASSERT_TRUE(RunUntil([] { return Part("Home", "siege_btn") != nullptr && !CMapMgr::GetMainScene(); }));
    Tap(Part("Home", "siege_btn"));
    ASSERT_TRUE(RunUntil([] { return CTeamBattleMgr::StageID() == 7; })) << "a second battle";
    ASSERT_TRUE(RunUntil(
        [] { return UiUtil::GetLabel(Part("Home", "siege_lb")) == kTaken && Part("Home", "attack_btn") != nullptr; }));
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
    EXPECT_THAT(StrayErrors(m_log.Errors()), testing::IsEmpty());
}

/// What a fight could leave behind once it is over. Memory is measured on the release build, as the sanitizers hold
/// on to freed memory.
struct Leftovers {
    // Compared between fights rather than with fixed numbers, as the client itself holds a good
    // many of each.
    int32_t m_threads = 0;
    size_t m_nodes = 0;
    uint32_t m_entities = 0;
    size_t m_views = 0;
    int32_t m_effects = 0;

    static Leftovers Now() {
        Leftovers now;
        // On Linux this folder has one entry for each thread of the process.
        for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
            ++now.m_threads;
        // Inactive nodes are included, so that something hidden rather than destroyed is still
        // counted.
        for (const Ref<Node> root : Node::Roots())
            now.m_nodes += root->Subtree(Search::WithInactive).size();
        now.m_entities = EntityMgr::CreateInstance(true)->GetEntitysNum();
        now.m_views = CViewObjectMgr::CreateInstance(true)->GetList().size();
        now.m_effects = CEffectMgr::CreateInstance(true)->Count();
        return now;
    }
};

TEST_F(Sample, TwentyFightsLeftMidWayOrPlayedThroughLeaveNothingBehind) {
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    const Ref<Node> home = Window("Home");
    Tap(Part("Home", "city_group_btn"));
    std::vector<Leftovers> after;
    // Even fights are played to their result and odd ones are left midway, so each way out is
    // taken ten times.
    for (int32_t fight = 0; fight < 20; ++fight) {
        RunInGame("local Fight = require 'screens.fight' Fight.attack(Fight.home, true)");
        if (fight % 2 == 0) {
            ASSERT_TRUE(RunUntil([] { return Window("Result") != nullptr; })) << "fight " << fight;
            Tap(Part("Result", "back_btn"));
        } else {
            // Fights 1, 3 and 5 are left after 1, 4 and 7 seconds, and fight 7 starts again at 1:
            // halving the number, taking it modulo 3 and multiplying by 3 adds 0, 3 or 6.
            ASSERT_TRUE(RunUntil([] { return CMapMgr::GetMainScene() && BattleControlModule::Get()->IsShow(); }));
            // Left walking in, among the raiders, or as the warden comes.
            RunFor(1 + fight / 2 % 3 * 3);
            BattleControlModule::Get()->m_ui->OnLeaveBtnClicked();
            ASSERT_TRUE(AwaitWindow("Leave")) << "fight " << fight;
            Tap(Part("Leave", "leave_btn"));
        }
        ASSERT_TRUE(RunUntil([&] { return home->ActiveSelf() && !CMapMgr::GetMainScene(); })) << "fight " << fight;
        // The music fades out after the fight; the entities kept for reuse are let go, so that only what the fight
        // left behind is counted.
        RunFor(3);
        EntityMgr::CreateInstance(true)->ClearCache();
        // One more frame lets the clearing take effect before anything is counted.
        Step();
        after.push_back(Leftovers::Now());
    }
    // The second fight is the baseline, not the first: by then one fight has been played through
    // and one left, so whatever is made once and kept for good is already in the count.
    const Leftovers& second = after[1];
    const Leftovers& last = after.back();
    for (const Leftovers* counts : {&second, &last})
        fmt::print("{} threads, {} nodes, {} entities, {} views, {} effects\n", counts->m_threads, counts->m_nodes,
                   counts->m_entities, counts->m_views, counts->m_effects);
    // Threads may become fewer but not more; a single one left over by each fight would add up to
    // 18 by the last.
    EXPECT_LE(last.m_threads, second.m_threads);
    // The city lives on meanwhile: its trained soldier is dismissed once it reaches the drill ground.
    EXPECT_LE(last.m_nodes, second.m_nodes);
    // These belong to fights alone and must come out exactly equal, so a loss is reported as well
    // as a gain.
    EXPECT_EQ(last.m_entities, second.m_entities);
    EXPECT_EQ(last.m_views, second.m_views);
    EXPECT_EQ(last.m_effects, second.m_effects);
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
    EXPECT_THAT(StrayErrors(m_log.Errors()), testing::IsEmpty());
}

}  // namespace
}  // namespace kavo::test
