/*
 * Plays fights with auto-play switched on and checks what the brains of the master, its companions
 * and the scripted operation rows decide. Most tests start a map through `BrainFight`, let the
 * master finish its first walk, then place monsters by hand and step the logic until a brain
 * changes state. The tests of operation rows instead call `MasterAIOperation::Update` with frame
 * numbers of their own, some of them on a bare hero without a map. A logic frame lasts 32 ms, from
 * which the frame counts follow. Random draws come from one shared generator, so tests that depend
 * on them seed it first.
 */
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/logic/random.h"
#include "base/logic_math.h"
#include "core/bus/msg_manager.h"
#include "fight/ai/brains/brain_fight.h"
#include "fight/ai/brains/c_ai_master_player.h"
#include "fight/ai/brains/c_ai_player.h"
#include "fight/core/c_map_area_obj.h"
#include "fight/core/creature_tables.h"
#include "fight/core/game_shot_mgr.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/hud/rotate_tip_module.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/views/c_view_object.h"
#include "support/log_capture.h"

namespace kavo::test {
namespace {

using KavoGame::AIOperation;
using KavoGame::Vector2d;
namespace FixedMath = KavoGame::FixedMath;

constexpr int32_t kArena = 1005;
// Its one shot stays in its check state until a scripted row triggers it, so no fight starts by
// itself.
constexpr int32_t kTrial = 1006;
constexpr int32_t kRaider = 9002;
// Serves as a target: it has no brain, so it stays where a test puts it.
constexpr int32_t kDummy = 9003;
// The arena's start position, world (25, 10).
const Vector2d kStartPoint = Vector2d::FromInts(50, 20);

// The arena with the user's auto-play switched on, and the panels the auto-play talks to.
class AutoPlay : public BrainFight {
protected:
    // The auto-play switch is set before a test calls `Start`, so the master's brain is already in
    // AI mode when the map begins.
    AutoPlay() {
        LayoutMgr& layout = *LayoutMgr::CreateInstance(false);
        const auto controls = layout.GetLogicModule<BattleControlModule>(LogicModuleIndex::eLM_PanelJoyStick);
        controls->m_ui = Node::Create("controls")->AddComponent<UIPanelBattleControl>();
        controls->m_ui->isAutoPlay = true;
        m_tip = layout.GetLogicModule<RotateTipModule>(LogicModuleIndex::eLM_PanelRotateTip);
        m_tip->m_ui = Node::Create("tips")->AddComponent<UIPanelRotateTip>();
        m_tip->m_ui->m_EnemyWarning = Node::Create("EnemyWarning");
        // Hidden at first, so that finding it active later proves that the brain showed it.
        m_tip->m_ui->m_EnemyWarning->SetActive(false);
    }

    // Looked up anew at each call, because another `Start` makes another master. Null while there
    // is no master.
    std::shared_ptr<CAiMasterPlayer> Brain() const {
        const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
        return master ? master->GetAiMaster() : nullptr;
    }

    std::shared_ptr<RotateTipModule> m_tip;
};

TEST_F(AutoPlay, WithTwoCompanionsWalksToTheStartShowsTheEnemyWarningAndWinsWithoutInput) {
    std::vector<std::string> notices;
    MsgManager::SetMsgToLuaCbk([&](std::string key, std::string) { notices.push_back(key); });
    const std::shared_ptr<CMap> scene = Start(kArena, {{0, 33, 0}, {101, 33, 1}, {102, 34, 2}});
    ASSERT_TRUE(scene);
    // The tap on the tips: the stage's one shot sends three raiders 14 units beyond the start position.
    scene->BeginShot();
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    const std::shared_ptr<CAiMasterPlayer> brain = Brain();
    ASSERT_TRUE(brain && brain->IsAiMode && brain->isFirstIdle);
    EXPECT_EQ(brain->GetForceMoveToPos(), kStartPoint);
    // Taken before the first step, as the reference for both checks on the companions: unmoved
    // when the first walk ends, moved when the fight is won.
    const std::vector<Vector2d> waiting = {CPlayerMgr::Get(101)->GetPos(), CPlayerMgr::Get(102)->GetPos()};

    // 400 steps are 12.8 seconds of fight time. `isFirstIdle` turns false when the walk to the
    // start position is over.
    ASSERT_TRUE(StepUntil([&] { return !brain->isFirstIdle; }, 400));
    EXPECT_LE(FixedMath::ToFloat(master->GetPos().Distance(kStartPoint)), 1.0f);
    EXPECT_TRUE(m_tip->m_ui->EnemyWarning()->ActiveSelf());
    EXPECT_EQ(CPlayerMgr::Get(101)->GetPos(), waiting[0]) << "companions wait for the first walk";
    EXPECT_EQ(CPlayerMgr::Get(102)->GetPos(), waiting[1]);
    EXPECT_EQ(CMonsterMgr::GetMonsters().size(), 3u);

    ASSERT_TRUE(StepUntil([&] { return !notices.empty(); }, 4000));
    // Stepping stops at the first notice, and comparing the whole list also rejects another notice
    // sent before or together with the success.
    EXPECT_EQ(notices, (std::vector<std::string>{"user:action_rpg_succeed"}));
    EXPECT_FALSE(CMonsterMgr::IsExistMonster());
    EXPECT_FALSE(master->IsDie());
    // The uids 101 and 102 map to the entries 0 and 1 of `waiting`.
    for (const int64_t companion : {101, 102})
        EXPECT_NE(CPlayerMgr::Get(companion)->GetPos(), waiting[companion - 101]) << "it left to fight";
}

TEST_F(AutoPlay, AnEventsMoveWaitAndTriggerRowsReleaseTheWaitingShotThirtyOneFramesAfterArrival) {
    // A stage whose one shot waits for the scripts' trigger.
    const std::shared_ptr<CMap> scene = Start(kTrial, {{0, 33, 0}});
    ASSERT_TRUE(scene);
    scene->BeginShot();
    GameShotMgr& shots = *GameShotMgr::Instance();
    const std::shared_ptr<CAiMasterPlayer> brain = Brain();
    // True while the current shot is held in its check state; false also when there is no current
    // shot.
    const auto checking = [&] { return shots.CurShot() && shots.CurShot()->State == GameShotState::GameShotCheck; };
    ASSERT_TRUE(StepUntil(checking, 100));
    // The state alone does not tell why the shot is held; this flag shows that it waits for the
    // trigger.
    EXPECT_TRUE(shots.Run().WaitTrigger);

    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::EventID, FGEventArg(7));
    // Event 7 queues the move, the wait and the trigger. A force-move target other than `_NullPos`
    // means that the move row has been taken, and its return to `_NullPos` means arrival.
    ASSERT_TRUE(StepUntil([&] { return brain->GetForceMoveToPos() != CAiMasterPlayer::_NullPos; }, 5));
    EXPECT_EQ(brain->GetForceMoveToPos(), Vector2d::FromInts(60, 20));
    ASSERT_TRUE(StepUntil([&] { return brain->GetForceMoveToPos() == CAiMasterPlayer::_NullPos; }, 400));
    const int32_t arrival = Frame();
    ASSERT_TRUE(StepUntil([&] { return !checking(); }, 100));
    // One second is trunc(1 / 0.032) = trunc(31.25) = 31 frames. The count starts in the arrival
    // frame and the trigger acts in the frame in which the wait ends, so the change from row to
    // row costs no frame.
    EXPECT_EQ(Frame(), arrival + 31) << "a second is 31 frames";
    EXPECT_FALSE(shots.Run().WaitTrigger);
    EXPECT_EQ(shots.CurShot()->State, GameShotState::EndEventCheck) << "released";
}

TEST_F(AutoPlay, ParallelRowsStartWithTheirEventOrWithTheSerialRowBeforeThemOnePerPass) {
    ASSERT_TRUE(Start(kArena, {{0, 33, 0}}));
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    const std::shared_ptr<CAiMasterPlayer> brain = Brain();
    // The runner is stepped by hand here.
    brain->IsAiMode = false;
    ASSERT_TRUE(brain->ParseAICfg(1003));
    // Rows of event 5: A parallel wait, B serial move, C parallel turn, D parallel energy, E start, F parallel energy.
    const AIOperationList& serial = brain->GetQueueOperationConfig().At(5);
    // The serial queue keeps only B and E. The parallel rows are stored apart, in groups keyed by
    // the row that starts them.
    ASSERT_EQ(serial.size(), 2u);
    EXPECT_TRUE(serial[0]->Is(AIOperation::MasterMove));
    EXPECT_TRUE(serial[1]->Is(AIOperation::StartParallel));
    const AIParallelGroups& groups = brain->GetParallelQueueOperationConfig().At(5);
    ASSERT_EQ(groups.size(), 3u);
    // A has no serial row before it, so its key is a base record of the event. C and D hang on B,
    // which makes the group of two, and F hangs on E.
    const std::vector<AIOperationPtr> anchors = groups.Keys();
    EXPECT_TRUE(anchors[0]->IsBase() && anchors[0]->eventId == 5);
    EXPECT_EQ(anchors[1], serial[0]);
    EXPECT_EQ(anchors[2], serial[1]);
    EXPECT_EQ(groups.At(anchors[1]).size(), 2u);

    MasterAIOperation& runner = brain->GetOperations();
    // Leaves room for the gains of 10 and 100 that the passes below count.
    master->SetPropNum(CREATURE_PROPID_ENERGYMAX, 1000);
    master->SetPropNum(CREATURE_PROPID_ENERGY, 0);
    brain->ListenEvent(FGEventArg(5));
    // The argument is the frame number. The logic itself is not stepped, so the master does not
    // walk and B stays unfinished until its target is cleared by hand.
    runner.Update(100);
    EXPECT_EQ(brain->GetForceMoveToPos(), Vector2d::FromInts(60, 20)) << "B is taken";
    EXPECT_EQ(master->GetDir(), Vector2d::right) << "C runs beside it";
    EXPECT_EQ(master->GetEnergy(), 0);
    runner.Update(101);
    // C used up the first pass of its group, so D has to wait for this one.
    EXPECT_EQ(master->GetEnergy(), 10) << "D, one a pass";
    runner.Update(102);
    EXPECT_EQ(master->GetEnergy(), 10) << "E waits for the move";
    // Stands in for the arrival, which is what lets the queue go past B.
    brain->SetForceMoveToPos(CAiMasterPlayer::_NullPos, false);
    runner.Update(103);
    // The 10 from D and the 100 from F. F needs no pass of its own, just as C ran in the pass that
    // took B.
    EXPECT_EQ(master->GetEnergy(), 110) << "F starts with E and runs in the same pass";
    EXPECT_EQ(runner.QueuedCount(master->GetHeroID()), 0);
    // A group that has run out must be removed, or it would count as work still to do.
    EXPECT_EQ(runner.GroupCount(master->GetHeroID()), 0);
}

TEST_F(AutoPlay, AnAnimationOfAKindNotBuiltIsLoggedAndEndsThePassAndTheQueueGoesOn) {
    ASSERT_TRUE(Start(kArena, {{0, 33, 0}}));
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    const std::shared_ptr<CAiMasterPlayer> brain = Brain();
    brain->IsAiMode = false;
    ASSERT_TRUE(brain->ParseAICfg(1007));
    ClientView(master->GetMtBase())
        ->AddEnt(EntityMgr::CreateInstance(true)->CreateEntity(eEntityType::eBattleEntity, nullptr, nullptr));
    master->SetPropNum(CREATURE_PROPID_ENERGYMAX, 1000);
    master->SetPropNum(CREATURE_PROPID_ENERGY, 0);
    // The capture must exist before the row runs, or the line would be missed.
    const LogCapture log;
    brain->ListenEvent(FGEventArg(5));
    MasterAIOperation& runner = brain->GetOperations();
    runner.Update(100);
    // The text means "not implemented".
    EXPECT_TRUE(log.Contains("未实现"));
    // The row that cannot run ends pass 100 before the parallel rows get their turn.
    EXPECT_EQ(master->GetEnergy(), 0) << "the parallel energy of the event waits for the next pass";
    runner.Update(101);
    // All 110 arrive in pass 101: the rows were held back, not dropped.
    EXPECT_EQ(master->GetEnergy(), 110) << "the fight goes on";
}

TEST_F(AutoPlay, ARowWithoutAnOperationStopsTheSetUpWithItsName) {
    ASSERT_TRUE(Start(kArena, {{0, 33, 0}}));
    const LogCapture console;
    // The message must name the offending operation, here `Rescan`, so that the faulty row can be
    // found in the table.
    EXPECT_FALSE(Brain()->ParseAICfg(1004));
    EXPECT_TRUE(console.Contains("PlayerAIOperationCSV类型为是实现Rescan"));
    const std::variant<AIOperationPtr, std::string> none =
        MasterAIOperation::BuildRecord({.OperationType = static_cast<AIOperation>(77)});
    // `BuildRecord` returns either a record or an error text. 77 is no enumerator and has no name,
    // so the text carries the number. Had a record come back, `std::get` would throw and fail the
    // test.
    EXPECT_EQ(std::get<std::string>(none), "PlayerAIOperationCSV类型为是实现77");
    const std::variant<AIOperationPtr, std::string> malformed =
        MasterAIOperation::BuildRecord({.OperationType = AIOperation::Time, .Para1 = "1s"});
    // "1s" starts with a valid number but is not one as a whole, so it is refused instead of being
    // read as 1.
    EXPECT_TRUE(std::holds_alternative<std::string>(malformed));
}

TEST_F(AutoPlay, ACompanionFarFromTheMasterFightsOnWhileItsEnemyLivesThenComesBack) {
    ASSERT_TRUE(Start(kArena, {{0, 33, 0}, {101, 34, 1}}));
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    // Companions stand still until the master's first walk is over, so nothing about them can be
    // tested earlier.
    ASSERT_TRUE(StepUntil([&] { return !Brain()->isFirstIdle; }, 400));
    const std::shared_ptr<CPlayer> companion = CPlayerMgr::Get(101);
    const std::shared_ptr<CAiPlayer> brain = companion->GetAiPlayer();
    const auto fromMaster = [&] { return FixedMath::ToFloat(companion->GetPos().Distance(master->GetPos())); };
    // A monster without a brain, 40 units from the master.
    const std::shared_ptr<CMonster> dummy = CMapMgr::GetMainScene()->CreateMonster(
        kDummy, master->GetPos() + Vector2d::FromInts(45, 0), 0, 1, 1, 0, nullptr, {});
    dummy->SetPropNum(CREATURE_PROPID_HPMAXCUR, 100000);
    // Enough health to outlive the steps below, so that the fight ends only with `KillSelf`.
    dummy->SetHp(100000);
    // At (40, 2) from the master against the dummy's (45, 0), the companion is about 5.4 units
    // from its enemy and about 40 from the master.
    companion->SetPos(master->GetPos() + Vector2d::FromInts(40, 2));

    const auto fighting = [&] {
        return brain->GetStateId() == AiState_Approach || brain->GetStateId() == AiState_Combat;
    };
    ASSERT_TRUE(StepUntil(fighting, 60));
    // 30 steps are 960 ms, which covers about three of the 300 ms checks, so the companion had the
    // chance to turn back and did not.
    Steps(30);
    EXPECT_TRUE(fighting());
    EXPECT_EQ(brain->GetCurEnemyId(), dummy->GetId());
    // The distance alone would be a reason to follow; the living enemy is what holds the
    // companion.
    EXPECT_GT(fromMaster(), brain->GetMaxToFollowDis());
    dummy->KillSelf();
    // Eleven frames are 352 ms, just over one period of the check.
    ASSERT_TRUE(StepUntil([&] { return brain->GetStateId() == AiState_Follow; }, 11)) << "at the next 300 ms check";
    ASSERT_TRUE(StepUntil([&] { return brain->GetStateId() == AiState_Idle; }, 600));
    EXPECT_LT(fromMaster(), 6.0f) << "back in its slot";
    EXPECT_LT(companion->GetDir().Angle(master->GetDir()), 10.0f) << "facing as the master does";
}

TEST_F(AutoPlay, WithItsEnemiesOutOfReachTheMasterWalksToTheNearestOneUntilItCanStrike) {
    ASSERT_TRUE(Start(kArena, {{0, 33, 0}}));
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    ASSERT_TRUE(StepUntil([&] { return !Brain()->isFirstIdle; }, 400));
    // Two monsters without brains, both beyond the 20 units of the hero's bolt.
    const std::shared_ptr<CMap> scene = CMapMgr::GetMainScene();
    const Vector2d start = master->GetPos();
    const std::shared_ptr<CMonster> nearer =
        scene->CreateMonster(kDummy, start + Vector2d::FromInts(45, 0), 0, 1, 1, 0, nullptr, {});
    const std::shared_ptr<CMonster> farther =
        scene->CreateMonster(kDummy, start + Vector2d::FromInts(0, -60), 0, 1, 1, 0, nullptr, {});
    const auto reach = [&](const CMonster& monster) {
        return FixedMath::ToFloat(master->GetPos().Distance(monster.GetPos()));
    };
    // 60 units at this moment, the reference for telling which of the two the master walks to.
    const float away = reach(*farther);

    ASSERT_TRUE(StepUntil([&] { return reach(*nearer) <= 20.0f; }, 600)) << "still " << reach(*nearer) << " away";
    // Walking along x towards the nearer monster can only lengthen the way to the one at (0, -60):
    // after 25 units it is sqrt(25² + 60²) = 65. Walking to the farther one would shorten it.
    EXPECT_GE(reach(*farther), away) << "it went for the nearer one";
    // Being in reach comes first and the choice of the enemy may follow a few frames later, hence
    // the five steps.
    EXPECT_TRUE(StepUntil([&] { return Brain()->GetCurEnemyId() == nearer->GetId(); }, 5)) << "and fights it";
}

TEST_F(AutoPlay, ACompanionWhoseFollowSlotIsInAWallTurnsLikeTheMasterWhereItStands) {
    ASSERT_TRUE(Start(kArena, {{0, 33, 0}, {101, 34, 1}}));
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    ASSERT_TRUE(StepUntil([&] { return !Brain()->isFirstIdle; }, 400));
    const std::shared_ptr<CPlayer> companion = CPlayerMgr::Get(101);
    const std::shared_ptr<CAiPlayer> brain = companion->GetAiPlayer();
    const std::shared_ptr<CMap> scene = CMapMgr::GetMainScene();
    // Read before the wall exists. The slot depends on the master, so the test holds only while
    // the master stands still.
    const Vector2d slot = brain->GetFollowPos();
    const auto wall = std::make_shared<CMapAreaObj>(0, 7);
    wall->SetPos(slot);
    wall->SetBarrierSize(FixedMath::Create(2), FixedMath::Create(2), Vector2d::up);
    // Comes after the position and the size, as it takes no arguments and works from what the
    // object holds. Only then is the barrier entered in the map.
    wall->CalcBarrier();
    scene->SetPropBarrier(wall, true);
    ASSERT_FALSE(scene->IsCanGo(slot));

    const Vector2d masterAt = master->GetPos();
    const Vector2d at = masterAt + Vector2d::FromInts(0, 12);
    companion->SetPos(at);
    const Vector2d facing = master->GetDir();
    // A quarter turn from the master's direction: facing (1, 0) gives (0, 1). Starting 90 degrees
    // off, the companion must really turn to end within 10.
    companion->SetDir(Vector2d{-facing.y, facing.x}, false, false, 0, false);
    ASSERT_TRUE(brain->ToFollow(Frame()));
    Steps(40);
    // Had the master moved, its slot could have left the wall and the checks below would prove
    // nothing.
    ASSERT_EQ(master->GetPos(), masterAt) << "the slot stayed in the wall";
    EXPECT_EQ(companion->GetPos(), at) << "it never walked";
    EXPECT_LT(companion->GetDir().Angle(master->GetDir()), 10.0f) << "facing as the master does";
}

TEST_F(AutoPlay, ACompanionWithEverySkillCoolingPlansItsApproachWhereItStandsUntilOneHasCooled) {
    ASSERT_TRUE(Start(kArena, {{0, 33, 0}, {101, 34, 1}}));
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    ASSERT_TRUE(StepUntil([&] { return !Brain()->isFirstIdle; }, 400));
    const std::shared_ptr<CPlayer> companion = CPlayerMgr::Get(101);
    const std::shared_ptr<CAiPlayer> brain = companion->GetAiPlayer();
    const Vector2d at = master->GetPos() + Vector2d::FromInts(20, 0);
    // At 20 units the companion is still within its follow distance, so it is not called back to
    // the master during the test.
    ASSERT_GT(brain->GetMaxToFollowDis(), 20.0f);
    companion->SetPos(at);
    const std::shared_ptr<CMonster> dummy =
        CMapMgr::GetMainScene()->CreateMonster(kDummy, at + Vector2d::FromInts(5, 0), 0, 1, 1, 0, nullptr, {});
    dummy->SetPropNum(CREATURE_PROPID_HPMAXCUR, 100000);
    dummy->SetHp(100000);
    // Every skill cools for two seconds from now; the passive one waits for its bullets.
    for (const int32_t skill : brain->GetSkillIdList()) {
        const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skill);
        ASSERT_TRUE(row) << skill;
        // -1 means that the row has no such cooldown. The own and the common one are separate, and
        // a skill is blocked by either.
        if (row->CdId != -1)
            companion->SetCooldown(row->CdId, 2000, skill, false);
        if (row->CommonCdType != -1)
            companion->SetCooldown(row->CommonCdType, 2000, skill, false);
    }
    companion->ResetUseBulletCount();
    bool passive = false;
    // -1 stands for no usable skill. It is the state that the rest of the test needs, so it is
    // asserted before any step.
    ASSERT_EQ(brain->ChangeSkillFromDistance(*dummy, passive), -1);
    // Without a usable skill there is no range to walk into, and the brain must not take -1 for a
    // distance.
    EXPECT_EQ(brain->GetSkillMaxRange().Raw(), -1);

    // The division gives 62, and 62 frames are 1984 ms, so the skills still cool through the last
    // frame checked below. From frame 500 the loop checks up to frame 561.
    const int32_t cooled = Frame() + 2000 / 32;
    ASSERT_TRUE(StepUntil([&] { return brain->GetStateId() == AiState_Approach; }, 20));
    while (Frame() < cooled - 1) {
        Steps(1);
        ASSERT_EQ(brain->GetStateId(), AiState_Approach) << "frame " << Frame();
        // Compared exactly: being in the approach state must not move the companion at all.
        ASSERT_EQ(companion->GetPos(), at) << "frame " << Frame();
    }
    EXPECT_TRUE(StepUntil([&] { return brain->GetStateId() == AiState_Combat; }, 10)) << "once a skill has cooled";
}

TEST_F(AutoPlay, BrainsOfAFinishedFightNoLongerHearTheLockedMonster) {
    ASSERT_TRUE(Start(kArena, {{0, 33, 0}, {101, 34, 1}}));
    // Holding the old brains keeps them alive after their fight, so a listener left registered
    // would show up in their current enemy.
    const std::shared_ptr<CAiMasterPlayer> oldMaster = Brain();
    const std::shared_ptr<CAiPlayer> oldCompanion = CPlayerMgr::Get(101)->GetAiPlayer();
    CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
    // Together with the line above this ends the first fight the way the fixture's destructor
    // does, but with the second one still to come.
    CThingMgr::CleanUp();

    const std::shared_ptr<CMap> scene = Start(kArena, {{0, 33, 0}, {101, 34, 1}});
    const std::shared_ptr<CMonster> raider = Monster(*scene, kRaider, Vector2d::FromInts(30, 30));
    // Selecting a monster is announced to the brains, and those of the running fight take it as
    // their enemy at once.
    CMonsterMgr::SetSelectMonster(raider->GetId());
    EXPECT_EQ(Brain()->GetCurEnemyId(), raider->GetId());
    EXPECT_EQ(CPlayerMgr::Get(101)->GetAiPlayer()->GetCurEnemyId(), raider->GetId());
    // -1 means no enemy: the old brains heard nothing.
    EXPECT_EQ(oldMaster->GetCurEnemyId(), -1);
    EXPECT_EQ(oldCompanion->GetCurEnemyId(), -1);
}

TEST_F(AutoPlay, ACompanionsUltimateNeedsALivingEnemyInItsRangeAndItsCooldownOver) {
    const std::shared_ptr<CMap> scene = Start(kArena, {{0, 33, 0}, {101, 35, 1}, {102, 33, 2}});
    ASSERT_TRUE(scene);
    const std::shared_ptr<CPlayer> companion = CPlayerMgr::Get(101);
    // A hero without level rows starts without health.
    companion->SetPropNum(CREATURE_PROPID_HPMAXCUR, 1000);
    // Without health the companion would count as dead, which is an answer of its own at the end
    // of this test.
    companion->SetPropNum(CREATURE_PROPID_HPCUR, 1000);
    const std::shared_ptr<CAiPlayer> brain = companion->GetAiPlayer();
    ASSERT_TRUE(brain);
    EXPECT_EQ(brain->GetUltimateSkillId(), 3104) << "the skill that costs energy";
    // Companion 102 uses row 33, which has no ultimate skill, so the answer is about the skill
    // although no enemy is selected either.
    EXPECT_EQ(CPlayerMgr::Get(102)->GetAiPlayer()->ToUltimateSkill(), SystemMessageKey::SYSMSG_INVALIDSKILL);
    EXPECT_EQ(brain->ToUltimateSkill(), SystemMessageKey::SYSMSG_InvalidTarget);

    const Vector2d at = companion->GetPos();
    const std::shared_ptr<CMonster> far = Monster(*scene, kDummy, at + Vector2d::FromInts(20, 0));
    CMonsterMgr::SetSelectMonster(far->GetId());
    EXPECT_EQ(brain->ToUltimateSkill(), SystemMessageKey::SYSMSG_OUTRANGE) << "6 units of range";
    const std::shared_ptr<CMonster> near = Monster(*scene, kDummy, at + Vector2d::FromInts(3, 0));
    CMonsterMgr::SetSelectMonster(near->GetId());
    EXPECT_EQ(brain->ToUltimateSkill(), SystemMessageKey::SYSMSG_OK);
    // An accepted request does not start the cooldown by itself; the cast runs in the next logic
    // frame.
    Steps(1);
    EXPECT_EQ(brain->ToUltimateSkill(), SystemMessageKey::SYSMSG_COOLDOWNING) << "once the cast has run";
    companion->KillSelf();
    // No step lies between this and the previous answer, so the skill is still cooling: death is
    // reported ahead of the cooldown.
    EXPECT_EQ(brain->ToUltimateSkill(), SystemMessageKey::SYSMSG_DIE);
}

TEST_F(AutoPlay, TheBossWarningClosesAfterTwiceItsSecondsOfTimersAndALongWarningStaysOpen) {
    CFrameTimeMgr& timers = *CFrameTimeMgr::CreateInstance(true);
    // 1e9 seconds doubled and turned into milliseconds are 2e12, far beyond 32 bits. A value that
    // wrapped round could close the warning at once.
    for (const float seconds : {0.1f, 1e9f}) {
        timers.ClearAllEvents();
        // A hero on its own, without a map. The runner files its queue under the occupation set in
        // the next line.
        const auto hero = std::make_shared<CPlayer>(5);
        hero->InitPropNum(CREATURE_PROPID_OCCUPATION, 33);
        MasterAIOperation operations;
        operations.SendQueueSerialOperation(hero,
                                            {std::make_shared<const AIOperationRecord>(AIOperationRecord{
                                                .type = AIOperation::ShowBossWaring, .value = seconds})},
                                            1);
        operations.Update(1);
        ASSERT_EQ(timers.Count(), 1) << seconds;
        int32_t advances = 0;
        // The cap ends the loop for the long warning, which is expected to be open still after 100
        // advances, or 3.2 seconds.
        while (timers.Count() == 1 && advances < 100) {
            timers.Advance();
            ++advances;
        }
        // 200 ms of timer time for a tenth of a second: seven advances of 32 ms.
        EXPECT_EQ(advances, seconds < 1 ? 7 : 100) << seconds;
    }
}

TEST(ScriptedWaits, EndAtTheirFrameAndAWaitBeyondTheLastFrameEndsThereInsteadOfAtOnce) {
    struct Case {
        float seconds;
        int32_t lastWaiting;
        int32_t ready;
    };
    constexpr int32_t kFrom = 100;
    constexpr int32_t kLast = std::numeric_limits<int32_t>::max();
    // From frame 100 one second ends at 131, and zero seconds are over in frame 100 itself.
    // 70,000,000 / 0.032 is about 2.19e9, just above the largest frame number of 2,147,483,647, so
    // that wait is held at the last frame.
    for (const Case c : {Case{1.0f, kFrom + 30, kFrom + 31}, Case{0.0f, kFrom - 1, kFrom},
                         Case{70'000'000.0f, kLast - 1, kLast}, Case{1e9f, kLast - 1, kLast}}) {
        const auto hero = std::make_shared<CPlayer>(5);
        hero->InitPropNum(CREATURE_PROPID_OCCUPATION, 33);
        const auto wait = [](float seconds) {
            return std::make_shared<const AIOperationRecord>(
                AIOperationRecord{.type = AIOperation::Time, .value = seconds});
        };
        MasterAIOperation operations;
        // The second wait stays in the queue behind the first, so that there is a row whose turn
        // `CheckQueueUpdate` can be asked about.
        operations.SendQueueSerialOperation(hero, {wait(c.seconds), wait(0.0f)}, 1);
        operations.Update(kFrom);
        ASSERT_EQ(operations.QueuedCount(33), 1) << c.seconds;
        EXPECT_FALSE(operations.CheckQueueUpdate(33, c.lastWaiting)) << c.seconds;
        EXPECT_TRUE(operations.CheckQueueUpdate(33, c.ready)) << c.seconds;
    }
}

TEST(ScriptedWaits, ARandomWaitBetweenEqualBoundsWaitsThoseFramesAndStillDraws) {
    KavoGame::FSPRandom& random = KavoGame::FSPRandom::Default();
    random.SetSeed(12345);
    // A second generator with the same seed, moved on by one draw. Equal seeds afterwards mean
    // that the wait drew exactly once.
    KavoGame::FSPRandom once;
    once.SetSeed(12345);
    once.Rnd();
    const auto hero = std::make_shared<CPlayer>(5);
    hero->InitPropNum(CREATURE_PROPID_OCCUPATION, 33);
    const auto record = [](AIOperation type, AIOperationRecord::Parameter value) {
        return std::make_shared<const AIOperationRecord>(AIOperationRecord{.type = type, .value = std::move(value)});
    };
    MasterAIOperation operations;
    operations.SendQueueSerialOperation(
        hero, {record(AIOperation::RandTime, std::array<float, 2>{0.5f, 0.5f}), record(AIOperation::Time, 0.0f)}, 1);
    operations.Update(100);
    // Equal bounds leave nothing to choose, yet the draw has to happen: the generator is shared,
    // and leaving it out would shift each later result.
    EXPECT_EQ(random.Seed(), once.Seed());
    // trunc(0.5 / 0.032) = 15 frames.
    EXPECT_FALSE(operations.CheckQueueUpdate(33, 114));
    // 100 + 15 = 115, and the frame before it still waits.
    EXPECT_TRUE(operations.CheckQueueUpdate(33, 115));
}

TEST(PatrolPoints, FallInTheRingSectorAndARadiusOfZeroGivesTheOriginAfterTwoDraws) {
    KavoGame::FSPRandom& random = KavoGame::FSPRandom::Default();
    struct Case {
        int32_t seed;
        float radius, minDis;
    };
    // Seed 20057 makes the first draw just below zero.
    for (const Case& c : {Case{20057, 10, 0}, Case{12345, 10, 4}, Case{20057, 0, 0}, Case{99, 0, 3}}) {
        random.SetSeed(c.seed);
        // The origin is (5, 7) and the sector runs from 0 to 90 degrees, so a point can only lie
        // to the right of the origin and above it.
        const Vector2 point = MasterAIOperation::RandCircleleAreaPoint({5, 7}, c.radius, c.minDis, 0, 90);
        KavoGame::FSPRandom twice;
        twice.SetSeed(c.seed);
        twice.Rnd();
        twice.Rnd();
        // Both draws are made even with a radius of zero, so the number of draws does not depend
        // on the arguments.
        EXPECT_EQ(random.Seed(), twice.Seed()) << c.seed << " draws twice";
        const float dx = point.x - 5, dy = point.y - 7;
        const float distance = logic::Sqrt(dx * dx + dy * dy);
        // The square root of a negative number is NaN, which is why one seed gives a draw below
        // zero.
        EXPECT_FALSE(std::isnan(distance));
        // For a radius of 0 this leaves just the origin, even where the smallest distance is 3:
        // the radius wins.
        EXPECT_LE(distance, c.radius + 0.001f);
        EXPECT_GE(dx, -0.001f) << "within 0 to 90 degrees";
        EXPECT_GE(dy, -0.001f);
    }
}

}  // namespace
}  // namespace kavo::test
