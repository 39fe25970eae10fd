/*
 * Drives single creatures through the fight logic and checks taunts, channel ticks, waiting
 * commands, camps and stealth, skill levels and charge marks. Time passes only where a test hands
 * over the next frame number, which makes the expected frames exact. Some tests set up global
 * state, namely the current map, the managers and the server context of the session; the map and
 * the context are taken down again by the test or its fixture. The last two fixtures load small
 * tables of their own, built on the shared skill heading.
 */
#include <gtest/gtest.h>

#include "fight/ai/skills/c_action.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_player.h"
#include "fight/core/fight_session.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/game_server_manager.h"
#include "fight/view/c_effect_mgr.h"
#include "fight/view/entities/entity_mgr.h"
#include "game_support/game_test.h"
#include "support/log_capture.h"
#include "tests/fight/fight_tables_support.h"

namespace kavo {
namespace {

using KavoGame::Vector2d;

// The three heading lines of the skill table: names, column numbers and types for 46 columns. A
// row added by a test must have its cells in this order; Delay is column 25 and the first level's
// data id column 26.
constexpr std::string_view kSkillHeader =
    "Id,Class,Name,Icon,ShowId,ChargeShowId,MaxLevel,Faint,Silent,NotForce,KindId,FlyReach,Type,CdId,CommonCd,"
    "ClickType,Stoppable,Targeting,ActionTime,MinRange,MaxRange,Charges,Width,Radius,Angle,Delay,Lv1,Lv2,Lv3,Lv4,"
    "Desc,FlySub,FlyDelaySub,Barrier,LogicId,Param1,Param2,EnterShoot,CostEnergy,GainEnergy,CostBullet,"
    "CriticalType,HeadShot,CastProgress,SelfCamp,Blood\n"
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,"
    "39,40,41,42,43,44,45\n"
    "int,int,string,int,int,int,int,bool,bool,bool,int,bool,int,int,int,int,bool,int,int,int,int,int,int,float,int,"
    "int,int,int,int,int,string,bool,bool,bool,int,int,int,bool,bool,int,int,int,int,bool,bool,int\n";

TEST(Taunt, TheTargetChangesOnlyForAFifthMoreTauntAndForgetsTheSilent) {
    CMonster monster(0, 1);
    CMonster a(0, 10);
    CMonster b(0, 11);
    CMonster c(0, 12);
    monster.BeHit(&a, 100);
    EXPECT_EQ(monster.CurTauntId(), 10);
    monster.BeHit(&b, 110);
    EXPECT_EQ(monster.CurTauntId(), 10) << "11000 is not above 1.2 × 10000";
    // Hits add up: 110 + 20 points make 13000, which is above 12000, so the target changes now.
    monster.BeHit(&b, 20);
    EXPECT_EQ(monster.CurTauntId(), 11);

    // 938 frames later both are forgotten at the next hit, by anyone.
    monster.EnterFrame(938);
    monster.BeHit(&c, 1);
    EXPECT_EQ(monster.CurTauntId(), 12);
    EXPECT_EQ(monster.GetTaunts().size(), 1U);

    // A player keeps no taunt list, so being hit leaves nothing behind.
    CMasterPlayer hero(0);
    hero.BeHit(&a, 100);
    EXPECT_TRUE(hero.GetTaunts().empty());
}

TEST(Taunt, WhenTheSilentTargetIsForgottenTheBestOfTheRestTakesOverAtOnce) {
    CMonster monster(0, 1);
    CMonster a(0, 10);
    CMonster b(0, 11);
    CMonster c(0, 12);
    monster.BeHit(&a, 100);
    // Sets the two hits 500 frames apart, so that one can be forgotten without the other. The
    // 11000 of b are too few to take over while a is remembered.
    monster.EnterFrame(500);
    monster.BeHit(&b, 110);
    EXPECT_EQ(monster.CurTauntId(), 10);

    // 938 frames after its hit the target is forgotten; the one who hit 438 frames ago is not.
    monster.EnterFrame(938);
    // The weak hit only sets off the forgetting. With a gone, b leads with 11000 against 100 for
    // c, and those two make up the list.
    monster.BeHit(&c, 1);
    EXPECT_EQ(monster.CurTauntId(), 11);
    EXPECT_EQ(monster.GetTaunts().size(), 2U);
}

TEST(Taunt, TheCreatureWithId9TauntsAHundredTimesHarderOnlyOnScenes5And7) {
    struct Case {
        int64_t id;
        int32_t scene;
        int32_t ratio;
    };
    for (const Case& c : {Case{9, 5, 300}, Case{9, 7, 300}, Case{9, 6, 3}, Case{8, 5, 3}, Case{9, 0, 3}}) {
        // Scene 0 means that no map is created, so the ratio is also asked for without a current
        // scene.
        if (c.scene)
            CMapMgr::Create<CMap>(c.scene, 1);
        CPlayer creature(c.id);
        creature.SetTauntRatio(3);
        EXPECT_EQ(creature.GetTauntRatio(), c.ratio) << c.id << " on " << c.scene;
        // Clears the map before the next case, or the case without a scene would still see the
        // previous one.
        CMapMgr::Destroy();
    }
}

// Counts the ticks of a channel by the frame they came in.
struct Ticks : CActionCallBackFunctor {
    bool CanDoThisActionInThisStatus(CActionParams&) override { return true; }
    bool onActivateEachTick(CActionParams&) override {
        frames.push_back(frame);
        return true;
    }
    int32_t frame = 0;
    std::vector<int32_t> frames;
};

TEST(Channel, A250MsIntervalKeepsItsRemainderAndTicksUntilTheContinuanceRunsOut) {
    CChannelAction channel;
    const auto ticks = std::make_shared<Ticks>();
    CActionParams params;
    params.m_continuance = 700;
    params.m_interval = 250;
    params.m_callBack = ticks;
    int32_t ranOut = 0;
    // The callback is not told the frame, so the loop counts in the functor's own field, which
    // onActivateEachTick then records. Heartbeat counts m_continuance down in params, and less
    // than 1 means it has run out.
    for (ticks->frame = 1; ticks->frame <= 30 && !ranOut; ++ticks->frame) {
        ASSERT_TRUE(channel.Heartbeat(params, ticks->frame));
        if (params.m_continuance < 1)
            ranOut = ticks->frame;
    }
    // The first tick comes with the first heartbeat, without waiting for an interval. The rest
    // fits a frame of about 32 ms: 8 frames are 256 ms, 16 are 512 ms, and 22 are 704 ms, past the
    // 700 ms of the channel.
    EXPECT_EQ(ticks->frames, (std::vector<int32_t>{1, 8, 16}));
    EXPECT_EQ(ranOut, 22);
}

class Commands : public testing::Test {
protected:
    Commands() {
        // The session outlives the fixture, so the destructor takes the context out again and no
        // later test finds a stale one.
        FightSession::Current().m_server.context = m_context;
        m_hero.SetPropNum(CREATURE_PROPID_HPMAXCUR, 10);
        m_hero.SetPropNum(CREATURE_PROPID_HPCUR, 10);
        m_hero.SetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL, 500);
    }
    ~Commands() override { FightSession::Current().m_server.context = nullptr; }

    // Raises the index in the shared context and hands the same number to the hero, so both agree
    // on the current frame.
    void Frame() { m_hero.EnterFrame(++m_context->currentFrameIndex); }
    void Move() { m_hero.PushCommand(std::make_shared<CmdFspLogicMove>(Vector2d::right, MoveEnum::eFront)); }

    std::shared_ptr<GameServerContext> m_context = std::make_shared<GameServerContext>();
    std::shared_ptr<CMasterPlayer> m_hold = std::make_shared<CMasterPlayer>(0);
    // Bound to the object m_hold owns, so it must be declared after it: members are initialised in
    // the order of their declaration.
    CMasterPlayer& m_hero = *m_hold;
};

TEST_F(Commands, AMoveOfTheBusyHeroWaitsUpTo200Ms) {
    m_hero.SetActionTime(150);
    Move();
    EXPECT_FALSE(m_hero.IsMoving());
    EXPECT_NE(m_hero.GetQueuedCommand(), nullptr);
    // Stops at the first frame in which the hero moves; five frames must be enough for the 150 ms
    // action to end and the waiting move to start.
    for (int32_t i = 0; i < 5 && !m_hero.IsMoving(); ++i)
        Frame();
    EXPECT_TRUE(m_hero.IsMoving()) << "the action ended within the wait";
    EXPECT_EQ(m_hero.GetQueuedCommand(), nullptr);

    m_hero.StopMove(0);
    // Now the action lasts longer than a move may wait. The 40 further frames run past its end and
    // show that the move was dropped, not merely put off.
    m_hero.SetActionTime(1000);
    Move();
    for (int32_t i = 0; i < 8; ++i)
        Frame();
    EXPECT_EQ(m_hero.GetQueuedCommand(), nullptr) << "dropped after seven tries";
    for (int32_t i = 0; i < 40; ++i)
        Frame();
    EXPECT_FALSE(m_hero.IsMoving());
}

TEST_F(Commands, CampsDecideEnemiesAndStealthHidesOnlyLivingEnemies) {
    CMonster a(0, 1);
    CMonster b(0, 2);
    CMonster neutral(0, 3);
    a.SetPropNum(CREATURE_PROPID_REALCAMP, 1);
    b.SetPropNum(CREATURE_PROPID_REALCAMP, 2);
    b.SetPropNum(CREATURE_PROPID_HPCUR, 5);
    EXPECT_TRUE(a.isEnemy(&b));
    EXPECT_FALSE(a.isEnemy(&a));
    // The neutral one never gets a camp, and a creature without one is nobody's enemy here, unlike
    // camps 1 and 2 to each other.
    EXPECT_FALSE(a.isEnemy(&neutral));
    EXPECT_FALSE(a.isEnemy(nullptr));
    b.SetState(DState::State_InStealthMode, true);
    EXPECT_FALSE(a.IsCanSeeObj(&b));
    // Stealth is still set; at 0 health it no longer hides the creature.
    b.SetPropNum(CREATURE_PROPID_HPCUR, 0);
    EXPECT_TRUE(a.IsCanSeeObj(&b));
}

class SkillLevels : public test::GameTest {};

// Skill 3804 keeps the data of its levels from row 500 on; rows 500 and 502 exist.
TEST_F(SkillLevels, ASkillIsAddedOnlyWithTheDataRowOfItsLevel) {
    const std::string skills = std::string(kSkillHeader) +
                               "3804,1,Mortar,0,3804,0,3,0,0,0,1,0,3,384,0,4,1,5,300,0,20,0,0,1.5,0,1000,"
                               "500,501,502,0,,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
    // An id followed by 23 commas makes the 24 cells of a data row, all empty but the first.
    const std::string padding(23, ',');
    const std::string data = test::CsvText(24, {"500" + padding, "502" + padding});
    test::LoadTables({{KavoGame::eAllCSV::eAC_CsvSkillCfg, skills}, {KavoGame::eAllCSV::eAC_CsvSkillDataCfg, data}});
    test::LogCapture log;
    CPlayer creature(1);

    EXPECT_FALSE(creature.skillAddSkill(9999, 1));
    EXPECT_TRUE(log.Contains("找不到技能:9999"));
    EXPECT_FALSE(creature.skillAddSkill(3804, 2)) << "level 2 reads row 2 + 500 - 1";
    EXPECT_TRUE(log.Contains("找不到技能数据:501"));
    EXPECT_TRUE(creature.GetSkills().empty());

    EXPECT_TRUE(creature.skillAddSkill(3804, 1));
    EXPECT_TRUE(creature.skillAddSkill(3804, 3)) << "row 502";
    ASSERT_EQ(creature.GetSkills().size(), 1U) << "a second level changes the skill it has";
    EXPECT_EQ(creature.GetSkills()[0]->mSkillLevel, 3);
    // Ids are counted on from the first level's cell: level 4 asks for 4 + 500 - 1 = 503, although
    // its own cell holds 0.
    EXPECT_FALSE(creature.skillAddSkill(3804, 4));
    EXPECT_TRUE(log.Contains("找不到技能数据:503"));
    EXPECT_EQ(creature.GetSkills()[0]->mSkillLevel, 3) << "a level without data leaves the skill as it was";
}

class ChargeMarks : public test::GameTest {};

TEST_F(ChargeMarks, AChargeShowsItsMarkAtHalfTheStartForTheSpedUpDelay) {
    const std::string skills = std::string(kSkillHeader) +
                               "3803,1,Mortar,0,3803,330000004,1,0,0,0,1,0,3,383,0,4,1,5,300,0,20,0,0,1.5,0,1000,"
                               "3803,3803,3803,3803,,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
    test::LoadTables({{KavoGame::eAllCSV::eAC_CsvSkillCfg, skills},
                      {KavoGame::eAllCSV::eAC_CsvEffectCfg,
                       "Id,ResId,ResName,LifeTime,SoundId,Shake,Remark\n0,1,2,3,4,5,6\n"
                       "int,int,string,float,int,int,string\n330000004,998,collect,0.5,0,0,\n"}});
    EntityMgr::CreateInstance(true);
    CEffectMgr& effects = *CEffectMgr::CreateInstance(true);
    CMapMgr::Create<CMap>(1001, 1001);
    CMasterPlayer hero(0);
    hero.SetPropNum(CREATURE_PROPID_ACCELERATE, 2000);
    EXPECT_TRUE(hero.doLogicCommand(std::make_shared<CmdFspSendChargeSkill>(3803, nullptr, 4, 0, 6, 0, 0, 1)));
    ASSERT_EQ(effects.Count(), 1);
    const CEffect* found = nullptr;
    // The command does not hand back the mark's id, so the ids are tried in turn. The count of 1
    // checked above means that the first hit is the right one.
    for (int32_t hid = 1; hid < 1000 && !found; ++hid)
        found = effects.GetEffect(hid);
    ASSERT_NE(found, nullptr);
    const CEffect& mark = *found;
    // Half of the start 4, 0, 6 given in the command.
    EXPECT_EQ(mark.m_entBaseInfo->m_vPos, Vector3(2, 0, 3));
    EXPECT_FLOAT_EQ(mark.m_maxTime, 0.5f) << "1000 ms at twice the speed";
    // The 1.5 of the Radius cell, on all three axes.
    EXPECT_EQ(mark.m_entBaseInfo->m_vScale, Vector3(1.5f));

    // The command still reports success for an unknown skill; only the unchanged count shows that
    // nothing was made.
    EXPECT_TRUE(hero.doLogicCommand(std::make_shared<CmdFspSendChargeSkill>(9999, nullptr, 4, 0, 6, 0, 0, 1)));
    EXPECT_EQ(effects.Count(), 1) << "a skill without a row shows nothing";

    CMapMgr::Destroy();
    EXPECT_EQ(effects.Count(), 0) << "the scene's marks go with it";
}

}  // namespace
}  // namespace kavo
