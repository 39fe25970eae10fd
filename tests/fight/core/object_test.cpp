/*
 * Checks how fight objects move through a scene's zone grid, what their views are told, and which
 * enemy a scan picks. The fixture makes a scene through CMapMgr and a RecordingView that notes
 * commands and direct turns. The scene and thing managers are global, so they are emptied after
 * each test. The scan tests also create the scan manager before they place creatures.
 */
#include <gtest/gtest.h>

#include "fight/ai/brains/c_ai_monster.h"
#include "fight/ai/skills/c_scan_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_map_area_obj.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_player.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "fight/view/views/c_view_object.h"
#include "support/log_capture.h"

namespace kavo {
namespace {

using KavoGame::Vector2d;

// A scene with its zone grid and no level.
struct GridScene : CMap {
    GridScene(int32_t sceneId, int32_t typeId) : CMap(sceneId, typeId) {
        // Columns, rows and their product are filled in by hand, which gives GetZone its bounds
        // without running CreateScene.
        m_ZoneInfo = {kZoneGrid, kZoneGrid, kZoneGrid * kZoneGrid};
    }
};

// Keeps the kinds of the commands that reach it and its direct turns.
struct RecordingView : CViewObject {
    RecordingView() { AddMoveInfo({}); }
    void DoCmd(const IFspCmdType& cmd) override {
        // The base view handles the command first, so the recording adds to the normal behaviour
        // instead of replacing it.
        CViewObject::DoCmd(cmd);
        kinds.push_back(cmd.GetCmdType());
        if (cmd.GetCmdType() == CmdFspEnum::eDynamicEffect)
            removedEffect = cmd.As<CmdFspDynamicEffect>().index;
    }
    void SetDir(Vector3 dir, int32_t index) override {
        CViewObject::SetDir(dir, index);
        ++directTurns;
    }
    std::vector<CmdFspEnum> kinds;
    int32_t directTurns = 0;
    // -1 means that no effect command has arrived yet.
    int32_t removedEffect = -1;
};

class Objects : public testing::Test {
protected:
    ~Objects() override {
        CMapMgr::Destroy();
        CThingMgr::CleanUp();
    }

    // Looks in the zone's list for the object's own class and compares addresses, so an equal but
    // different object does not count. The zone must lie inside the grid, because GetZone's result
    // is dereferenced unchecked.
    bool InZone(int32_t zone, const CObject& object) {
        const CZone::ObjectList& list = m_scene->GetZone(zone, true)->GetObjList(object.GetClassId());
        return std::ranges::any_of(list, [&](const auto& entry) { return entry.get() == &object; });
    }

    std::shared_ptr<GridScene> m_scene = CMapMgr::Create<GridScene>(1, 1);
    std::shared_ptr<RecordingView> m_view = std::make_shared<RecordingView>();
};

TEST_F(Objects, PositionsMoveObjectsBetweenZonesAndOutsideTheGridIntoNone) {
    test::LogCapture log;
    const auto area = std::make_shared<CMapAreaObj>(0, 4);
    area->SetMtBase(m_view, 0);
    // Zones are 10 units wide and numbered row by row with 26 to a row: x 55 is column 5 and y 5
    // is row 0, hence zone 5.
    area->SetPos(Vector2d::FromInts(55, 5));
    m_scene->Enter(area);
    EXPECT_EQ(area->GetZoneId(), 5);
    EXPECT_TRUE(InZone(5, *area));

    area->SetPos(Vector2d::FromInts(5, 5));
    EXPECT_EQ(area->GetZoneId(), 0);
    EXPECT_FALSE(InZone(5, *area));
    EXPECT_FALSE(InZone(0, *area)) << "zone 0 holds no objects";

    area->SetPos(Vector2d::FromInts(65, 5));
    EXPECT_TRUE(InZone(6, *area));

    // y 300 is row 30, so the id is 30 x 26 = 780, past the last zone 675. The object keeps that
    // id but is in no list, and the failed lookup is logged once.
    area->SetPos(Vector2d::FromInts(5, 300));
    EXPECT_EQ(area->GetZoneId(), 780);
    EXPECT_FALSE(InZone(6, *area));
    EXPECT_EQ(log.Count("超出范围的zoneId：780"), 1);

    area->SetPos(Vector2d::FromInts(65, 5));
    EXPECT_TRUE(InZone(6, *area));
    m_scene->Leave(area);
    EXPECT_FALSE(InZone(6, *area));
}

TEST_F(Objects, TheWalkingHeroKeepsItsFacingUnlessItSprints) {
    const auto hero = std::make_shared<CMasterPlayer>(0);
    hero->SetMtBase(m_view, 0);
    // Without the sprint reason the hero's own direction stays zero and no command is sent, yet
    // the view is turned directly once.
    hero->SetDir(Vector2d::up, true, false, 0, false);
    EXPECT_EQ(hero->GetDir(), Vector2d::zero);
    EXPECT_TRUE(m_view->kinds.empty());
    EXPECT_EQ(m_view->directTurns, 1);

    // A sprint stores the direction and reaches the view as a rotation command, so the count of
    // direct turns stays at 1.
    hero->SetDir(Vector2d::up, true, true, CObject::kFromSprint, false);
    EXPECT_EQ(hero->GetDir(), Vector2d::up);
    EXPECT_EQ(m_view->kinds, std::vector{CmdFspEnum::eFspRotation});
    EXPECT_EQ(m_view->directTurns, 1);

    hero->SetDir(Vector2d::right, false, true, CObject::kFromKeepDir, false);
    EXPECT_EQ(hero->GetDir(), Vector2d::up) << "reason 7 never turns";
}

TEST_F(Objects, AMultiBulletViewDropsOnlyTheBulletsEffect) {
    const auto area = std::make_shared<CMapAreaObj>(0, 4);
    m_view->m_mtType = eMtType::MtSkill_MultiBullet;
    area->SetMtBase(m_view, 5);
    // Destory must leave this view alive and only send it an effect command, which arrives with
    // index 3.
    area->Destory();
    EXPECT_EQ(m_view->removedEffect, 3);
    EXPECT_FALSE(m_view->GetIsDestory());

    area->StopMove(0);
    // The single entry is the one Destory sent; StopMove on an area object adds nothing.
    EXPECT_EQ(m_view->kinds, std::vector{CmdFspEnum::eDynamicEffect}) << "only creatures tell their view they stop";
}

// A monster without a monster row that enters a scene all the same.
struct Walker final : CMonster {
    using CMonster::CMonster;
    bool CreateRenderInterface() override { return CCreature::CreateRenderInterface(); }
};

TEST_F(Objects, TheEnemyScanFindsTheNearestEnemyThatCanBeHitInTheZonesRound) {
    CScanMgr::CreateInstance(false)->Init();
    int64_t uid = 0;
    // Places a living creature with its own uid and view. The position is set before Enter, so the
    // creature joins the zone it stands in. Health, camp and states can still be changed
    // afterwards, as the dead, stealthy and unbreakable ones below show.
    const auto place = [&](float x, float y, int32_t camp, bool enter = true) {
        auto creature = std::make_shared<Walker>(0, ++uid);
        creature->SetMtBase(std::make_shared<RecordingView>(), 0);
        creature->SetPropNum(CREATURE_PROPID_HPMAXCUR, 100);
        creature->SetPropNum(CREATURE_PROPID_HPCUR, 100);
        creature->SetPropNum(CREATURE_PROPID_REALCAMP, camp);
        creature->SetPos(Vector2d(KavoGame::FixedMath::Create(x), KavoGame::FixedMath::Create(y)));
        if (enter)
            EXPECT_TRUE(m_scene->Enter(creature));
        return creature;
    };
    // The searcher stands near the edge of its zone; the nearest enemy that counts is over the edge.
    const auto searcher = place(59.5f, 55, 1);
    place(59.4f, 55, 1);                                        // a friend
    place(59.2f, 55, 0);                                        // no camp
    place(59.3f, 55, 2)->SetPropNum(CREATURE_PROPID_HPCUR, 0);  // dead
    place(59.5f, 55.2f, 2)->SetState(DState::State_InStealthMode, true);
    place(59.5f, 54.8f, 2)->SetState(DState::State_Unbreakable, true);
    place(59.6f, 55, 2, false);               // in a zone, but never entered the fight
    const auto over = place(60.5f, 55, 2);    // 1 away, in the next zone
    const auto first = place(58, 55, 2);      // 1.5 away
    const auto same = place(61, 55, 2);       // 1.5 away too, found after `first`
    const auto beyond = place(62.5f, 55, 2);  // beyond the reach of 2
    EXPECT_EQ(searcher->GetZoneId(), over->GetZoneId() - 1);

    const KavoGame::Fixed reach = KavoGame::FixedMath::Create(2);
    // The six creatures that must be ignored stand 0.1 to 0.3 away, nearer than `over` at 1, so
    // wrongly accepting one of them would change the result.
    EXPECT_EQ(m_scene->ScanEnemy(*searcher, reach), over);
    m_scene->Leave(over);
    EXPECT_EQ(m_scene->ScanEnemy(*searcher, reach), first) << "of two as near, the first found";
    m_scene->Leave(first);
    EXPECT_EQ(m_scene->ScanEnemy(*searcher, reach), same);
    m_scene->Leave(same);
    // Only `beyond` is left on the enemy side, 3 away from the searcher and so outside the reach
    // of 2.
    EXPECT_EQ(m_scene->ScanEnemy(*searcher, reach), nullptr);
    // `over` and `same` stood in this zone too and have left, so `beyond` alone keeps it from
    // being empty.
    const CZone& next = *m_scene->GetZone(beyond->GetZoneId(), true);
    EXPECT_FALSE(next.IsEmpty());
    m_scene->Leave(beyond);
    EXPECT_TRUE(next.IsEmpty());
}

TEST_F(Objects, OnMapsOfTypeFourOnTheEnemyScanPassesOverMonstersWhoseBrainIsPaused) {
    CScanMgr::CreateInstance(false)->Init();
    const struct {
        int32_t mapType;
        // The paused monster is 2 away and the other 5 away, both within the reach of 10. Type 3
        // returns the nearer, paused one; types 4 and 7 pass over it.
        Vector2d found;
    } cases[] = {{3, Vector2d::FromInts(52, 50)}, {4, Vector2d::FromInts(50, 45)}, {7, Vector2d::FromInts(50, 45)}};
    for (const auto& c : cases) {
        const auto scene = CMapMgr::Create<GridScene>(1, c.mapType);
        int64_t uid = 0;
        const auto place = [&](Vector2d pos, int32_t camp) {
            auto creature = std::make_shared<Walker>(0, ++uid);
            creature->SetMtBase(std::make_shared<RecordingView>(), 0);
            creature->SetPropNum(CREATURE_PROPID_HPMAXCUR, 100);
            creature->SetPropNum(CREATURE_PROPID_HPCUR, 100);
            creature->SetPropNum(CREATURE_PROPID_REALCAMP, camp);
            creature->SetPos(pos);
            EXPECT_TRUE(scene->Enter(creature));
            return creature;
        };
        const auto searcher = place(Vector2d::FromInts(50, 50), 1);
        const auto paused = place(Vector2d::FromInts(52, 50), 2);
        paused->SetAiMonster(std::make_shared<CAiMonster>());
        paused->GetAiMonster()->IsPause = true;
        place(Vector2d::FromInts(50, 45), 2);

        const std::shared_ptr<CCreature> found = scene->ScanEnemy(*searcher, KavoGame::FixedMath::Create(10));
        // A fatal check, because the next line dereferences the result.
        ASSERT_TRUE(found) << "map type " << c.mapType;
        EXPECT_EQ(found->GetPos(), c.found) << "map type " << c.mapType;
        // Uids start at 1 again in each round, so the scene and creatures of this round are
        // cleared before the next.
        CMapMgr::Destroy();
        CThingMgr::CleanUp();
    }
}

}  // namespace
}  // namespace kavo
