#include <gtest/gtest.h>

#include "fight/core/c_map.h"
#include "fight/core/c_map_area_obj.h"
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
        m_ZoneInfo = {kZoneGrid, kZoneGrid, kZoneGrid * kZoneGrid};
    }
};

// Keeps the kinds of the commands that reach it and its direct turns.
struct RecordingView : CViewObject {
    RecordingView() { AddMoveInfo({}); }
    void DoCmd(const IFspCmdType& cmd) override {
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
    int32_t removedEffect = -1;
};

class Objects : public testing::Test {
protected:
    ~Objects() override {
        CMapMgr::Destroy();
        CThingMgr::CleanUp();
    }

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
    hero->SetDir(Vector2d::up, true, false, 0, false);
    EXPECT_EQ(hero->GetDir(), Vector2d::zero);
    EXPECT_TRUE(m_view->kinds.empty());
    EXPECT_EQ(m_view->directTurns, 1);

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
    area->Destory();
    EXPECT_EQ(m_view->removedEffect, 3);
    EXPECT_FALSE(m_view->GetIsDestory());

    area->StopMove(0);
    EXPECT_EQ(m_view->kinds, std::vector{CmdFspEnum::eDynamicEffect}) << "only creatures tell their view they stop";
}

}  // namespace
}  // namespace kavo
