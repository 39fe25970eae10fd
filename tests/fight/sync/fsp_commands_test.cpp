/*
 * Checks how fight command records are filled by their constructors, how a receiver picks one out
 * by its kind, and which commands reach a view when its object is destroyed.
 */
#include "fight/sync/fsp_commands.h"

#include <gtest/gtest.h>

#include "fight/core/c_monster.h"
#include "fight/view/views/c_view_object.h"

namespace kavo {
namespace {

TEST(FightCommands, AMoveTakesItsKindFromTheStickAngle) {
    struct Case {
        float angle;
        MoveEnum move;
    };
    // The lower bound belongs to the range: 45 is already right, 135 back and 225 left. Front
    // needs less than 45 or more than 315, so 315 itself is still left.
    for (const Case c : {Case{44.9f, MoveEnum::eFront}, Case{315.1f, MoveEnum::eFront}, Case{45, MoveEnum::eRight},
                         Case{135, MoveEnum::eBack}, Case{225, MoveEnum::eLeft}, Case{315, MoveEnum::eLeft}})
        EXPECT_EQ(CmdFspLogicMove(Vector3(1, 5, 0), c.angle).m_moveDir, c.move) << c.angle;
    const CmdFspLogicMove move(Vector3(1.5f, 9, -2), 0);
    EXPECT_EQ(move.m_dir, KavoGame::Vector2d::FromFloats(1.5f, -2)) << "the height is dropped";
    EXPECT_EQ(move.GetCmdType(), CmdFspEnum::eFspMove);
}

TEST(FightCommands, StartWithTheirDefaultsAndTargetsOnlyWhenGiven) {
    EXPECT_TRUE(CmdFspHit().bPlayerAni);
    EXPECT_EQ(CmdFspBuff().effectScale, 1);
    EXPECT_TRUE(CmdFspDynamicEffect().bCreate);
    EXPECT_TRUE(CmdFspMove().m_moveAni);
    EXPECT_FALSE(CmdFspMove().m_isSprint);

    const CMonster target(0, 7);
    const auto pos = KavoGame::Vector2d::FromInts(3, 4);
    // Type and id are copied from the target, here a monster with id 7. The start position is not
    // given and stays zero.
    const CmdFspLogicSendSkill aimed(101, &target, pos, KavoGame::Vector2d::up);
    EXPECT_EQ(aimed.targetType, EThingType::THINGCLASS_MONSTER);
    EXPECT_EQ(aimed.targetId, 7);
    EXPECT_EQ(aimed.m_targetPos, pos);
    EXPECT_TRUE(aimed.m_startPos.EqualsZero());
    // A null owner is allowed and gives type NONE with id 0.
    const CmdFspLogicCancelSkill cancel(101, nullptr);
    EXPECT_EQ(cancel.ownerType, EThingType::THINGCLASS_NONE);
    EXPECT_EQ(cancel.ownerId, 0);
}

TEST(FightCommands, AReceiverReadsOnlyTheRecordOfTheKind) {
    const CmdFspStopMove stop;
    const IFspCmdType& command = stop;
    EXPECT_NO_THROW(command.As<CmdFspStopMove>());
    // As compares the kind and throws, so a wrong guess by a receiver cannot read one record as
    // another.
    EXPECT_THROW(command.As<CmdFspMove>(), TypeError);
}

TEST(FightCommands, ADestroyedObjectEndsItsViewOrItsBulletsEffect) {
    struct Object : CMonster {
        using CMonster::CMonster;
        void Show(std::shared_ptr<CViewObject> view, int32_t index) {
            m_mtBase = std::move(view);
            m_index = index;
        }
    };
    struct Recorder : CViewObject {
        // The base handles the command first, so the view really changes state; the recorder only
        // adds the index of an effect command.
        void DoCmd(const IFspCmdType& cmd) override {
            CViewObject::DoCmd(cmd);
            if (cmd.GetCmdType() == CmdFspEnum::eDynamicEffect)
                removed.push_back(cmd.As<CmdFspDynamicEffect>().index);
        }
        std::vector<int32_t> removed;
    };
    Object plain(0, 1);
    auto view = std::make_shared<Recorder>();
    plain.Show(view, 0);
    plain.Destory();
    EXPECT_TRUE(view->GetIsDestory());

    Object bullet(0, 2);
    auto multi = std::make_shared<Recorder>();
    // This type makes the view one that outlives a single bullet: destroying the bullet sends an
    // effect command instead of ending the view.
    multi->m_mtType = eMtType::MtSkill_MultiBullet;
    bullet.Show(multi, 5);
    bullet.Destory();
    EXPECT_FALSE(multi->GetIsDestory());
    // The bullet's index of 5 arrives in the command as 3.
    EXPECT_EQ(multi->removed, std::vector<int32_t>{3});
}

}  // namespace
}  // namespace kavo
