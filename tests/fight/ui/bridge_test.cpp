/*
 * Sends the fight side the messages that the city's scripts send and checks what comes back. The
 * fixture records notices to Lua as "key=text" and the parameters of started fights. A test
 * registers the handlers with ClientInit::InitListener, broadcasts a request and, where the answer
 * is delayed, moves the frame clock on with Advance. The global checkpoint, battle type and
 * auto-fight status are read directly.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/bus/msg_manager.h"
#include "fight/core/c_global_common_mgr.h"
#include "fight/host/client.h"
#include "fight/host/client_init.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "fight/ui/guide/game_archive_mgr.h"
#include "support/engine_test.h"

namespace kavo::test {
namespace {

class ScriptBridge : public EngineTest {
protected:
    ScriptBridge() {
        Listen();
        FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::StartGame, [this](const FGEventArg& start) {
            m_starts.push_back(start.To<StartGamePara>());
        });
    }
    // Kept apart from the constructor so that a test can set the callback again after
    // MsgManager::UnInit.
    void Listen() {
        MsgManager::SetMsgToLuaCbk(
            [this](std::string key, std::string text) { m_notices.push_back(key + "=" + text); });
    }
    // Runs whole steps and rounds up: with steps of 32 ms, 2950 ms becomes 93 steps, or 2976 ms.
    // The waits around a delay must leave room for that.
    static void Advance(int32_t ms) {
        for (int32_t t = 0; t < ms; t += CFrameTimeMgr::kStepMs)
            CFrameTimeMgr::CreateInstance(true)->Advance();
    }
    std::vector<std::string> m_notices;
    std::vector<StartGamePara> m_starts;
};

TEST_F(ScriptBridge, AnAreaFightRequestIsAnsweredOnceAfterARestartRegisteredTheHandlersAgain) {
    ClientInit::InitListener();
    MsgManager::UnInit();
    Listen();
    // Registered a second time after the UnInit. Handlers left over from the first time would
    // answer the request twice, and the comparison with a single notice would fail.
    ClientInit::InitListener();
    MsgManager::Broadcast("user:action_show_areafight", {{"str", Value("{\"area\":3}")}});
    Advance(2950);
    EXPECT_TRUE(m_notices.empty());
    Advance(64);
    EXPECT_EQ(m_notices, (std::vector<std::string>{"MainCity:OnRegionCheckpointFight={\"area\":3}"}));
}

TEST_F(ScriptBridge, ARecruitOutsideTheKnownIdsIsLoggedAndStillAnsweredWithItsNumbers) {
    ClientInit::InitListener();
    MsgManager::Broadcast("SLGMainCity:action_recruit_building",
                          {{"str", Value(R"({"m_pos": 4, "m_id": 199, "m_building_id": 12})")}});
    EXPECT_TRUE(m_log.Contains("救援副本id未配置 默认播放中"));
    Advance(6016);
    ASSERT_EQ(m_notices.size(), 1u);
    // The fields come back in another order than in the request, m_id first, so the answer is
    // written anew and not passed through as the area fight's text is.
    EXPECT_EQ(m_notices[0], R"(MainCity:OnCopyRecruitFight={"m_id":199,"m_pos":4,"m_building_id":12})");
}

TEST_F(ScriptBridge, ACastleLevelThatIsNoNumberIsStoredAsMinusOne) {
    ClientInit::InitListener();
    MsgManager::Broadcast("SLGMainCity:action_receive_autofight_castlelev", {{"str", Value("12")}});
    EXPECT_EQ(CGlobalCommonMgr::AutoFightCastleLev, 12);
    // The 12 left by the first message makes sure that the -1 is written by this one and is no
    // leftover.
    MsgManager::Broadcast("SLGMainCity:action_receive_autofight_castlelev", {{"str", Value("")}});
    EXPECT_EQ(CGlobalCommonMgr::AutoFightCastleLev, -1);
}

TEST_F(ScriptBridge, AnAttackClosesTheCityAndStartsItsStageWithItsHeroesInOrder) {
    ClientInit::InitListener();
    // Without an m_battle_type the attack counts as MainCity; with 1, as in the approach test
    // below, it counts as WorldMap. No Advance follows, so the start must happen within Broadcast.
    MsgManager::Broadcast("SLGMainCity:action_attck_building", {{"str", Value(R"({"m_id": 1, "autoFightStatus": 1,
        "hero_list": [{"m_id": 33, "m_level": 2, "m_star": 1, "m_hero_func_type": 1, "m_skill_lv": [1, 3]},
                      null,
                      {"m_id": 34, "m_level": 1, "m_star": 0, "m_hero_func_type": 3, "m_skill_lv": []}]})")}});
    EXPECT_EQ(m_notices, (std::vector<std::string>{"user:action_close_maincity="}));
    EXPECT_EQ(UtilFGNotifyLua::FgCheckPointId, 1);
    EXPECT_EQ(UtilFGNotifyLua::tpsBattleType, EnumTPSBattleType::MainCity);
    EXPECT_EQ(CGlobalCommonMgr::autoFightStatus, CGlobalCommonMgr::eAutoFightStatus::Enable);
    ASSERT_EQ(m_starts.size(), 1u);
    EXPECT_EQ(m_starts[0].m_sceneId, 1);
    // A null list stands for the default team, so it must be ruled out before the list is read.
    ASSERT_TRUE(m_starts[0].m_HeroPara);
    const std::vector<StartHeroPara>& heroes = *m_starts[0].m_HeroPara;
    ASSERT_EQ(heroes.size(), 2u) << "the null entry is skipped";
    EXPECT_EQ(heroes[0].HeroId, 33);
    EXPECT_EQ(heroes[0].Level, 2);
    EXPECT_EQ(heroes[0].HeroType, 1);
    EXPECT_EQ(heroes[0].SkillLv, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(heroes[1].HeroId, 34);
    EXPECT_EQ(heroes[1].HeroType, 3);
    EXPECT_TRUE(heroes[1].SkillLv.empty());
}

TEST_F(ScriptBridge, AnAttackWhoseHeroListCannotBeReadChangesNothing) {
    ClientInit::InitListener();
    // A readable attack comes first to set known values that the bad ones could spoil. Its own
    // start and notice are then cleared away.
    MsgManager::Broadcast("SLGMainCity:action_attck_building",
                          {{"str", Value(R"({"m_id": 1, "autoFightStatus": 1, "hero_list": []})")}});
    m_notices.clear();
    m_starts.clear();
    // The first text is a list whose hero has nothing but an id, the second an object where a list
    // belongs.
    for (const char* heroes : {R"([{"m_id": 35}])", R"({"m_id": 35})"}) {
        // Checkpoint, battle type and status all differ from the first attack's, so a handler that
        // stored one of them before reading the heroes would be caught. Doubled braces are how fmt
        // writes a single one.
        const std::string request =
            fmt::format(R"({{"m_id": 7, "m_battle_type": 1, "autoFightStatus": 2, "hero_list": {}}})", heroes);
        EXPECT_THROW(MsgManager::Broadcast("SLGMainCity:action_attck_building", {{"str", Value(request)}}), Error);
        EXPECT_EQ(UtilFGNotifyLua::FgCheckPointId, 1) << heroes;
        EXPECT_EQ(UtilFGNotifyLua::tpsBattleType, EnumTPSBattleType::MainCity);
        EXPECT_EQ(CGlobalCommonMgr::autoFightStatus, CGlobalCommonMgr::eAutoFightStatus::Enable);
    }
    // Longer than the cut scene's wait in the next test, so a start that was only put off would
    // show up here.
    Advance(2000);
    EXPECT_TRUE(m_starts.empty());
    EXPECT_TRUE(m_notices.empty());
}

TEST_F(ScriptBridge, TheApproachStageStartsOnlyAfterItsCutSceneHadItsTime) {
    ClientInit::InitListener();
    MsgManager::Broadcast(
        "SLGMainCity:action_attck_building",
        {{"str", Value(R"({"m_id": 5, "m_battle_type": 1, "autoFightStatus": 2, "hero_list": []})")}});
    EXPECT_EQ(UtilFGNotifyLua::tpsBattleType, EnumTPSBattleType::WorldMap);
    // The start comes after 1760 ms and no later than 1824 ms. The closing notice waits with it,
    // while in the plain attack both come at once.
    Advance(1760);
    EXPECT_TRUE(m_starts.empty());
    EXPECT_TRUE(m_notices.empty());
    Advance(64);
    ASSERT_EQ(m_starts.size(), 1u);
    EXPECT_EQ(m_starts[0].m_sceneId, 5);
    EXPECT_EQ(m_notices, (std::vector<std::string>{"user:action_close_maincity="}));
}

TEST_F(ScriptBridge, TheTavernChatGoesToTheFightSideFourSecondsLaterAndOtherChatsDoNothing) {
    ClientInit::InitListener();
    MsgManager::Broadcast("SLGMainCity:action_click_chat", {{"str", Value("6")}});
    MsgManager::Broadcast("SLGMainCity:action_click_chat", {{"str", Value("7")}});
    Advance(3968);
    EXPECT_TRUE(m_notices.empty());
    Advance(64);
    // Two clicks but a single notice, so one of the two ids was ignored.
    EXPECT_EQ(m_notices, (std::vector<std::string>{"user:action_close_maincity="}));
}

TEST_F(ScriptBridge, ACheckpointAttackStartsTheDefaultTeamOnItsStageOrNothing) {
    ClientInit::InitListener();
    // A scene of 0 stands for no start, as with checkpoint 103, whose id is stored all the same.
    for (const auto& [checkpoint, scene] : {std::pair{101, 5}, {102, 6}, {103, 0}, {104, 7}, {106, 8}}) {
        m_starts.clear();
        MsgManager::Broadcast("SLGMainCity:action_attck_Betabuilding",
                              {{"str", Value(fmt::format(R"({{"m_id": {}}})", checkpoint))}});
        EXPECT_EQ(UtilFGNotifyLua::FgCheckPointId, checkpoint);
        ASSERT_EQ(m_starts.size(), scene == 0 ? 0u : 1u) << checkpoint;
        if (scene != 0) {
            EXPECT_EQ(m_starts[0].m_sceneId, scene);
            EXPECT_FALSE(m_starts[0].m_HeroPara) << "the default team";
        }
    }
}

TEST_F(ScriptBridge, AGuideOrderMarksItsGuidesEndAndTheFirstOnlyBeforeTheFirstGuideEnded) {
    ClientInit::InitListener();
    using enum GameArchiveNode;
    GameArchiveMgr& archive = *GameArchiveMgr::CreateInstance(false);
    struct Case {
        GameArchiveNode before;
        const char* order;
        GameArchiveNode after;
    };
    // The node is set anew for each row, so the rows do not depend on one another. Order 1 moves
    // EnterSLG1 on to SLG1_GuideEnd but leaves EnterSLG2 alone, so a late order does not set the
    // progress back. Orders 4 and x change nothing.
    for (const Case& row :
         {Case{None, "3", SLG3_GuideEnd}, Case{None, "2", SLG2_GuideEnd}, Case{EnterSLG1, "1", SLG1_GuideEnd},
          Case{SLG1_GuideEnd, "1", SLG1_GuideEnd}, Case{EnterSLG2, "1", EnterSLG2}, Case{EnterSLG1, "4", EnterSLG1},
          Case{EnterSLG1, "x", EnterSLG1}}) {
        archive.SetArchiveNode(row.before);
        MsgManager::Broadcast("SLGMainCity:action_guide_order", {{"str", Value(row.order)}});
        EXPECT_EQ(archive.TargetLoadGameArchiveNode(), row.after)
            << row.order << " after " << static_cast<int32_t>(row.before);
    }
}

}  // namespace
}  // namespace kavo::test
