/*
 * Starts the fight client from scene nodes and checks what its start-up leaves behind. A test
 * builds a node from JSON, which yields the Client host, and then calls Init or lets the component
 * run by itself. ClientInit::isFirstLoading drops when the first loading ends, so tests wait on it
 * before they look at the outcome. Stage starts come from StartGame events or from the loading
 * end, and their parameters are read back from GameServerManager's context. The managers are
 * shared singletons, so what a start depends on, above all the stage tables, must be in place
 * before it.
 */
#include "fight/host/client_init.h"

#include <gtest/gtest.h>

#include "base/settings.h"
#include "core/config/config_util.h"
#include "fight/core/c_master_data.h"
#include "fight/core/c_player.h"
#include "fight/core/c_player_mgr.h"
#include "fight/host/client.h"
#include "fight/host/edit_client.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/panels/ui_panel_res_init.h"
#include "game_support/game_test.h"
#include "net/log/log_manager.h"
#include "net/log/profile_mgr.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/engine/render/property_block.h"
#include "tests/fight/stage_fight.h"
#include "tools/devserver/web_server.h"

namespace kavo {
namespace {

struct FightStartUp : test::GameTest {
    // Follows Client::Inst() unchecked after the build, so the JSON must have produced the
    // component. The flag is written as a bare true or false, which makes it a JSON boolean and
    // not a string.
    Client& Host(bool testMode) {
        Build(std::string(R"({"name": "FightGame", "components": [{"type": "Client", "isTestMode": )") +
              (testMode ? "true" : "false") + "}]}");
        return *Client::Inst();
    }
    // Valid only once a start has created a context, because the pointer is followed unchecked.
    // The prologue test asserts Context() first for that reason.
    static const KavoGame::GameParam& Started() { return GameServerManager::Instance()->Context()->param; }
};

TEST_F(FightStartUp, WithoutItsNodeTheHostIsNoneButTheScreenStaysOnAndALaterCallSetsTheScenesHostUp) {
    // A finite timeout goes in first, so the kNeverSleep read below can only come from the access
    // to the host.
    engine::Screen::SetSleepTimeout(30);
    // This call is the step under test as well as a check: it yields no host, yet it changes the
    // screen's sleep timeout.
    EXPECT_FALSE(Client::Inst());
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::kNeverSleep);
    // OpenRealtimeShadow is true here on purpose, so the false read back below cannot be a mere
    // default.
    Build(R"({"name": "FightGame", "components": [{"type": "Client", "m_mobaCameraFov": 35,
              "CameraOffset": {"x": 0, "y": 2, "z": -3}, "TestPara": "7", "OpenRealtimeShadow": true}]})");
    const Ref<Client> host = Client::Inst();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->m_mobaCameraFov, 35);
    EXPECT_EQ(host->CameraOffset, Vector3(0, 2, -3));
    EXPECT_EQ(host->TestPara, "7");
    EXPECT_FALSE(host->OpenRealtimeShadow) << "the first access turns it off whatever the scene set";
}

TEST_F(FightStartUp, TheHostSamplesEveryFramesTimeForTheProfilerWhichReportsAFullWindow) {
    devserver::WebServer collector;
    ConfigUtil::Init();
    // The profiler's reports go to the local server, whose request list then shows whether one was
    // sent.
    settings::Set("analytics.url", collector.Url("/collect"));
    LogManager::ForceSendImmediately = true;
    Host(false);
    ProfileMgr& profile = ProfileMgr::GetInstance();
    // A short window fills soon, so a report can arrive within the time RunUntil waits.
    profile.maxReportDuration = 1;
    profile.OpenStatistic(true);
    EXPECT_TRUE(RunUntil([&] { return !collector.Requests().empty(); })) << "a window reports while open once full";
}

TEST_F(FightStartUp, TheFirstLoadingIsUnderWayAtOnceAndEndsWithoutItsFilesAfterTheProgressHasRun) {
    Client& host = Host(false);
    host.Init();
    EXPECT_TRUE(ClientInit::isFirstLoading) << "the login tests it right after the start";
    const float start = engine::Time::GameTime();
    ASSERT_TRUE(RunUntil([] { return !ClientInit::isFirstLoading; }));
    // The loading may take longer than delayTime but not less, measured in game time from just
    // after Init.
    EXPECT_GE(engine::Time::GameTime() - start, host.GameInit()->delayTime);
    EXPECT_FALSE(GameServerManager::Instance()->Context()) << "outside test mode the loading end starts nothing";
    EXPECT_FALSE(host.needPlayStartTimeline);
}

TEST_F(FightStartUp, InTestModeTheLoadingEndStartsTheDefaultStage) {
    Client& host = Host(true);
    host.Init();
    // The loading end starts the stage by itself, so the tables and the default stage id have to
    // be set while the loading is still under way. A start without a map record throws
    // ContentError.
    test::LoadStageTables();
    host.m_DefaultStageId = test::kStageMap;
    ASSERT_TRUE(RunUntil([] { return !ClientInit::isFirstLoading; }));
    EXPECT_TRUE(host.needPlayStartTimeline);
    EXPECT_EQ(Started().mapId, test::kStageMap);
    EXPECT_TRUE(GameServerManager::Instance()->IsRunning());
    EXPECT_TRUE(GameServerManager::Instance()->IsPve());
}

TEST_F(FightStartUp, AStartRequestSplitsStageAndSubLevelAndSkipsUnknownHeroes) {
    Client& host = Host(false);
    host.Init();
    struct Case {
        int32_t sceneId;
        int32_t mapId;
        uint8_t subLevel;
    };
    // 10203 splits by hundreds into map 102 and sub-level 3. 10000 is not split and gets sub-level
    // 1, and 0 falls back to map 1 with sub-level 1.
    for (const Case c : {Case{10203, 102, 3}, Case{10000, 10000, 1}, Case{0, 1, 1}}) {
        const auto start = [&] {
            FG_EventSystemMgr::Instance()->DispatchEvent(
                FG_GameEvent::StartGame,
                FGEventArg::From(StartGamePara(c.sceneId, std::vector<StartHeroPara>{{999, 1, 0, 1, {1}}})));
        };
        EXPECT_THROW(start(), ContentError) << "no map has a record before the tables have loaded";
        // The context can be read although the start threw, so its parameters are filled in before
        // the map record is found missing.
        EXPECT_EQ(Started().mapId, c.mapId) << c.sceneId;
        EXPECT_EQ(Started().bAidifficult, c.subLevel) << c.sceneId;
        EXPECT_EQ(Started().id, 0);
        EXPECT_EQ(Started().randSeed, 1);
    }
    // The payload is a plain number where a StartGamePara is expected, which must raise an error
    // and not be read as one.
    EXPECT_THROW(FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::StartGame, 5), Error);
}

TEST_F(FightStartUp, AStageStartShowsTheLoadingScreenWhichTheStartOfPlayFills) {
    // The panel's tree is built before the host, so it is in place when Init runs. The nesting and
    // the names panel, dynamic, bottom, slider and text_pct form the path to the two controls.
    Build(R"({"name": "panel_init", "children": [{"name": "panel", "children": [
        {"name": "dynamic", "children": [{"name": "bottom", "children": [
            {"name": "slider", "components": [{"type": "CanvasSlider"}]},
            {"name": "text_pct", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]}]})");
    Client& host = Host(false);
    host.Init();
    const Ref<UIPanelResInit> panel = host.m_uiResInit;
    const auto text = [&] { return panel->m_text->GetText(); };
    ASSERT_TRUE(RunUntil([] { return !ClientInit::isFirstLoading; }));
    EXPECT_EQ(text(), "更新资源") << "the first loading shows no progress";

    const auto start = [](int32_t sceneId) {
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::StartGame,
                                                     FGEventArg::From(StartGamePara(sceneId, std::nullopt)));
    };
    // The content has neither stage, so each start fails once the panel has been dealt with.
    EXPECT_THROW(start(3), ContentError);
    EXPECT_FALSE(panel->IsShow()) << "the tutorial stage loads without it";
    EXPECT_THROW(start(5), ContentError);
    EXPECT_TRUE(panel->IsShow());
    EXPECT_EQ(panel->curMapId, 5);
    EXPECT_EQ(text(), "Loading data: 0%");
    Step();
    EXPECT_EQ(text(), ": 0%") << "the stage's own progress, after a label that needs the scripts";
    // The start threw, so the test ends the preload by hand. Text and slider must both go to full
    // in that one call.
    host.GameInit()->OnPreloadEnd();
    EXPECT_EQ(text(), ": 100%");
    EXPECT_FLOAT_EQ(panel->m_slider->GetValue(), 1);
}

TEST_F(FightStartUp, ALaterStartUpShowsItsFirstLoadingRoundedToWholePercents) {
    Build(R"({"name": "panel_init", "children": [{"name": "panel", "children": [
        {"name": "dynamic", "children": [{"name": "bottom", "children": [
            {"name": "slider", "components": [{"type": "CanvasSlider"}]},
            {"name": "text_pct", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]}]})");
    Client& host = Host(false);
    host.Init();
    ASSERT_TRUE(RunUntil([] { return !ClientInit::isFirstLoading; }));
    Step();
    // The second Init comes after the first loading has ended, which makes it a later start-up.
    // Unlike the first one, it shows its progress on the panel.
    host.Init();
    // Just short of halfway to the first target of a fifth: 9.95 percent.
    host.GameInit()->Update(0, 0.4975f);
    // 0.4975 of 0.2 is 0.0995, so rounding shows 10 where cutting off the fraction would show 9.
    // The colon in this label is the full-width character, unlike the one in the stage start's
    // label.
    EXPECT_EQ(host.m_uiResInit->m_text->GetText(), "Loading data：10%");
}

TEST_F(FightStartUp, TheUsersHeroTakesTheAccountsActorIdAndBecomesTheMaster) {
    Client& host = Host(false);
    host.Init();
    test::LoadStageTables();
    // The account's actor id must be set before the start, because the master's id is taken from
    // it.
    CMasterData::CreateInstance(false)->SetPropNum(CREATURE_PROPID_ACTORID, 42);
    FG_EventSystemMgr::Instance()->DispatchEvent(
        FG_GameEvent::StartGame,
        FGEventArg::From(StartGamePara(test::kStageMap, std::vector<StartHeroPara>{{31, 1, 0, 1, {1, 1}}})));
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    ASSERT_TRUE(master);
    EXPECT_EQ(master->GetId(), 42);
    EXPECT_EQ(master->GetHeroID(), 31);
}

TEST_F(FightStartUp, AHeroOfAnyTypeTheScriptsGiveJoinsAsACompanion) {
    Client& host = Host(false);
    host.Init();
    test::LoadStageTables();
    // INT32_MIN is the extreme hero type: one less does not fit an int32_t, so the index is
    // expected to wrap round to INT32_MAX.
    FG_EventSystemMgr::Instance()->DispatchEvent(
        FG_GameEvent::StartGame,
        FGEventArg::From(StartGamePara(test::kStageMap, std::vector<StartHeroPara>{{31, 1, 0, INT32_MIN, {1}}})));
    const std::vector<std::shared_ptr<CPlayer>> players = CPlayerMgr::Table().All();
    // The companion is the only player, which shows that a start can do without a hero for the
    // user.
    ASSERT_EQ(players.size(), 1u);
    EXPECT_TRUE(players[0]->IsRobot());
    EXPECT_EQ(players[0]->GetPropNum(CREATURE_PROPID_INDEX), INT32_MAX) << "the type less one, wrapped";
}

TEST_F(FightStartUp, TheDedicatedFightSceneResumesThePrologueAtTheLoadingEnd) {
    Build(R"({"name": "FightGame", "components": [{"type": "Client", "isTestMode": false, "isFightScene": true}]})");
    // Init is not called here, so the step lets the component start by itself. Polling the flag
    // before the loading has raised it would end the wait at once.
    Step();
    ASSERT_TRUE(RunUntil([] { return !ClientInit::isFirstLoading; }));
    ASSERT_TRUE(GameServerManager::Instance()->Context()) << "the checkpoint's start";
    EXPECT_EQ(Started().mapId, 1);
    EXPECT_FALSE(Client::Inst()->needPlayStartTimeline);
}

TEST_F(FightStartUp, TheEditorStartsItsTestFightWithTheAccountAsActorOne) {
    Host(false);
    // The name is set before the fight starts, since the master is expected to carry it over.
    CMasterData::CreateInstance(false)->SetName("Ada");
    Build(R"({"name": "Editor", "components": [{"type": "EditClient"}]})");
    test::LoadStageTables();
    Client::Inst()->m_DefaultStageId = test::kStageMap;
    ASSERT_TRUE(RunUntil([] { return LayoutMgr::Instance() != nullptr; }));
    const auto controls =
        LayoutMgr::Instance()->GetLogicModule<BattleControlModule>(LogicModuleIndex::eLM_PanelJoyStick);
    ASSERT_TRUE(controls);
    // The joystick panel is made by hand on a fresh node, with isAutoPlay on, so that finding it
    // off later proves the fight's start reached this panel.
    controls->m_ui = Node::Create("controls")->AddComponent<UIPanelBattleControl>();
    controls->m_ui->isAutoPlay = true;
    ASSERT_TRUE(RunUntil([] { return !ClientInit::isFirstLoading; }));
    EXPECT_FALSE(controls->m_ui->isAutoPlay) << "the joystick is shown";
    EXPECT_EQ(EditClient::Instance()->Procedure, ProcedureType::Loaded);
    EXPECT_EQ(CMasterData::Instance()->GetPropNum(CREATURE_PROPID_ACTORID), 1);
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    ASSERT_TRUE(master) << "the one player is the master";
    EXPECT_EQ(master->GetId(), 1);
    EXPECT_EQ(master->GetName(), "Ada");
    EXPECT_EQ(Started().mapId, test::kStageMap);
}

TEST_F(FightStartUp, TheHostSwitchesTheShadersToTheirCheapVariantBelowAHighProfileDevice) {
    struct Case {
        const char* mhz;
        const char* memory;
        bool cheap;
    };
    // Graphics memory stays fixed while processor speed and memory vary. All three are set before
    // the host is built, because it makes its first choice at its own start.
    settings::Set("device.graphics_memory_mb", "2048");
    settings::Set("device.cpu_mhz", "1000");
    settings::Set("device.memory_mb", "1000");
    Client& host = Host(false);
    Step();
    EXPECT_TRUE(engine::ShaderGlobals().IsKeywordEnabled("_LOWDEVICE_ON")) << "at the host's start";
    // The first case follows a start that switched the keyword on, so it also proves that a strong
    // device switches it off again. The next case must then bring it back.
    for (const Case c : {Case{"2400", "5800", false}, Case{"1800", "2500", true}, Case{"1000", "1000", true}}) {
        settings::Set("device.cpu_mhz", c.mhz);
        settings::Set("device.memory_mb", c.memory);
        host.PerformanceSettings();
        EXPECT_EQ(engine::ShaderGlobals().IsKeywordEnabled("_LOWDEVICE_ON"), c.cheap) << c.mhz;
    }
}

}  // namespace
}  // namespace kavo
