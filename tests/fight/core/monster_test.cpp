/*
 * Runs monsters built from small tables through removal after death, a timed boss boost,
 * difficulty scaling, a starting impact and patrol events. A test loads the tables, creates a
 * scene where one is needed, and then lets SetPublicPropList fill the monster's properties. Time
 * advances by calling EnterFrame by hand, 32 ms a step, so delays can be counted in frames. The
 * fixture clears the scene and thing managers afterwards.
 */
#include <climits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "fight/ai/skills/c_impact.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/game_event_mgr.h"
#include "game_support/game_test.h"
#include "tests/fight/fight_tables_support.h"

namespace kavo {
namespace {

using KavoGame::eAllCSV;

// Three lines precede the data: column names, column numbers and column types. All must list the
// same 36 columns in the same order.
constexpr std::string_view kMonsterHeader =
    "ID,Name,Remark,Type,VolRatio,AI,Camp,Model,MaxHp,MoveSpeed,Skills,Length,Width,Patrol,Barrier,Attack,Defence,"
    "DieEffect,DieSkill,DieLeave,Energy,HPHeight,IsBoss,CritRate,CritAdd,EnergyMax,EnergyHit,RageHp,RageSkill,"
    "BossSec,BossAtk,CanLock,MiniMap,RageAttack,BornAction,Faint\n"
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35\n"
    "int,string,string,int,float,int,int,int,int,int,string,float,float,int,int,int,int,int,int,int,int,float,bool,"
    "int,int,int,int,int,int,int,int,bool,bool,int,int,int\n";

/// A monster row of the given id, health, attack, removal delay and boss boost.
std::string Monster(int32_t id, int32_t hp, int32_t attack, int32_t dieLeave, int32_t bossSec, int32_t bossAtk) {
    // The fields follow the header column by column, so a column added there needs a value here.
    // Camp is fixed at 2, defence at 10 and IsBoss at 0.
    return std::to_string(id) + ",m,m,1,1,0,2,0," + std::to_string(hp) + ",2,0,1,1,0,0," + std::to_string(attack) +
           ",10,0,0," + std::to_string(dieLeave) + ",0,2,0,0,0,0,0,0,0," + std::to_string(bossSec) + "," +
           std::to_string(bossAtk) + ",0,0,0,0,0\n";
}

class Monsters : public test::GameTest {
protected:
    // The monster text stays in a member because the patrol test loads it again beside further
    // tables. Without an argument the pass level table has headers and no rows.
    void Load(std::string_view passLevels = "") {
        m_monsters = std::string(kMonsterHeader) + Monster(9301, 500, 40, 100, 0, 0) +
                     Monster(9302, 500, 100, 0, 3000, 50) + Monster(9303, 2'000'000'000, 2'000'000'000, 0, 0, 0) +
                     Monster(150008, 500, 40, 0, 0, 0);
        m_passLevels = std::string("Index,D1,D2,D3\n0,1,2,3\nint,string,string,string\n") + std::string(passLevels);
        test::LoadTables(
            {{eAllCSV::eAC_CsvMonsterCfg, m_monsters},
             {eAllCSV::eAC_CsvPassLevelCfg, m_passLevels},
             {eAllCSV::eAC_CsvStdImpactCfg,
              "Id,Name,LogicId,LogicDesc,Icon,IsCont,IsInterval,KindId,EffectId,EffectTime,EffectBind,IsLoop,Stand,"
              "Duration,Interval,LvValue,D1,V1,D2,V2,D3,V3,D4,V4,D5,V5,Desc\n"
              "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26\n"
              "int,string,int,string,string,bool,bool,int,int,int,int,bool,int,int,int,string,string,int,string,int,"
              "string,int,string,int,string,int,string\n"
              "1000000001,mark,14,faint,,1,0,4,0,0,0,0,0,5088,0,,faint,1,,0,,0,,0,,0,\n"}});
    }
    ~Monsters() override {
        CMapMgr::Destroy();
        CThingMgr::CleanUp();
    }

    std::string m_monsters, m_passLevels;
};

TEST_F(Monsters, ADeadMonsterIsRemovedOnTheFrameItsDelayRunsOut) {
    Load();
    CMonster monster(9301, 1);
    monster.SetPublicPropList();
    std::vector<bool> kept;
    // A death without a killer is allowed. Each later EnterFrame returns whether the monster
    // stays, and the step with 4 ms left still keeps it.
    monster.OnDie(nullptr);
    for (int32_t frame = 1; frame <= 4; ++frame)
        kept.push_back(monster.EnterFrame(frame));
    EXPECT_EQ(kept, (std::vector<bool>{true, true, true, false})) << "100 ms: 68, 36, 4, then -28";
}

TEST_F(Monsters, ABossGainsItsAttackBoostOnceOnTheStepThatReachesItsTime) {
    Load();
    CMonster boss(9302, 1);
    boss.SetPublicPropList();
    int32_t boosted = 0;
    // Runs on to frame 120, well past the boost, so a boost added on each later frame would push
    // the attack above the expected value.
    for (int32_t frame = 1; frame <= 120; ++frame) {
        boss.EnterFrame(frame);
        // Notes the first frame on which the attack differs from the row's 100. After 93 steps the
        // count is 2976 ms, still short of 3000.
        if (!boosted && boss.GetPropNum(CREATURE_PROPID_RUNE_ATTACK) != 100)
            boosted = frame;
    }
    EXPECT_EQ(boosted, 94) << "94 x 32 ms is the first count of 3000 or more";
    // The boost is a bonus in thousandths: 50 is 5 %, which the fixed-point bonus of 0.0499... rounds down to 104.
    EXPECT_EQ(boss.GetPropNum(CREATURE_PROPID_RUNE_ATTACK), 104);
}

TEST_F(Monsters, AFieldBattleScalesByItsDifficultyAndStopsAtTheIntRange) {
    // Difficulty 1 multiplies by 1, difficulty 2 by 3, and difficulty 3 is left empty.
    Load("3,1|1|1,3|3|3,\n");
    const auto scene = CMapMgr::Create<CMap>(1001, 103);
    // The difficulty has to be set before SetPublicPropList, which applies the factors as it fills
    // the properties.
    scene->m_NormalId = 2;
    CMonster strong(9303, 1);
    strong.SetPublicPropList();
    // 2,000,000,000 x 3 does not fit an int, so the result stops at INT_MAX instead of wrapping to
    // a negative value.
    EXPECT_EQ(strong.GetMaxHP(), INT_MAX);
    EXPECT_EQ(strong.GetPropNum(CREATURE_PROPID_RUNE_ATTACK), INT_MAX);
    CMonster plain(9301, 2);
    plain.SetPublicPropList();
    // The same factor of 3 turns 500 health into 1500 and 10 defence into 30.
    EXPECT_EQ(plain.GetMaxHP(), 1500);
    EXPECT_EQ(plain.GetPropNum(CREATURE_PROPID_RUNE_DEFENCE), 30);

    scene->m_NormalId = 3;
    CMonster missing(9301, 3);
    missing.SetPublicPropList();
    // The empty difficulty is logged and the monster keeps the unscaled values of its row.
    EXPECT_TRUE(m_log.Contains("野外战斗不存在难度3"));
    EXPECT_EQ(missing.GetMaxHP(), 500);
}

TEST_F(Monsters, TheMarkedMonsterHoldsItsImpactForTheTablesDuration) {
    Load();
    // The logic manager is set up before the monster receives its impact, whose row refers to a
    // logic by id.
    CLogicMgr::CreateInstance(false)->Init();
    CMapMgr::Create<CMap>(1001, 1);
    CMonster marked(150008, 1);
    marked.SetPublicPropList();
    ASSERT_EQ(marked.ImpactGetSize(), 1);
    EXPECT_EQ(marked.ImpactGetImpactList()[0]->m_continuance, 5088);
    int32_t frames = 0;
    // The limit of 400 frames ends the loop even if the impact never runs out.
    while (marked.ImpactGetSize() > 0 && frames < 400)
        marked.EnterFrame(++frames);
    // 5088 ms are exactly 159 steps of 32 ms, so the impact may not vanish earlier.
    EXPECT_GE(frames, 159);
}

// Keeps the events it is given, and completes each at once.
struct EventRecorder final : GameEventHelperBase {
    void SendEvent(int32_t id, int32_t shotId, int32_t eventType, int32_t eventId, const std::vector<std::string>&,
                   const GameEventComplete& onComplete) override {
        sent.push_back({id, shotId, eventType, eventId});
        // The callback may be empty, and calling an empty std::function would throw.
        if (onComplete)
            onComplete(id);
    }
    std::vector<std::vector<int32_t>> sent;
};

TEST_F(Monsters, APatrolPointRaisesItsEventsThatSpawnNothingThroughTheEventManager) {
    Load();
    test::LoadTables(
        {{eAllCSV::eAC_CsvMonsterCfg, m_monsters},
         {eAllCSV::eAC_CsvPointsCfg,
          "StageId,Route,Index,X,Z,Events\n0,1,2,3,4,5\nint,int,int,float,float,string\n"
          "1001,1,1,1.5,-2,0;4;6\n"},
         {eAllCSV::eAC_CsvGameEventCfg, "StageId,Id,Type,Paras\n0,1,2,3\nint,int,int,string\n1001,4,4,7\n"}});
    // The scene id 1001 matches the StageId of both the point row and the event row.
    CMapMgr::Create<CMap>(1001, 1);
    GameEventMgr& events = *GameEventMgr::CreateInstance(true);
    const auto recorder = std::make_shared<EventRecorder>();
    // The recorder has to be in place before the point is reached, as it is what receives the
    // events.
    events.m_CustomGameEventHelper = recorder;
    CMonster car(9301, 1);
    car.OnPatrolReachPoint(1, 1);
    // The four numbers are id, shot id, event type and event id, in the order SendEvent stores
    // them.
    EXPECT_EQ(recorder->sent, (std::vector<std::vector<int32_t>>{{-1, -1, 4, 4}}))
        << "serial -1 and no current shot; id 0 is skipped and 6, without a row, is logged";
    EXPECT_TRUE(m_log.Contains("EventId 6 is Not Exist"));
}

}  // namespace
}  // namespace kavo
