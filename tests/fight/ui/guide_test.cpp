#include <gtest/gtest.h>

#include "base/settings.h"
#include "core/bus/msg_manager.h"
#include "core/config/util_user_data.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/fight_tables_support.h"
#include "fight/host/client.h"
#include "fight/host/client_init.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/components/ui_event_listener.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/guide/game_archive_mgr.h"
#include "fight/ui/guide/guide_mgr.h"
#include "fight/view/resources/fight_assets_fixture.h"
#include "fight/view/stage/timeline_manager.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/application.h"
#include "platform/engine/preferences.h"
#include "platform/engine/render/lighting.h"
#include "services/services_test.h"

namespace kavo::test {
namespace {

using namespace KavoGame;

constexpr std::string_view kSkillGuides =
    "MapId,HeroType,Times,StopAll,GuideText,TextID\n0,1,2,3,4,5\nint,int,int,bool,string,int\n"
    "3,31,1,1,first,0\n3,31,2,0,second,0\n";

class Guides : public FightAssetsTest {
protected:
    Guides() {
        AddFightBundle({.nResID = 992, .strUrl = "ui/fight_guide", .strName = "fight_guide", .iType = "panelInfo"},
                       "fight_guide.node.json",
                       R"({"name": "fight_guide", "children": [{"name": "PosRoot", "children": [{"name": "Tips",
                           "children": [{"name": "TipText", "components": [{"type": "Text"}]}]}]}]})");
        Ready();
        LoadTables({{eAC_CsvSkillGuideCfg, kSkillGuides}, {eAC_CsvMapCfg, kMaps}, {eAC_CsvSceneCfg, kScenes}});
        // A running fight: pausing stops its frames.
        PVPStartParam fight;
        fight.gameParam.mapId = 1;
        GameServerManager::Instance()->Start(fight);
        m_guides = GuideMgr::CreateInstance(false);
        settings::Set("sdk.record_file", (m_data / "calls.jsonl").string());
    }

    GuideMgr* m_guides = nullptr;
};

// The battle controls' side of a skill guide, where it points and what its tap fires, is theirs to show.
TEST_F(Guides, PauseTheFightForASkillGuideAndResumeOnATapCountingEachOccurrence) {
    GameServerManager& logic = *GameServerManager::Instance();
    m_guides->OnStartGame(3);
    m_guides->CheckShowSkillGuide(31);
    EXPECT_TRUE(logic.IsPause());
    ASSERT_TRUE(
        TickUntil([&] { return m_guides->GetForceGuideView() && m_guides->GetForceGuideView()->ActiveSelf(); }));
    EXPECT_EQ(m_guides->GetCurGuideTimes(), 1);
    m_guides->OnClickForceGuide();
    EXPECT_FALSE(logic.IsPause());
    EXPECT_FALSE(m_guides->GetForceGuideView()->ActiveSelf());

    m_guides->CheckShowSkillGuide(31);
    EXPECT_EQ(m_guides->GetCurGuideTimes(), 2);
    EXPECT_TRUE(m_guides->GetForceGuideView()->ActiveSelf());
    m_guides->OnClickForceGuide();
    // No third guide, and a new fight starts the count over.
    m_guides->CheckShowSkillGuide(31);
    EXPECT_FALSE(logic.IsPause());
    m_guides->Init();
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::StartGame,
                                                 FGEventArg::From(StartGamePara(3, std::nullopt)));
    m_guides->CheckShowSkillGuide(31);
    EXPECT_EQ(m_guides->GetCurGuideTimes(), 1);
    EXPECT_THAT(
        RecordedCalls(m_data / "calls.jsonl", "attribution"),
        testing::ElementsAre(testing::HasSubstr("[RPG_RELEASE_ENERGY]"), testing::HasSubstr("[RPG_ENERGY_FULL_2]")));
}

TEST_F(Guides, ShowTheLastForcedGuideRequestedBeforeTheViewArrivedWithItsTip) {
    int first = 0;
    int second = 0;
    m_guides->ShowForceGuide(1, 2, 3, "first", [&] { ++first; });
    m_guides->ShowForceGuide(4, 5, 6, "tap here", [&] { ++second; });
    ASSERT_TRUE(TickUntil([&] { return static_cast<bool>(m_guides->GetForceGuideView()); }));
    const Ref<Node> view = m_guides->GetForceGuideView();
    EXPECT_EQ(view->Find("PosRoot")->Position(), Vector3(4, 5, 6));
    EXPECT_EQ(view->Find("PosRoot/Tips/TipText")->GetComponent<canvas::Text>()->GetText(), "tap here");
    m_guides->OnClickForceGuide();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    m_guides->ShowForceGuide(0, 0, 0, "", {});
    EXPECT_FALSE(view->Find("PosRoot/Tips")->ActiveSelf());
}

TEST_F(Guides, ATimelineGuideTappedBeforeItsTimeClosesOnceAndMarksItsTutorialStep) {
    AddFightBundle({.nResID = 201, .strUrl = "ui/guide_tap", .strName = "guide_tap", .iType = "panelInfo"},
                   "guide_tap.node.json", R"({"name": "guide_tap", "components": [{"type": "Animator"}], "children": [
                       {"name": "PosRoot", "components": [{"type": "RectTransform"}]},
                       {"name": "ClickEventNode", "components": [{"type": "RectTransform"}]},
                       {"name": "TempFuncRoot"}]})");
    Ready();
    LoadTables({{eAC_CsvGuideCfg, "Index,DestroyTime\n0,1\nint,int\n201,1000\n"}});
    std::vector<int32_t> events;
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::TimelineEvent,
                                               [&](const FGEventArg& id) { events.push_back(id.To<int32_t>()); });
    m_guides->ShowGuideBtn(201, 50, 60, 1006, 3);
    ASSERT_TRUE(TickUntil([&] { return static_cast<bool>(m_guides->GetGuideView()); }));
    const Ref<Node> view = m_guides->GetGuideView();
    EXPECT_EQ(view->Find("PosRoot")->GetComponent<canvas::RectTransform>()->AnchoredPosition(), Vector2(50, 60));
    EXPECT_FALSE(view->Find("TempFuncRoot")->ActiveSelf()) << "shown in test mode only";

    view->Find("ClickEventNode")->GetComponent<UIEventListener>()->OnGuideClick();
    EXPECT_EQ(events, std::vector<int32_t>{1003});
    EXPECT_FALSE(m_guides->GetGuideView());
    view->Find("ClickEventNode")->GetComponent<UIEventListener>()->OnGuideClick();
    EXPECT_EQ(events, std::vector<int32_t>{1003}) << "the closing view does not answer a second tap";
    for (int step = 0; step < 200; ++step)
        CFrameTimeMgr::Instance()->Advance();
    EXPECT_EQ(events, std::vector<int32_t>{1003}) << "the time-out was taken back";
    Step();
    EXPECT_FALSE(view) << "the view goes five seconds after the tap";
    EXPECT_THAT(RecordedCalls(m_data / "calls.jsonl", "attribution"),
                testing::ElementsAre(testing::HasSubstr("[NewHandTrack][DESTROY_BAR_CLICK_BAR]")));
}

TEST_F(Guides, ATimelineGuideShownOverAnotherReplacesItAndOnlyTheNewOneAnswers) {
    for (const auto& [id, name] : {std::pair{201, "guide_one"}, std::pair{202, "guide_two"}})
        AddFightBundle({.nResID = id, .strUrl = "ui/" + std::string(name), .strName = name, .iType = "panelInfo"},
                       std::string(name) + ".node.json",
                       R"({"name": ")" + std::string(name) + R"(", "children": [{"name": "ClickEventNode"}]})");
    Ready();
    LoadTables({{eAC_CsvGuideCfg, "Index,DestroyTime\n0,1\nint,int\n201,1000\n202,3000\n"}});
    std::vector<int32_t> events;
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::TimelineEvent,
                                               [&](const FGEventArg& id) { events.push_back(id.To<int32_t>()); });
    m_guides->ShowGuideBtn(201, 0, 0, 0, 0);
    ASSERT_TRUE(TickUntil([&] { return static_cast<bool>(m_guides->GetGuideView()); }));
    const Ref<Node> first = m_guides->GetGuideView();
    m_guides->ShowGuideBtn(202, 0, 0, 0, 0);
    ASSERT_TRUE(TickUntil([&] { return m_guides->GetGuideView() && m_guides->GetGuideView() != first; }));
    const Ref<Node> second = m_guides->GetGuideView();

    // The first one's display time has passed, the second one's not.
    for (int step = 0; step < 40; ++step)
        CFrameTimeMgr::Instance()->Advance();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(m_guides->GetGuideView(), second);
    first->Find("ClickEventNode")->GetComponent<UIEventListener>()->OnGuideClick();
    EXPECT_TRUE(events.empty()) << "the replaced guide answers no tap";
    second->Find("ClickEventNode")->GetComponent<UIEventListener>()->OnGuideClick();
    EXPECT_EQ(events, std::vector<int32_t>{1003});
    for (int step = 0; step < 200; ++step)
        CFrameTimeMgr::Instance()->Advance();
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(events, std::vector<int32_t>{1003});
}

class Archive : public GameTest {};

TEST_F(Archive, StoresTheCheckpointForTheUserOnlyWithArchivingOn) {
    GameArchiveMgr archive;
    UtilUserData::SetUserId(77);
    archive.SetArchiveNode(GameArchiveNode::Stage3_Timeline3);
    EXPECT_FALSE(engine::Preferences::HasKey(GameArchiveMgr::GameArchiveNodeName));
    archive.EnableArchive(true);
    archive.SetArchiveNode(GameArchiveNode::Stage3_Timeline3);
    EXPECT_EQ(engine::Preferences::GetInt(GameArchiveMgr::GameArchiveNodeName), 4);
    EXPECT_EQ(engine::Preferences::GetInt(GameArchiveMgr::GameUID), 77);
    archive.Init();
    EXPECT_EQ(archive.TargetLoadGameArchiveNode(), GameArchiveNode::Stage3_Timeline3);
    UtilUserData::SetUserId(78);
    EXPECT_EQ(GameArchiveMgr::ReadGameArchiveNodeFromCache(), GameArchiveNode::None);
    UtilUserData::SetUserId(77);
    GameArchiveMgr::ClearGameArchive();
    archive.EnableArchive(true);
    EXPECT_EQ(archive.TargetLoadGameArchiveNode(), GameArchiveNode::None);
}

TEST_F(Archive, ResumesWithTheFirstFightUpToTheFourthCutSceneAtTheHostsDefaultStage) {
    Build(R"({"name": "FightGame", "components": [{"type": "Client", "m_DefaultStageId": 7}]})");
    std::vector<bool> fights;
    std::vector<int32_t> stages;
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::StartArchive, FGEventDelegate([&](const FGEventArg& info) {
                                                   fights.push_back(info.Unbox<GameArchiveLoadInfo>()->ContainFight);
                                                   stages.push_back(info.Unbox<GameArchiveLoadInfo>()->MapId);
                                               }));
    GameArchiveMgr archive;
    for (const GameArchiveNode node :
         {GameArchiveNode::None, GameArchiveNode::Stage3_Timeline4, GameArchiveNode::EnterSLG1})
        archive.Load(node);
    EXPECT_EQ(fights, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(stages, (std::vector<int32_t>{7, 7, 7}));
    EXPECT_EQ(archive.TargetLoadGameArchiveNode(), GameArchiveNode::EnterSLG1);
    archive.OnLoaded();
    EXPECT_EQ(archive.LoadCount, 1);
    EXPECT_EQ(archive.TargetLoadGameArchiveNode(), GameArchiveNode::None);
}

// The prologue's cut-scenes, without assets: each plays until it is released.
constexpr std::string_view kCutScenes =
    "Index,ResId,Start,Duration,Layer,BlackMask,HideHead,Bgm,BindRes,Track,Parent,BornPos,EndChat,Fresh\n"
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13\n"
    "int,int,int,int,int,bool,bool,string,int,string,string,string,int,int\n"
    "1002,1,0,300,5,0,0,,0,,,,0,1\n1003,1,0,300,5,0,0,,0,,,,0,1\n1008,1,0,300,5,0,0,,0,,,,0,1\n"
    "1017,1,0,300,5,0,0,,0,,,,0,1\n"
    "1018,1,0,300,5,0,0,,0,,,,0,1\n";

class ArchiveChains : public GameTest {
protected:
    ArchiveChains() {
        settings::Set("sdk.record_file", (m_data / "calls.jsonl").string());
        LoadTables({{eAC_CsvTimelineCfg, kCutScenes}});
        Build(R"({"name": "FightGame", "components": [{"type": "Client"}]})");
        Client::Inst()->_deviceLevel = EnumDeviceLevel::High;
        m_timelines.Init();
        FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::ExitFightGame,
                                                   [this](const FGEventArg&) { ++m_exits; });
        MsgManager::SetMsgToLuaCbk(
            [this](std::string key, std::string text) { m_notices.push_back(key + "=" + text); });
    }
    ~ArchiveChains() override { m_timelines.CleanUp(); }

    /// Ends the cut-scene that plays and gives the one that follows, 0 for none.
    int32_t EndCutScene() {
        m_timelines.ReleaseTimeline({});
        return m_timelines.GetCurTimelineId();
    }
    std::vector<std::string> Funnel() const { return RecordedCalls(m_data / "calls.jsonl", "attribution"); }

    GameArchiveMgr& m_archive = *GameArchiveMgr::CreateInstance(false);
    TimelineManager& m_timelines = *TimelineManager::CreateInstance(true);
    int32_t m_exits = 0;
    std::vector<std::string> m_notices;
};

TEST_F(ArchiveChains, AfterTheFirstFightThreeCutScenesFollowEachOtherAndTheLastLeavesForHome) {
    engine::RenderSettings::Current().m_fog = false;
    m_archive.PlayStage3_Timeline2();
    EXPECT_EQ(m_archive.CurGameArchiveNode, GameArchiveNode::Stage3_Timeline2);
    EXPECT_EQ(m_timelines.GetCurTimelineId(), 1003);
    EXPECT_FALSE(engine::RenderSettings::Current().m_fog);

    EXPECT_EQ(EndCutScene(), 1008);
    EXPECT_EQ(m_archive.CurGameArchiveNode, GameArchiveNode::Stage3_Timeline3);
    EXPECT_THAT(Funnel(), testing::ElementsAre(testing::HasSubstr("[NewHandTrack][VIDEO2_PLAY_END]")));
    const engine::RenderSettings& render = engine::RenderSettings::Current();
    EXPECT_TRUE(render.m_fog) << "the drive is hazy on a high-profile device";
    EXPECT_EQ(render.m_fog_mode, engine::FogMode::Linear);
    EXPECT_EQ(render.m_fog_color, Color(0.73f, 0.76f, 0.84f, 1));
    EXPECT_EQ(render.m_fog_end_distance, 450);

    EXPECT_EQ(EndCutScene(), 1017);
    EXPECT_EQ(m_archive.CurGameArchiveNode, GameArchiveNode::Stage3_Timeline4);
    EXPECT_EQ(m_exits, 0);
    EXPECT_EQ(EndCutScene(), 0);
    EXPECT_EQ(m_archive.CurGameArchiveNode, GameArchiveNode::EnterSLG1);
    EXPECT_EQ(m_exits, 1) << "the fight side is left for home";
    EXPECT_EQ(m_notices, (std::vector<std::string>{"user:action_open_maincity="}));
}

TEST_F(ArchiveChains, TheWarehouseMeetingHandsTheGuideToTheScriptsAtHome) {
    m_archive.Play_JiuGuanJiaoTan();
    EXPECT_EQ(m_timelines.GetCurTimelineId(), 1018);
    EXPECT_EQ(m_archive.CurGameArchiveNode, GameArchiveNode::None);
    EXPECT_EQ(EndCutScene(), 0);
    EXPECT_EQ(m_archive.CurGameArchiveNode, GameArchiveNode::CangKuJiaoTan_End);
    EXPECT_EQ(m_exits, 1);
    EXPECT_EQ(m_notices, (std::vector<std::string>{"user:action_open_maincity=", "user:action_guidetolua=172"}));
}

TEST_F(ArchiveChains, TheFirstStagesOpeningCutSceneReportsItsShotsAndMarksTheArchiveAtItsEnd) {
    LayoutMgr::CreateInstance(true)->PlayTimeline1();
    EXPECT_EQ(m_timelines.GetCurTimelineId(), 1002);
    RunFor(3.1);
    EXPECT_THAT(Funnel(), testing::ElementsAre(testing::HasSubstr("[NewHandTrack][VIDEO1_SHOT1_MASK]")));
    EXPECT_EQ(m_archive.CurGameArchiveNode, GameArchiveNode::None);
    EXPECT_EQ(EndCutScene(), 0);
    EXPECT_EQ(m_archive.CurGameArchiveNode, GameArchiveNode::Stage3_Timeline1);
}

TEST_F(ArchiveChains, TheProloguesLastCutSceneReportsTheEndAndQuitsTenSecondsLater) {
    LayoutMgr::CreateInstance(true)->PlayGameEndTimeline();
    EXPECT_EQ(m_timelines.GetCurTimelineId(), 1018) << "every player is in the second group";
    EXPECT_TRUE(Funnel().empty());
    EXPECT_EQ(EndCutScene(), 0);
    EXPECT_THAT(Funnel(), testing::ElementsAre(testing::HasSubstr("[NewHandTrack][WAREHOUSE_MEETING_TALKING_END]"),
                                               testing::HasSubstr("[NewHandTrack][PLAY_END_3]")));
    RunFor(9.9);
    EXPECT_FALSE(engine::Application::IsQuitting());
    RunFor(0.2);
    EXPECT_TRUE(engine::Application::IsQuitting());
}

}  // namespace
}  // namespace kavo::test
