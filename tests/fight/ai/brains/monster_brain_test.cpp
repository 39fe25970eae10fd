/*
 * Drives monster brains step by step in a fight and checks what they end up doing: which state
 * they are in, which enemy they hold, which skill they pick and where they stand. Most cases
 * follow one path: start the arena with a player as bait, place the bait, create the monster, step
 * the fight, then read the brain. Distances carry the meaning, since a bait inside or outside the
 * scan, the skill's reach or the leash decides which behaviour shows. Some cases edit a table row
 * first, and do so before the monster is created. The first case needs no fight and covers the
 * state objects that brains share.
 */
#include <gtest/gtest.h>

#include "fight/ai/brains/brain_fight.h"
#include "fight/config/tables/ai_tables.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/sync/fsp_manager.h"

namespace kavo::test {
namespace {

using KavoGame::Vector2d;
namespace FixedMath = KavoGame::FixedMath;

// The monster constants are keys into the monster table, while kBait is the player id handed to
// Start and looked up again through CPlayerMgr.
constexpr int32_t kArena = 1005;
constexpr int32_t kGrunt = 9001;
constexpr int32_t kRaider = 9002;
constexpr int32_t kBoss = 9101;
constexpr int32_t kSentry = 9004;
constexpr int64_t kBait = 5;

// For range checks with float bounds; where a monster must not have moved at all, the tests
// compare the fixed-point vectors exactly instead.
float Units(KavoGame::Fixed distance) {
    return FixedMath::ToFloat(distance);
}

// Goes through two tables: the monster row's lai is the key of the AI row, so an edit here also
// reaches other monsters with the same lai. The const_cast gives write access to the loaded row
// itself, not to a copy. Both tables must be loaded and both rows present, as no pointer is
// checked.
KavoGame::MonsterAICSV& AiRowOf(int32_t monster) {
    const auto* monsters = KavoGame::CsvMgr::Find<KavoGame::CsvMonsterCfg>(KavoGame::eAC_CsvMonsterCfg);
    const auto* brains = KavoGame::CsvMgr::Find<KavoGame::CsvMonsterAICfg>(KavoGame::eAC_CsvMonsterAICfg);
    return const_cast<KavoGame::MonsterAICSV&>(*brains->GetAICSV(monsters->GetMonsterCSV(monster)->lai));
}

// Hands out the loaded row for writing, so a change is seen by whatever reads that row afterwards.
KavoGame::MonsterCSV& MonsterRow(int32_t monster) {
    const auto* monsters = KavoGame::CsvMgr::Find<KavoGame::CsvMonsterCfg>(KavoGame::eAC_CsvMonsterCfg);
    return const_cast<KavoGame::MonsterCSV&>(*monsters->GetMonsterCSV(monster));
}

using MonsterBrain = BrainFight;

/// Counts its idle steps.
struct IdleCounter : CAiCreature {
    // AiLogic gets here through the idle state object, so the count stays at zero for as long as
    // the brain has no state.
    void AiLogicIdle(int32_t /*frameId*/) override { ++idles; }
    int32_t idles = 0;
};

// The order matters: early has to be built before the logic instance exists and later after it,
// because a brain picks up its idle state at construction only if the states are registered by
// then. The first check therefore needs a process without a logic instance.
TEST(AiStates, AreSharedByIdAndAChangeToTheCurrentStateIsRefused) {
    EXPECT_EQ(CAiCreature().GetStateId(), AiState_Invalid) << "no registry, no state";
    IdleCounter early;
    EXPECT_TRUE(early.AiLogic(1));
    EXPECT_EQ(early.idles, 0) << "a brain without a state does nothing";
    CLogicMgr::CreateInstance(false)->Init();
    IdleCounter later;
    later.AiLogic(2);
    EXPECT_EQ(later.idles, 1);
    // The refusal has a side effect: early is first given the idle state, which then equals the
    // requested one, so the answer is false. The next AiLogic call does count an idle step.
    EXPECT_FALSE(early.ChangeState(AiState_Idle)) << "a brain without a state takes the idle one first";
    early.AiLogic(3);
    EXPECT_EQ(early.idles, 1);
    for (const EAiState state : {AiState_Idle, AiState_Combat, AiState_Approach, AiState_Patrol, AiState_Follow})
        EXPECT_EQ(CLogicMgr::getAiState(state)->GetStateId(), state);

    CAiCreature brain;
    EXPECT_EQ(brain.GetStateId(), AiState_Idle);
    EXPECT_TRUE(brain.ChangeState(AiState_Combat));
    EXPECT_FALSE(brain.ChangeState(AiState_Combat));
    // The same pointer for every brain means that a state object cannot keep anything belonging to
    // one brain.
    EXPECT_EQ(brain.GetAiState(), CLogicMgr::getAiState(AiState_Combat)) << "one object serves every brain";
    // The base class answers false and an error without touching its arguments, so null is fine
    // here.
    EXPECT_EQ(CAiState().Logic(nullptr, 1), false);
    EXPECT_EQ(CAiState::ObjUseSkill(nullptr, 1, {}, {}, nullptr), SystemMessageKey::SYSMSG_ERROR);
}

// Both calls answer OK, so the return value cannot tell a dropped cast from an accepted one; only
// the size of the next frame's queue can.
TEST_F(MonsterBrain, ACastAskedForWhileTheMonsterIsBusyAnswersOkAndQueuesNothing) {
    const std::shared_ptr<CMap> scene = Start(kArena, {{kBait, 33, 1}});
    ASSERT_TRUE(scene);
    const std::shared_ptr<CPlayer> bait = CPlayerMgr::Get(kBait);
    const std::shared_ptr<CMonster> raider =
        scene->CreateMonster(kRaider, Vector2d::FromInts(100, 100), 0, 1.0f, 1.0f, 0, nullptr, {});
    CAiMonster& brain = *raider->GetAiMonster();
    const KavoGame::FSPManager& frames = *m_logic.GetFSPManager();
    // A cast is queued as a key in the frame after the current one. That frame may not exist yet,
    // which counts as zero keys.
    const auto queued = [&] {
        const KavoGame::FSPFramePtr next = frames.GetReplayFspFrameMap().Get(frames.GetCurrentFrameIndex() + 1, {});
        return next ? next->vkeys.size() : 0;
    };
    const int32_t skill = MonsterRow(kRaider).lSkill.at(0);
    const size_t before = queued();

    raider->SetActionTime(1000);
    EXPECT_EQ(brain.ObjUseSkill(skill, bait.get(), bait->GetPos(), Vector2d::up), SystemMessageKey::SYSMSG_OK);
    EXPECT_EQ(queued(), before);
    raider->SetActionTime(0);
    EXPECT_EQ(brain.ObjUseSkill(skill, bait.get(), bait->GetPos(), Vector2d::up), SystemMessageKey::SYSMSG_OK);
    EXPECT_EQ(queued(), before + 1);
}

// Has two phases: the bait leads the raider away until it turns back, then stands beside the way
// home to show that it is ignored.
TEST_F(MonsterBrain, LuredPastItsLeashItWalksHomeIgnoringEnemiesUntilItIsNearItsSpawn) {
    const std::shared_ptr<CMap> scene = Start(kArena, {{kBait, 33, 1}});
    ASSERT_TRUE(scene);
    const std::shared_ptr<CPlayer> bait = CPlayerMgr::Get(kBait);
    const Vector2d home = Vector2d::FromInts(100, 100);
    bait->SetPos(Vector2d::FromInts(110, 100));
    const std::shared_ptr<CMonster> raider = Monster(*scene, kRaider, home);
    const std::shared_ptr<CAiMonster> brain = raider->GetAiMonster();
    ASSERT_TRUE(brain);

    // The bait stays six units ahead of it, out of its skill's reach of four.
    const auto lured = [&] {
        // The predicate also moves the bait, keeping it ahead at each evaluation. It stops once
        // the monster reverts, so the bait no longer leads it on.
        if (raider->CheckState(DState::State_Revert))
            return true;
        bait->SetPos(raider->GetPos() + Vector2d::FromInts(6, 0));
        return false;
    };
    ASSERT_TRUE(StepUntil(lured, 600));
    EXPECT_GT(Units(raider->GetPos().Distance(home)), 20.0f) << "past the leash of 20 units";
    EXPECT_EQ(brain->GetCurEnemyId(), -1) << "the walk home drops the enemy";

    // Within its reach on the way home, the bait is left alone.
    bait->SetPos(Vector2d::FromInts(110, 101));
    // The raider was led along y = 100 and returns from beyond x = 120, so it passes about one
    // unit from the bait at (110, 101), well inside its reach of four. Unchanged health thus means
    // it chose not to attack.
    const int32_t health = bait->GetHP();
    ASSERT_TRUE(StepUntil([&] { return !raider->CheckState(DState::State_Revert); }, 600));
    EXPECT_LT(Units(raider->GetPos().Distance(home)), 3.0f);
    EXPECT_EQ(bait->GetHP(), health);
}

// The scout stands 10 units from the bait and finds it by its own scan, so the mate's enemy can
// only have come through the team.
TEST_F(MonsterBrain, ATeamMateWithoutEnemyJoinsWhenAnotherScansOne) {
    const std::shared_ptr<CMap> scene = Start(kArena, {{kBait, 33, 1}});
    ASSERT_TRUE(scene);
    CPlayerMgr::Get(kBait)->SetPos(Vector2d::FromInts(100, 100));
    const std::shared_ptr<CMonster> scout = Monster(*scene, kRaider, Vector2d::FromInts(110, 100));
    // Forty units away: beyond its own scan of twelve.
    const std::shared_ptr<CMonster> mate = Monster(*scene, kRaider, Vector2d::FromInts(140, 100));
    Steps(3);
    EXPECT_EQ(scout->GetAiMonster()->GetCurEnemyId(), kBait);
    EXPECT_EQ(mate->TeamTauntTargetId, kBait) << "the scan is shared with the team";
    EXPECT_EQ(mate->GetAiMonster()->GetCurEnemyId(), kBait);
    EXPECT_EQ(mate->GetAiMonster()->GetCurEnemyType(), EThingType::THINGCLASS_ACTOR);
    EXPECT_EQ(mate->GetAiMonster()->GetStateId(), AiState_Approach);
    Steps(30);
    // From x = 140, this takes more than two units of movement towards the bait.
    EXPECT_LT(Units(mate->GetPos().x), 138.0f) << "it runs at the shared enemy";
}

TEST_F(MonsterBrain, APatrolReportsEachPointIgnoresEnemiesOnTheWayAndThenHuntsThem) {
    const std::shared_ptr<CMap> scene = Start(kArena, {{kBait, 33, 1}});
    ASSERT_TRUE(scene);
    // Within its scan of twelve from the route's second point on, and six units from its end.
    CPlayerMgr::Get(kBait)->SetPos(Vector2d::FromInts(74, 66));
    const std::shared_ptr<CMonster> sentry = Monster(*scene, kSentry, Vector2d::FromInts(60, 60));
    std::vector<std::pair<int32_t, int32_t>> reached;
    int32_t ended = 0;
    // Both callbacks write to locals by reference, so these have to outlive the steps that fire
    // them. Zero can mean "not ended" because the route ends on index 3.
    sentry->RegisterPatrolPosEvent([&](int32_t id, int32_t index) { reached.emplace_back(id, index); });
    sentry->RegisterPatrolEndEvent([&](int32_t, int32_t index) { ended = index; });
    const CAiMonster& brain = *sentry->GetAiMonster();

    bool distracted = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Accumulated with |=, so an enemy held for a moment on the way still fails the check
            // later. It is read before the end test, so the step that finishes the route counts
            // too.
            distracted |= brain.GetCurEnemyId() != -1;
            return ended != 0;
        },
        900));
    EXPECT_EQ(reached, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(ended, 3);
    EXPECT_FALSE(distracted) << "the route comes first";
    EXPECT_LE(Units(sentry->GetPos().Distance(Vector2d::FromInts(70, 70))), 1.0f);
    // The bait has been in range since the second point; a few steps after the route ends are
    // enough for the brain to take it.
    EXPECT_TRUE(StepUntil([&] { return brain.GetCurEnemyId() == kBait; }, 5));
    EXPECT_EQ(brain.GetStateId(), AiState_Approach);
}

// Calls the selection directly instead of stepping the fight, so each pick is one visible move of
// the sequence.
TEST_F(MonsterBrain, ARagingBossRepeatsItsRageSkillAndAboveTheThresholdCastsItsSequenceInOrder) {
    const std::shared_ptr<CMap> scene = Start(kArena, {{kBait, 33, 1}});
    ASSERT_TRUE(scene);
    const std::shared_ptr<CPlayer> bait = CPlayerMgr::Get(kBait);
    const std::shared_ptr<CMonster> boss = Monster(*scene, kBoss, bait->GetPos() + Vector2d::FromInts(2, 0));
    CAiMonster& brain = *boss->GetAiMonster();
    ASSERT_EQ(brain._fixedSkillSeq, (std::vector<int32_t>{91011, 91012}));

    std::vector<int32_t> chosen;
    for (int32_t i = 0; i < 3; ++i)
        chosen.push_back(brain.SelectSkill(*bait));
    EXPECT_EQ(chosen, (std::vector<int32_t>{91011, 91012, 91011})) << "wrapping round";
    // Rage below 30 % of its health: the rage skill, each time it is chosen.
    boss->SetHp(1000);
    EXPECT_EQ(brain.SelectSkill(*bait), 91013);
    EXPECT_EQ(brain.SelectSkill(*bait), 91013);
    // Three picks from a list of two leave the index at 1 (0, 1, 0, then 1). The two rage picks
    // did not advance it, so the sequence would resume with 91012.
    EXPECT_EQ(brain._skillSeqIndex, 1) << "the sequence waits";

    const std::shared_ptr<CMonster> raider = Monster(*scene, kRaider, bait->GetPos() + Vector2d::FromInts(30, 0));
    EXPECT_EQ(raider->GetAiMonster()->ChangeSkillFromDistance(*bait), 3101) << "out of reach: the list's first";
    EXPECT_EQ(brain.ChangeSkillFromDistance(*bait), -1) << "a skill without a row ends the walk";
}

// No step is run here: the enemy is already set once the monster has been created.
TEST_F(MonsterBrain, WithTheMasterInTheFightTheTeamStartsOnTheMostTauntingHero) {
    // Rook (the account's, ratio 100) and Vega (ratio 120).
    const std::shared_ptr<CMap> scene = Start(kArena, {{0, 32, 0}, {kBait, 33, 1}});
    ASSERT_TRUE(scene);
    const std::shared_ptr<CMonster> raider = Monster(*scene, kRaider, Vector2d::FromInts(100, 100));
    const std::shared_ptr<CMonster> mate = Monster(*scene, kRaider, Vector2d::FromInts(140, 100));
    EXPECT_EQ(raider->GetAiMonster()->GetCurEnemyId(), kBait);
    EXPECT_EQ(raider->GetAiMonster()->GetCurEnemyType(), EThingType::THINGCLASS_ACTOR);
    EXPECT_EQ(raider->TeamTauntTargetId, kBait);
    // Cleared first, so that the value checked below must come from this InitTarget call and not
    // from the creation of the monsters.
    mate->TeamTauntTargetId = -1;
    raider->GetAiMonster()->InitTarget();
    EXPECT_EQ(mate->TeamTauntTargetId, kBait) << "the whole team carries it";
}

TEST_F(MonsterBrain, WithoutALeashItFightsOnlyWhatIsInReachAndNeverMoves) {
    // A distance of zero is what makes this raider stand its ground; the other cases use the row's
    // own leash.
    AiRowOf(kRaider).ResetTargetDist = 0;
    const std::shared_ptr<CMap> scene = Start(kArena, {{kBait, 33, 1}});
    ASSERT_TRUE(scene);
    const std::shared_ptr<CPlayer> bait = CPlayerMgr::Get(kBait);
    const Vector2d home = Vector2d::FromInts(100, 100);
    // Within its scan of twelve, beyond its skill's reach of four.
    bait->SetPos(home + Vector2d::FromInts(8, 0));
    const std::shared_ptr<CMonster> raider = Monster(*scene, kRaider, home);
    const CAiMonster& brain = *raider->GetAiMonster();
    const int32_t untouched = bait->GetHP();
    std::vector<EAiState> states;
    for (int32_t i = 0; i < 40; ++i) {
        Steps(1);
        // Records changes only, so a state held for many steps appears once.
        if (states.empty() || states.back() != brain.GetStateId())
            states.push_back(brain.GetStateId());
    }
    EXPECT_NE(std::find(states.begin(), states.end(), AiState_Combat), states.end()) << "a scan hit goes to combat";
    EXPECT_EQ(std::find(states.begin(), states.end(), AiState_Approach), states.end());
    EXPECT_EQ(raider->GetPos(), home);
    EXPECT_EQ(bait->GetHP(), untouched);

    bait->SetPos(home + Vector2d::FromInts(2, 0));
    // Combat also showed up while the bait was out of reach, so entering it once proves little.
    // The thirty steps that follow show that it lasts.
    ASSERT_TRUE(StepUntil([&] { return brain.GetStateId() == AiState_Combat; }, 40));
    for (int32_t i = 0; i < 30; ++i) {
        Steps(1);
        EXPECT_EQ(brain.GetStateId(), AiState_Combat) << "within reach it holds on, step " << i;
        EXPECT_EQ(brain.GetCurEnemyId(), kBait);
    }
    EXPECT_EQ(raider->GetPos(), home);
}

TEST_F(MonsterBrain, AChaseEndsWhenTheEnemyGetsAHundredUnitsAway) {
    const std::shared_ptr<CMap> scene = Start(kArena, {{kBait, 33, 1}});
    ASSERT_TRUE(scene);
    const std::shared_ptr<CPlayer> bait = CPlayerMgr::Get(kBait);
    const Vector2d home = Vector2d::FromInts(100, 100);
    bait->SetPos(home + Vector2d::FromInts(10, 0));
    const std::shared_ptr<CMonster> raider = Monster(*scene, kRaider, home);
    const CAiMonster& brain = *raider->GetAiMonster();
    Steps(3);
    EXPECT_EQ(brain.GetStateId(), AiState_Approach) << "out of reach, it runs";
    EXPECT_EQ(brain.GetCurEnemyId(), kBait);

    // Measured from where the raider is now, since it has already run some way. At 101 units the
    // bait is just past the limit and far outside the scan of twelve, so it is not picked up
    // again.
    bait->SetPos(raider->GetPos() + Vector2d::FromInts(101, 0));
    EXPECT_TRUE(StepUntil([&] { return brain.GetCurEnemyId() == -1; }, 5));
    EXPECT_EQ(brain.GetStateId(), AiState_Idle);
}

// The bait is 10 units away, inside the scan. Three steps are enough to start the chase once the
// pause is lifted, so ten quiet steps before that are due to the pause.
TEST_F(MonsterBrain, APausedBrainNeitherScansNorMovesUntilItRunsAgain) {
    const std::shared_ptr<CMap> scene = Start(kArena, {{kBait, 33, 1}});
    ASSERT_TRUE(scene);
    const std::shared_ptr<CPlayer> bait = CPlayerMgr::Get(kBait);
    const Vector2d home = Vector2d::FromInts(100, 100);
    bait->SetPos(home + Vector2d::FromInts(10, 0));
    const std::shared_ptr<CMonster> raider = Monster(*scene, kRaider, home);
    CAiMonster& brain = *raider->GetAiMonster();
    brain.IsPause = true;
    Steps(10);
    EXPECT_EQ(brain.GetStateId(), AiState_Idle);
    EXPECT_EQ(brain.GetCurEnemyId(), -1);
    EXPECT_EQ(raider->GetPos(), home);

    brain.IsPause = false;
    Steps(3);
    EXPECT_EQ(brain.GetStateId(), AiState_Approach);
    EXPECT_EQ(brain.GetCurEnemyId(), kBait);
}

TEST_F(MonsterBrain, ASkillWithoutItsRowIsLoggedAndThePlanWaits) {
    MonsterRow(kRaider).lSkill = {4242};
    const std::shared_ptr<CMap> scene = Start(kArena, {{kBait, 33, 1}});
    ASSERT_TRUE(scene);
    const std::shared_ptr<CPlayer> bait = CPlayerMgr::Get(kBait);
    bait->SetPos(Vector2d::FromInts(110, 100));
    const std::shared_ptr<CMonster> raider = Monster(*scene, kRaider, Vector2d::FromInts(100, 100));
    Steps(3);
    // The logged id is -1 and not 4242, because the choice of a skill already answers -1 when a
    // listed skill has no row. At this distance a raider with a valid skill would run, yet this
    // one stays put.
    EXPECT_TRUE(m_log.Contains("找不到对应的技能数据:-1")) << "a list skill without a row plans for none";
    EXPECT_EQ(raider->GetPos(), Vector2d::FromInts(100, 100));
    EXPECT_EQ(raider->GetAiMonster()->GetCurEnemyId(), kBait) << "the enemy stays for the next try";
}

// The bait is parked far off so that no enemy interrupts the wandering.
TEST_F(MonsterBrain, AloneItWandersInsideItsSquareOnceEachInterval) {
    const std::shared_ptr<CMap> scene = Start(kArena, {{kBait, 33, 1}});
    ASSERT_TRUE(scene);
    CPlayerMgr::Get(kBait)->SetPos(Vector2d::FromInts(200, 200));
    const Vector2d home = Vector2d::FromInts(60, 60);
    // Every three seconds, within four units of its spawn point; at the raider's pace, so that a walk ends in time.
    MonsterRow(kGrunt).lMoveSpeed = MonsterRow(kRaider).lMoveSpeed;
    const std::shared_ptr<CMonster> grunt = Monster(*scene, kGrunt, home);
    std::vector<int32_t> wanders;
    for (int32_t i = 0; i < 300; ++i) {
        // A changed LastRandMoveTime is the sign that a new wander began during this step.
        const int32_t last = grunt->LastRandMoveTime;
        Steps(1);
        if (grunt->LastRandMoveTime != last)
            wanders.push_back(grunt->LastRandMoveTime);
        const Vector2d away = grunt->GetPos() - home;
        // Each axis is checked on its own because the area is a square: a corner at (4, 4) is
        // allowed although it lies about 5.7 units from home.
        ASSERT_LE(std::abs(Units(away.x)), 4.0f) << i;
        ASSERT_LE(std::abs(Units(away.y)), 4.0f) << i;
    }
    // With fewer than two wanders the interval loop below would check nothing.
    ASSERT_GE(wanders.size(), 2u);
    EXPECT_NE(grunt->GetPos(), home);
    // The times count frames of 32 ms. A gap of 93 frames is 2976 ms and fails, 94 frames are 3008
    // ms and pass; the 300 steps cover 9.6 seconds, room for more than one interval.
    for (size_t i = 1; i < wanders.size(); ++i)
        EXPECT_GT((wanders[i] - wanders[i - 1]) * 32, 3000) << "not before its interval";
}

}  // namespace
}  // namespace kavo::test
