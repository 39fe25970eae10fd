/*
 * Builds a scene's map areas from table text and follows them from their rows to the effects they
 * show and the master who walks into them. Showing an area creates effects in the effect manager,
 * and a guard event gives the master an arrow towards it. Entering the area must undo both, which
 * the tests read from the effect count and the master's state.
 */
#include <gtest/gtest.h>

#include "fight/core/c_map.h"
#include "fight/core/c_map_area_obj_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/fight_tables_support.h"
#include "fight/host/client_presentation.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/view/c_effect_mgr.h"

namespace kavo {
namespace {

using KavoGame::Vector2d;

// Area 1 of stage 1 at world (10, 10), 4 by 4, facing 90 degrees; area 2 at world (30, 30); areas 3 and 4 at
// places whose doubling in float rounds otherwise than in fixed point.
const std::string kAreas =
    test::CsvText(9, {"1,1,0,10,10,4,4,90,", "1,2,0,30,30,4,4,0,", "1,3,0,0.1,7.3,4,4,0,", "1,4,0,-0.1,37.7,4,4,0,"});
// The area, its arrow and the guard arrow; their resources are nowhere, so they never load.
const std::string kEffects = test::CsvText(7, {"300028,1,,0,0,0,", "300029,1,,0,0,0,", "330000008,1,,0,0,0,"});

class MapAreas : public testing::Test {
protected:
    // The tables have to be loaded before InitMapArea reads them, and the frame afterwards lets
    // the created areas join the scene.
    MapAreas() {
        InstallClientPresentation();
        test::LoadTables({{KavoGame::eAC_CsvMapAreaCfg, kAreas}, {KavoGame::eAC_CsvEffectCfg, kEffects}});
        m_scene->InitMapArea();
        m_scene->EnterFrame(1);
    }
    // These managers outlive the fixture, so each test empties them for the next one.
    ~MapAreas() override {
        CMapMgr::Destroy();
        CThingMgr::CleanUp();
        m_effects.Destroy();
    }

    void Guard(bool show, const std::shared_ptr<CMapAreaObj>& area) {
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::MapAreaGuard, FGEventArg::List{show, area});
    }

    std::shared_ptr<CMap> m_scene = CMapMgr::Create<CMap>(1, 1);
    CEffectMgr& m_effects = *CEffectMgr::CreateInstance(true);
};

TEST_F(MapAreas, ComeFromTheirRowsAndShowingTwiceLeavesOnlyTheLastPair) {
    const std::shared_ptr<CMapAreaObj> area = CMapAreaObjMgr::GetByDataType(1);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->GetId(), 1);
    EXPECT_EQ(area->GetPos(), Vector2d::FromInts(20, 20)) << "world units become logic units";
    EXPECT_EQ(area->GetDir(), Vector2d::right);
    EXPECT_EQ(CMapAreaObjMgr::GetByDataType(2)->GetDir(), Vector2d::up);
    EXPECT_FALSE(CMapAreaObjMgr::GetByDataType(5));
    // Each coordinate is made fixed point and then doubled there.
    EXPECT_EQ(CMapAreaObjMgr::GetByDataType(3)->GetPos(), Vector2d::FromRaw(13106, 956824));
    // For area 3, 0.1 is 6553 raw after truncation and doubles to 13106; doubling first would give
    // 13107. Negative values truncate towards zero, so -0.1 mirrors this as -13106.
    EXPECT_EQ(CMapAreaObjMgr::GetByDataType(4)->GetPos(), Vector2d::FromRaw(-13106, 4941414));

    // One showing makes two effects, the area and its arrow. Without the cleanup the second call
    // would leave four.
    area->SetShow(true);
    area->SetShow(true);
    EXPECT_EQ(m_effects.Count(), 2) << "the first pair goes when the area is shown again";
    EXPECT_TRUE(CMapAreaObjMgr::IsExistShowMapAreaObj());
    area->SetShow(false);
    EXPECT_EQ(m_effects.Count(), 0);
    EXPECT_FALSE(CMapAreaObjMgr::IsExistShowMapAreaObj());
}

TEST_F(MapAreas, TheMasterWalkingInHidesTheAreaAndTakesDownItsArrowEvenBeforeItLoaded) {
    const auto master = CPlayerMgr::CreateMaster(0);
    // The master starts far outside the area, so that the later move is what triggers the entry.
    master->SetPos(Vector2d::FromInts(100, 100));
    master->EnterScene(*m_scene);
    const std::shared_ptr<CMapAreaObj> area = CMapAreaObjMgr::GetByDataType(1);
    area->SetShow(true);
    Guard(true, area);
    // The arrow has an id as soon as it is requested, even though its resource has not loaded;
    // that id is what lets it be cancelled.
    ASSERT_NE(master->GetGuardEffect(), 0);
    EXPECT_EQ(master->GetTargetMapArea(), area);

    // Inside the area before the arrow has loaded.
    master->SetPos(Vector2d::FromInts(20, 20));
    // This one check hides the area, records its id and drops both the arrow and the target.
    master->CheckArea();
    EXPECT_FALSE(area->IsShow());
    EXPECT_EQ(master->GetAreaId(), 1);
    EXPECT_EQ(master->GetGuardEffect(), 0);
    EXPECT_FALSE(master->GetTargetMapArea());
    // The update gives pending loads their chance, so an arrow that had merely been forgotten
    // would show up in the count.
    m_effects.Update(0, 0);
    EXPECT_EQ(m_effects.Count(), 0) << "no arrow loads late and stays";
}

}  // namespace
}  // namespace kavo
