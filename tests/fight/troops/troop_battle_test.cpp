/*
 * Runs whole troop battles the way scripts start them, from a JSON description sent through the
 * Lua message bridge to the last team leaving. The fixture hooks the broadcast callback and
 * collects the notices in a Lua table; Frame advances logic, engine and presentation together, and
 * RunBattle repeats it until the battle is over. The tests then compare the order and number of
 * notices with what is left in the team, creature, view and entity managers. A normal battle gives
 * nine notices, four at its start and five at its end.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/bus/msg_manager.h"
#include "fight/troops/c_slg_creature.h"
#include "fight/troops/c_slg_creature_mgr.h"
#include "fight/troops/c_slg_map.h"
#include "fight/troops/c_team.h"
#include "fight/troops/c_team_battle_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "fight/view/views/c_view_object.h"
#include "fight/view/views/c_view_object_mgr.h"
#include "game_support/game_test.h"
#include "tests/fight/troops/troop_stage.h"

namespace kavo::test {
namespace {

constexpr float kFrameSeconds = 0.032f;

/// Battles sent from Lua on the troop stage; the notices that reach the scripts are kept in `notices` there.
class TroopBattles : public GameTest {
protected:
    TroopBattles() {
        // Message listeners are cleared before the battle's own are registered; the other way
        // round, the new ones would be wiped out.
        MsgManager::UnInit();
        CTeamMgr::InitListener();
        Lua().SetGlobal("city", m_stage.m_city);
        Lua().SetGlobal("scene", m_stage.m_sceneRoot);
        Lua().SetGlobal("axis", m_stage.m_battleAxis);
        // The script reads the three nodes as globals, so they have to be set before it runs.
        // Notices are stored in order of arrival, counted from 1.
        RunLua(R"lua(
            notices = {}
            QZUtil.SetBroadcastMsgToLuaCbk(function(key, text) notices[#notices + 1] = { key = key, text = text } end)
            map = KavoGame.CSLGMap.CreateInstance()
            assert(map:IsSlgMap())
            map:InitByLua(city, scene, axis)
            function Send(text) QZUtil.BroadcastMsgToNativeWithParam("TeamBattle:action_input_slg_team_info", { str = text }) end
            function Keys() local keys = {} for i, notice in ipairs(notices) do keys[i] = notice.key end return keys end
        )lua");
    }
    ~TroopBattles() override { CTeamMgr::UnInitStatics(); }

    // The text travels as a Lua global instead of being pasted into the script, so quotes,
    // brackets and broken JSON need no escaping.
    void Send(const std::string& text) {
        Lua().SetGlobal("text", text);
        RunLua("Send(text)");
    }
    void Frame() {
        TroopStage::LogicFrame();
        Step(1, kFrameSeconds);
        m_stage.Present(kFrameSeconds);
    }
    /// Frames until the battle is over and every team has left; the number of frames, or -1 after `most`.
    int32_t RunBattle(int32_t most = 3000) {
        for (int32_t frame = 1; frame <= most; ++frame) {
            Frame();
            // Teams appear some frames after the description arrives. Without the lower bound, the
            // empty team list of the first frames would pass for a finished battle.
            if (frame > CTeamFakeInputSetup && CTeamMgr::GetAllTeam().empty() && !CTeamBattleMgr::IsBattleStart())
                return frame;
        }
        return -1;
    }
    int32_t NoticeCount() { return RunLua("return #notices").To<int32_t>(); }
    std::shared_ptr<CSLGMap> Map() { return CSLGMap::Current(); }

    static constexpr int32_t CTeamFakeInputSetup = 31;
    TroopStage m_stage;
};

TEST_F(TroopBattles, ABattleSentFromLuaAnnouncesItselfMovesTheCameraAndEndsInVictory) {
    Send(TroopStage::Battle());
    // The four opening notices are sent while the description is handled, so they are there
    // without a frame having run.
    EXPECT_EQ(NoticeCount(), 4) << "begin and camera, before any frame";
    Frame();
    TimelineManager& timelines = *TimelineManager::CreateInstance(true);
    const Ref<Node> timeline = timelines.ShowSLGTimeline(1036);
    ASSERT_TRUE(timeline) << "the timeline of direction 1";
    EXPECT_LT(glm::distance(timeline->Position(), Vector3(50, 0, 50)), 1e-4) << "at the building";
    const int32_t frames = RunBattle();
    // 300 frames of 0.032 seconds are 9.6 seconds of battle; a lower number would mean that the
    // fight was cut short.
    EXPECT_GT(frames, 300);
    EXPECT_TRUE(timelines.ScriptTimelines().empty());
    // The nine keys must match in order and number. The building notice comes twice, third with
    // active false to hide the building and ninth with true to show it again. Fight positions and
    // camera coordinates are checked by their shape, not by their values.
    RunLua(R"lua(
        local expected = { "BattleScene:action_open", "MainCity:action_temp_unlock_area",
            "MainCity:action_set_build_show_from_slg", "WorldMap:action_camera_move_to_slg_battle",
            "BattleSuccessPop:action_open", "MainCity:OnCopySLGFight", "BattleScene:action_close",
            "MainCity:action_temp_lock_rect", "MainCity:action_set_build_show_from_slg" }
        local keys = Keys()
        assert(#keys == #expected, table.concat(keys, ", "))
        for i, key in ipairs(expected) do assert(keys[i] == key, i .. ": " .. keys[i]) end
        assert(notices[2].text == "5")
        assert(notices[3].text:find('{"buildPos":5,"active":false,"fightPos":[', 1, true) == 1, notices[3].text)
        local result = '{"m_id":3,"m_pos":5,"m_building_id":77,"m_win":true,"m_fov":2}'
        assert(notices[5].text == result and notices[6].text == result, notices[5].text)
        assert(notices[9].text:find('"active":true', 1, true))
        local camera = notices[4].text
        assert(camera:find('^{"posX":') and camera:find('"fov":1.5}$'), camera)
    )lua");
    EXPECT_TRUE(m_log.Contains("CampClear: Monster"));
    // Each side has 17 creatures, which fits a hero and the formation's most, four rows of four.
    EXPECT_EQ(Map()->GetSlgCreatureList().size(), 34u) << "17 against 17";
}

TEST_F(TroopBattles, TwentyBattlesInARowLeaveNoTeamViewOrLiveEntityBehind) {
    const size_t roots = Node::Roots().size();
    for (int32_t battle = 0; battle < 20; ++battle) {
        // The remainder runs through directions 0 to 3, so each of them is fought five times.
        Send(TroopStage::Battle(3, battle % 4));
        ASSERT_GT(RunBattle(), 0) << "battle " << battle;
        // A few more frames give views and entities time to go after the last team has left.
        for (int32_t frame = 0; frame < 3; ++frame)
            Frame();
        EXPECT_TRUE(CTeamMgr::GetAllTeam().empty());
        EXPECT_EQ(CSlgCreatureMgr::Table().Count(), 0);
        EXPECT_EQ(m_stage.m_entities->GetEntitysNum(), 0u) << "battle " << battle;
    }
    EXPECT_EQ(Map()->GetSlgCreatureList().size(), 20u * 34u) << "the list keeps every creature that entered";
    // The map's list still holds the creatures, so their views can be examined: each must be
    // marked as destroyed and have no entities attached.
    for (const std::shared_ptr<CSlgCreature>& creature : Map()->GetSlgCreatureList()) {
        ASSERT_TRUE(creature->GetMtBase());
        EXPECT_TRUE(ClientView(creature->GetMtBase())->GetIsDestory());
        EXPECT_TRUE(creature->GetMtBase()->m_listEnt.empty());
    }
    EXPECT_EQ(Map()->GetObjList(EThingType::THINGCLASS_SLGCREATURE).size(), 0u) << "the scene let them all go";
    // The overlay stays; the teams' panels went with them.
    EXPECT_LE(Node::Roots().size(), roots + 1);
    EXPECT_EQ(NoticeCount(), 20 * 9);
}

TEST_F(TroopBattles, InputThatCannotStartABattleSendsNothingAndTheNextOneWorks) {
    // The inputs range from text that is no JSON, through wrong types and a wrong root, to a
    // well-formed description with a direction that has no timeline.
    for (const std::string& text :
         {std::string("battle"), std::string(R"({"m_id" 3})"), std::string(R"({"m_id": 3, "self_info": []})"),
          std::string(R"({"m_id": "three"})"), std::string(R"([1, 2])"),
          std::string(R"({"enemy_direction": 7, "self_info": [{}]})"),
          std::string(R"({"self_info": [{"m_troop_list": [{"m_id": 5, "m_num": "many"}]}]})")}) {
        Send(text);
        // 40 frames go past the 31 that RunBattle allows for teams to appear, so a team arriving
        // late would be noticed.
        for (int32_t frame = 0; frame < 40; ++frame)
            Frame();
        EXPECT_EQ(NoticeCount(), 0) << text;
        EXPECT_TRUE(CTeamMgr::GetAllTeam().empty()) << text;
    }
    EXPECT_TRUE(m_log.Contains("no timeline shows a battle from direction 7"));
    Send(TroopStage::Battle());
    EXPECT_GT(RunBattle(), 0);
    EXPECT_EQ(NoticeCount(), 9);
}

TEST_F(TroopBattles, ABattleThatCannotEndDoesNotKeepTheNextOneFromEnding) {
    // Defenders without troops have no hit points to lose, so their camp is never cleared.
    Send(R"({"m_pos": 5, "m_id": 3, "m_building_id": 77, "m_world_pos": {"x": 50, "z": 50},
             "self_info": [{"m_troop_list": [{"m_id": 5, "m_num": 400}]}],
             "enemy_info": [{"m_hero_id": 13, "m_troop_list": [{"m_id": 150, "m_num": 0}]}]})");
    // -1 means that 600 frames passed without an end; the battle must still count as started for
    // the second one to replace it.
    ASSERT_EQ(RunBattle(600), -1);
    ASSERT_TRUE(CTeamBattleMgr::IsBattleStart());
    // The callback looks up the global `notices` on each call, so a new table is enough to count
    // the second battle by itself.
    RunLua("notices = {}");

    Send(TroopStage::Battle());
    ASSERT_GT(RunBattle(), 0);
    EXPECT_EQ(NoticeCount(), 9) << "the begin, camera and end notices";
    EXPECT_EQ(RunLua("return Keys()[5]").To<std::string>(), "BattleSuccessPop:action_open");
    EXPECT_TRUE(CTeamMgr::GetAllTeam().empty()) << "the first battle's teams left too";
}

TEST_F(TroopBattles, ASecondDescriptionBeforeTheFirstsTeamsCameReplacesIt) {
    Send(TroopStage::Battle());
    // Five frames are well short of the 31 after which teams are expected, so the first battle has
    // no creatures yet.
    for (int32_t frame = 0; frame < 5; ++frame)
        Frame();
    Send(TroopStage::Battle(3, 2));
    ASSERT_GT(RunBattle(), 0) << "no team is left behind";
    EXPECT_EQ(Map()->GetSlgCreatureList().size(), 34u) << "one battle's teams came";
    // Four notices from the first description and nine from the second.
    EXPECT_EQ(NoticeCount(), 13) << "two beginnings, one end";
}

TEST_F(TroopBattles, HandingTheMapItsNodesAgainKeepsItsOneSceneView) {
    const std::shared_ptr<LogicView> scene = Map()->GetSceneMt();
    ASSERT_TRUE(scene);
    RunLua("map:InitByLua(city, scene, axis)");
    Frame();
    EXPECT_EQ(Map()->GetSceneMt(), scene);
    const auto& views = CViewObjectMgr::Instance()->GetList();
    // The same scene pointer does not rule out a second view beside it, so the views of that type
    // are counted as well.
    EXPECT_EQ(std::count_if(views.begin(), views.end(),
                            [](const auto& view) { return view->GetTypeName() == "KavoGame.CViewSLGScene"; }),
              1);
    Send(TroopStage::Battle());
    EXPECT_GT(RunBattle(), 0) << "the battle still runs on it";
}

TEST_F(TroopBattles, WithoutTheTroopMapNoBattleIsAnnounced) {
    // The fixture has already set the map up; handing it nil for the city takes that setup back.
    RunLua("map:InitByLua(nil, scene, axis)");
    Send(TroopStage::Battle());
    EXPECT_EQ(NoticeCount(), 0);
    EXPECT_TRUE(m_log.Contains("a troop battle needs the troop map and its home-city nodes"));
}

TEST_F(TroopBattles, ABattleOfStageZeroEndsWithoutEndNoticesButRemovesItsTeams) {
    Send(TroopStage::Battle(0));
    ASSERT_GT(RunBattle(), 0);
    // Just the four opening notices; the five of the end are left out for stage 0.
    EXPECT_EQ(NoticeCount(), 4);
    EXPECT_EQ(CTeamBattleMgr::StageID(), 0);
}

}  // namespace
}  // namespace kavo::test
