/*
 * Drives the guide manager through skill guides and forced guides, then the archive manager
 * through storing and resuming a checkpoint. The guide view comes from a bundle and is missing
 * until some ticks have passed, so the guide tests tick until it is there before they look into
 * it. A tap then runs what the guide was waiting for and hides the view. The archive tests go
 * through the preferences store, where the checkpoint is kept beside the id of the user it belongs
 * to.
 */
#include <gtest/gtest.h>

#include "app/util_user_data.h"
#include "fight/config/guide/game_archive_mgr.h"
#include "fight/config/guide/guide_mgr.h"
#include "fight/config/resources/fight_assets_fixture.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/fight_tables_support.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/fg_event_system_mgr.h"
#include "platform/canvas/text.h"
#include "platform/engine/preferences.h"

namespace kavo::test {
namespace {

using namespace KavoGame;

// Both rows are for map 3 and hero 31, the values the test passes to OnStartGame and
// CheckShowSkillGuide. Times 1 and 2 pick the row for the first and second showing; only the first
// has StopAll set.
constexpr std::string_view kSkillGuides =
    "MapId,HeroType,Times,StopAll,GuideText,TextID\n0,1,2,3,4,5\nint,int,int,bool,string,int\n"
    "3,31,1,1,first,0\n3,31,2,0,second,0\n";

class Guides : public FightAssetsTest {
protected:
    // The node tree holds just the path PosRoot/Tips/TipText, which the forced guide test looks up
    // by name.
    Guides() {
        AddFightBundle({.nResID = 992, .strUrl = "ui/fight_guide", .strName = "fight_guide", .iType = "panelInfo"},
                       "fight_guide.node.json",
                       R"({"name": "fight_guide", "children": [{"name": "PosRoot", "children": [{"name": "Tips",
                           "children": [{"name": "TipText", "components": [{"type": "Text"}]}]}]}]})");
        Ready();
        test::LoadTables(
            {{eAC_CsvSkillGuideCfg, kSkillGuides}, {eAC_CsvMapCfg, test::kMaps}, {eAC_CsvSceneCfg, test::kScenes}});
        // A running fight on map 1: pausing stops its frames.
        PVPStartParam start;
        start.gameParam = {0, 1, 7, 1, 1};
        GameServerManager::Instance()->Start(start);
        m_guides = GuideMgr::CreateInstance(false);
        // Replaces firing the skill with a record of the hero. The lambda captures the fixture, so
        // it may be called only while the test runs.
        m_guides->m_fireSkill = [this](int32_t hero) { m_fired.push_back(hero); };
    }

    GuideMgr* m_guides = nullptr;
    std::vector<int32_t> m_fired;
};

TEST_F(Guides, PauseTheFightForASkillGuideAndFireTheSkillAndResumeOnATap) {
    GameServerManager& logic = *GameServerManager::Instance();
    m_guides->OnStartGame(3);
    m_guides->CheckShowSkillGuide(31);
    EXPECT_TRUE(logic.IsPause());
    // The fight is paused before the view is there, and ticking still brings the view in while the
    // pause holds.
    ASSERT_TRUE(
        TickUntil([&] { return m_guides->GetForceGuideView() && m_guides->GetForceGuideView()->ActiveSelf(); }));
    EXPECT_EQ(m_guides->GetCurGuideTimes(), 1);
    m_guides->OnClickForceGuide();
    EXPECT_EQ(m_fired, (std::vector<int32_t>{31}));
    EXPECT_FALSE(logic.IsPause());
    EXPECT_FALSE(m_guides->GetForceGuideView()->ActiveSelf());

    m_guides->CheckShowSkillGuide(31);
    EXPECT_EQ(m_guides->GetCurGuideTimes(), 2);
    // The view is loaded by now, so it shows within the call and needs no ticks.
    EXPECT_TRUE(m_guides->GetForceGuideView()->ActiveSelf());
    m_guides->OnClickForceGuide();
    // No third guide, and a new fight starts the count over.
    m_guides->CheckShowSkillGuide(31);
    // Two guides have been shown and no row has Times 3, so this request leaves the fight running.
    EXPECT_FALSE(logic.IsPause());
    m_guides->OnStartGame(3);
    m_guides->CheckShowSkillGuide(31);
    EXPECT_EQ(m_guides->GetCurGuideTimes(), 1);
}

TEST_F(Guides, ShowTheLastForcedGuideRequestedBeforeTheViewArrivedWithItsTip) {
    int first = 0;
    int second = 0;
    // Both requests come before the view is loaded. The second replaces the first entirely:
    // position, tip and callback, so the first callback never runs.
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

class Archive : public GameTest {};

TEST_F(Archive, StoresTheCheckpointForTheUserOnlyWithArchivingOn) {
    GameArchiveMgr archive;
    UtilUserData::SetUserId(77);
    // Archiving is still off on a new manager, so nothing reaches the store.
    archive.SetArchiveNode(GameArchiveNode::Stage3_Timeline3);
    EXPECT_FALSE(engine::Preferences::HasKey(GameArchiveMgr::GameArchiveNodeName));
    archive.EnableArchive(true);
    archive.SetArchiveNode(GameArchiveNode::Stage3_Timeline3);
    EXPECT_EQ(engine::Preferences::GetInt(GameArchiveMgr::GameArchiveNodeName), 4);
    EXPECT_EQ(engine::Preferences::GetInt(GameArchiveMgr::GameUID), 77);
    archive.Init();
    EXPECT_EQ(archive.TargetLoadGameArchiveNode(), GameArchiveNode::Stage3_Timeline3);
    // The checkpoint is still stored, but under user 77, so user 78 reads None. The id goes back
    // to 77 before the clearing, so the None read after it is not due to a foreign user.
    UtilUserData::SetUserId(78);
    EXPECT_EQ(GameArchiveMgr::ReadGameArchiveNodeFromCache(), GameArchiveNode::None);
    UtilUserData::SetUserId(77);
    GameArchiveMgr::ClearGameArchive();
    archive.EnableArchive(true);
    EXPECT_EQ(archive.TargetLoadGameArchiveNode(), GameArchiveNode::None);
}

TEST_F(Archive, ResumesWithTheFirstFightUpToTheFourthCutScene) {
    std::vector<bool> fights;
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::StartArchive, FGEventDelegate([&](const Value& info) {
                                                   fights.push_back(info.Unbox<GameArchiveLoadInfo>()->ContainFight);
                                               }));
    GameArchiveMgr archive;
    // Load raises StartArchive before it returns, which lets the flags be compared right after the
    // loop without a tick.
    for (const GameArchiveNode node :
         {GameArchiveNode::None, GameArchiveNode::Stage3_Timeline4, GameArchiveNode::EnterSLG1})
        archive.Load(node);
    EXPECT_EQ(fights, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(archive.TargetLoadGameArchiveNode(), GameArchiveNode::EnterSLG1);
    // The target is the node of the last Load until OnLoaded resets it. LoadCount counts finished
    // loads: three calls to Load and one to OnLoaded give 1.
    archive.OnLoaded();
    EXPECT_EQ(archive.LoadCount, 1);
    EXPECT_EQ(archive.TargetLoadGameArchiveNode(), GameArchiveNode::None);
}

}  // namespace
}  // namespace kavo::test
