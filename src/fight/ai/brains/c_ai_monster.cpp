/*
 * Runs a monster's fight behaviour as a state machine with idle, patrol, approach and combat
 * steps. The enemy is kept as a uid plus a thing class and looked up again in each step, so a
 * target that has died or vanished is noticed there. Idle finds a target, ToApproachtar chooses a
 * skill, takes its range as the monster's reach and either walks or switches to combat, and combat
 * casts through ToSkill or falls back to approach or idle. Found enemies are announced to monsters
 * with the same TeamId. Init has to run first, because it resets the fields that the steps depend
 * on.
 */
#include "fight/ai/brains/c_ai_monster.h"

#include "base/logic/c_algo.h"
#include "fight/config/tables/event_tables.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_effects.h"
#include "fight/core/fight_stage.h"
#include "fight/core/logic_prelude.h"
#include "fight/core/logic_view.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/fsp_manager.h"

namespace kavo {

namespace {

// Whole units. A monster sent home counts as arrived inside this radius, since it need not stop
// exactly on its default position.
constexpr int32_t kHomeReachedUnits = 3;
// The battle entity's run animation.
constexpr int32_t ANIMA_RUN = 3;
constexpr int32_t kPoliceSiren = 400002;
constexpr int32_t kMonsterTypeMonster = 1;
// Skills that always aim at the user's hero; the second also makes it the enemy.
constexpr int32_t kAimsAtMaster = 1200022;
constexpr int32_t kHuntsMaster = 1200024;

// A monster without an AI row gets one shared default row, so callers can read the fields without
// a null check.
const KavoGame::MonsterAICSV& AiRow(const CMonster& owner) {
    static const KavoGame::MonsterAICSV none;
    const KavoGame::MonsterAICSV* row = owner.GetAi();
    return row ? *row : none;
}

Fixed Units(int32_t units) {
    return FixedMath::Create(units);
}

bool IsRunning(const CCreature& creature) {
    return creature.GetCreatureLogic() == CmdFspEnum::eFspMove;
}

int32_t CurrentShot() {
    return FightStage::Current().CurrentShot();
}

}  // namespace

CAiMonster::CAiMonster() = default;

CMonster* CAiMonster::Owner() const {
    return static_cast<CMonster*>(mCreature);
}

// Patrol points are counted from 1, so both indices start there. The negative scan timer lets the
// very next ScanEnemy call search at once. The fixed skill sequence and its position are not
// touched.
void CAiMonster::CleanUp() {
    mCurEnemyId = -1;
    mSkillMaxRange = {};
    mScanTimer = -1;
    mPatrolEnd = false;
    mIndexOfPassed = 1;
    mIndexOfMoveTo = 1;
    mCurEnemyType = EThingType::THINGCLASS_NONE;
}

// The reset has to precede InitTarget, which fills in the enemy that CleanUp clears. The pause
// flag is copied from the owner first and then forced on when no shot is running, so the shot
// check wins.
void CAiMonster::Init() {
    CleanUp();
    ToIdle();
    InitTarget();
    if (const CMonster* owner = Owner())
        IsPause = owner->PauseAi;
    // Monsters outside a running shot wait for one to release them.
    if (CurrentShot() < 0)
        IsPause = true;
    InitFixedSkillSequence();
}

void CAiMonster::InitFixedSkillSequence() {
    const CMonster* owner = Owner();
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvBossSkillSequence>(KavoGame::eAC_CsvBossSkillSequence);
    const std::vector<int32_t>* sequence =
        owner && table ? table->GetSkillSequence(owner->GetMonsterID(), KavoGame::CsvBossSkillSequence::Default)
                       : nullptr;
    // An empty sequence counts as none: it has no entry to plan for.
    if (sequence && !sequence->empty())
        _fixedSkillSeq = *sequence;
}

// Reaches every listed monster with the owner's TeamId, which includes the owner itself if it is
// in the list.
void CAiMonster::SetTeamTaunt(int64_t uid) const {
    const CMonster* owner = Owner();
    if (!owner)
        return;
    for (const std::shared_ptr<CMonster>& monster : CMonsterMgr::GetMonsters())
        if (monster && monster->TeamId == owner->TeamId)
            monster->SetTeamTaunt(uid);
}

// Picks the first enemy without a distance check. If there is no master or no such player, the
// enemy stays unset and the idle step has to scan for one.
void CAiMonster::InitTarget() {
    const CMonster* owner = Owner();
    if (!owner || owner->IsDie() || !CPlayerMgr::GetMaster())
        return;
    const std::shared_ptr<CPlayer> player = CPlayerMgr::GetMaxTauntPlayer();
    if (!player)
        return;
    mCurEnemyType = player->GetClassId();
    mCurEnemyId = player->GetId();
    SetTeamTaunt(mCurEnemyId);
}

bool CAiMonster::HasEnemy() const {
    return IsLiving(GetCurEnemy());
}

// A null or dead candidate is ignored and leaves the present enemy in place; use DelEnemy to clear
// it.
void CAiMonster::SetCurEnemy(const CCreature* enemy) {
    if (!enemy || enemy->IsDie())
        return;
    CAiCreature::SetCurEnemy(*enemy);
}

// The team's uid is compared before the base class drops the enemy. If it stayed, the idle step
// would take the same target straight back. Teammates keep their own copy.
void CAiMonster::DelEnemy() {
    if (CMonster* owner = Owner(); owner && owner->TeamTauntTargetId == mCurEnemyId)
        owner->TeamTauntTargetId = -1;
    CAiCreature::DelEnemy();
}

std::vector<int32_t> CAiMonster::GetSkills() const {
    const CMonster* owner = Owner();
    const std::vector<int32_t>* skills = owner ? owner->GetSkills() : nullptr;
    return skills ? *skills : std::vector<int32_t>{};
}

// Restores the default speed that ToApproachtar doubled. The enemy is kept, so a caller that gives
// up a living target calls DelEnemy first; otherwise the next idle step would set off after it
// again.
bool CAiMonster::ToIdle() {
    CMonster* owner = Owner();
    if (!owner)
        return false;
    owner->SetState(DState::State_Approach, false);
    owner->SetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL, owner->GetDefaultSpeed());
    ChangeState(AiState_Idle);
    return true;
}

// Goes by priority: unfinished patrol, the team's enemy, the monster's own enemy, a scan, and last
// a random stroll. Each earlier choice returns, because it may already have changed the state.
void CAiMonster::AiLogicIdle(int32_t frameId) {
    CMonster* owner = Owner();
    if (!owner)
        return;
    if (owner->GetPatrolId() >= 1 && !mPatrolEnd) {
        StartPatrol();
        return;
    }
    if (mCurEnemyId < 0 && owner->TeamTauntTargetId >= 0) {
        // The team's enemy comes as a bare uid: its kind is looked up, or the enemy could never be found.
        mCurEnemyId = owner->TeamTauntTargetId;
        const std::shared_ptr<CCreature> shared = CThingMgr::GetCreature(mCurEnemyId);
        mCurEnemyType = shared ? shared->GetClassId() : EThingType::THINGCLASS_NONE;
        ToApproachtar();
        return;
    }
    if (HasEnemy()) {
        ToApproachtar();
        return;
    }
    if (ScanEnemy(frameId))
        return;

    const KavoGame::MonsterAICSV& ai = AiRow(*owner);
    if (ai.RandMoveTime < 1 || IsRunning(*owner))
        return;
    // Frames are widened to 64 bits before being turned into milliseconds, so the product cannot
    // overflow. The wait must be exceeded, not just met: were a frame 50 ms, a RandMoveTime of
    // 3000 would hold through frame 60 and release on frame 61.
    if ((static_cast<int64_t>(frameId) - owner->LastRandMoveTime) * kFrameMs <= ai.RandMoveTime)
        return;
    owner->SetLastRandTime(frameId);
    // The search starts from the home position, not from where the monster stands, so strolls do
    // not add up to a drift.
    Vector2d target = owner->GetDefaultPos();
    if (const std::shared_ptr<CMap> map = CMapMgr::Get())
        map->findRandomPos(target, ai.MoveDistance, true);
    owner->MoveTo(target, {}, kMoveFrom);
}

// The timer only runs down while this is called, from the idle and combat steps. True means an
// enemy was found and the state change has already been handled, so the caller must not set
// another state.
bool CAiMonster::ScanEnemy(int32_t /*frameId*/) {
    CMonster* owner = Owner();
    if (!owner)
        return false;
    mScanTimer -= kFrameMs;
    if (mScanTimer > 0)
        return false;
    const KavoGame::MonsterAICSV& ai = AiRow(*owner);
    mScanTimer = ai.ScanInterval;
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    const std::shared_ptr<CCreature> found = map ? map->ScanEnemy(*owner, Units(ai.ScanEnemyDist)) : nullptr;
    if (!found)
        return false;
    mCurEnemyType = found->GetClassId();
    mCurEnemyId = found->GetId();
    SetTeamTaunt(mCurEnemyId);
    if (ai.ResetTargetDist < 1)
        ToCombat();
    else
        ToApproachtar();
    return true;
}

// Also serves as the re-planning call during a chase. The return value does not tell whether the
// monster walks: true also covers switching to combat and giving up to idle.
bool CAiMonster::ToApproachtar() {
    CMonster* owner = Owner();
    if (!owner || owner->IsDie())
        return false;
    owner->SetState(DState::State_Approach, true);
    // Computed from the default speed rather than the current one, so repeated planning does not
    // keep doubling it.
    owner->SetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL, owner->GetDefaultSpeed() * 2);

    const KavoGame::MonsterAICSV& ai = AiRow(*owner);
    const Vector2d home = owner->GetDefaultPos();
    // The leash is measured from home, not from the enemy. With a ResetTargetDist of 20, a monster
    // 21 units from home drops its enemy and turns back. It enters the approach state because
    // AiLogicApproach is the step that finishes the return.
    if (ai.ResetTargetDist >= 1 && !owner->CheckState(DState::State_Revert) &&
        owner->GetPos().Distance(home) > Units(ai.ResetTargetDist)) {
        owner->MoveTo(home, {}, kMoveFrom);
        DelEnemy();
        owner->SetState(DState::State_Revert, true);
        ChangeState(AiState_Approach);
        return false;
    }
    const std::shared_ptr<CCreature> enemy = GetCurEnemy();
    if (!IsLiving(enemy)) {
        DelEnemy();
        ToIdle();
        return false;
    }
    const int32_t byDistance = ChangeSkillFromDistance(*enemy);
    // The sequence is planned for, not advanced: only a cast takes its entry.
    const int32_t skillId = _fixedSkillSeq ? PlannedSequenceSkill() : byDistance;
    const KavoGame::SkillCsvInfo* skill = CreatureTables::Skill(skillId);
    if (!skill) {
        KavoGame::Debuger::LogError("", "找不到对应的技能数据:{0}", {skillId});
        return false;
    }
    mSkillMaxRange = Units(skill->MaxRange);
    if (owner->GetPos().Distance(enemy->GetPos()) < mSkillMaxRange) {
        ToCombat();
        return true;
    }
    // A ResetTargetDist below 1 marks a monster that does not chase: an enemy out of reach is
    // forgotten instead of followed.
    if (ai.ResetTargetDist < 1) {
        DelEnemy();
        ToIdle();
        return true;
    }
    Vector2d best;
    if (!GetBestPos(best)) {
        ToIdle();
        return true;
    }
    owner->MoveTo(best, {}, kMoveFrom);
    // Remembers where the enemy stood when this path was planned; AiLogicApproach compares against
    // it to decide whether the path is outdated.
    m_CurApproachPos = enemy->GetPos();
    ChangeState(AiState_Approach);
    return true;
}

// For a player enemy, a non-boss asks the player's avoid object for a place, passing its own id
// and a distance one unit inside its reach. Bosses, and monsters facing other creatures, take the
// straight line below.
bool CAiMonster::GetBestPos(Vector2d& tar) {
    CMonster* owner = Owner();
    const std::shared_ptr<CCreature> enemy = GetCurEnemy();
    if (!owner || owner->IsDie() || !enemy)
        return false;
    const Vector2d dir = KavoGame::CAlgo::CalcDir(enemy->GetPos(), owner->GetPos());
    if (auto* player = dynamic_cast<CPlayer*>(enemy.get()); player && !owner->IsBoss()) {
        glm::vec2 place{0.0f};
        player->GetAvoid().getDirPos(place, owner->GetPos().ToVector2(), player->GetPos().ToVector2(), 0.0f,
                                     FixedMath::ToFloat(mSkillMaxRange) - 1.0f, static_cast<int32_t>(owner->GetId()));
        tar = Vector2d::FromVector2(place);
        return true;
    }
    // The step is four fifths of the reach, measured from the monster's own position: with a
    // unit-length dir and a reach of 10 it is 8 units. A distant enemy therefore takes several
    // steps, each planned once the previous run ends.
    tar = owner->GetPos() + (dir * mSkillMaxRange).MulInt(4).DivInt(5);
    return true;
}

// Replaces an enemy that is gone with the current taunter; a living enemy is never replaced. True
// promises that enemy is non-null, not that it is alive. The owner is used unchecked, so callers
// test it beforehand.
bool CAiMonster::TakeTaunter(std::shared_ptr<CCreature>& enemy) {
    CMonster* owner = Owner();
    const int64_t taunter = owner->CurTauntId();
    if (IsLiving(enemy) || taunter == -1)
        return false;
    std::shared_ptr<CCreature> found = CThingMgr::GetCreature(mCurEnemyType, taunter);
    if (!found) {
        owner->ClearTaunt(taunter);
        return false;
    }
    if (found->IsDie())
        owner->ClearTaunt(taunter);
    else
        mCurEnemyId = taunter;
    enemy = std::move(found);
    return true;
}

void CAiMonster::AiLogicApproach(int32_t frameId) {
    CMonster* owner = Owner();
    if (!owner || owner->IsDie())
        return;
    const Vector2d home = owner->GetDefaultPos();
    // While returning home the monster ignores enemies, and a walk that was interrupted is issued
    // again. Once the flag clears, the next step finds no living enemy and goes idle.
    if (owner->CheckState(DState::State_Revert)) {
        if (owner->GetPos().Distance(home) < Units(kHomeReachedUnits))
            owner->SetState(DState::State_Revert, false);
        else if (!IsRunning(*owner))
            owner->MoveTo(home, {}, kMoveFrom);
        return;
    }
    std::shared_ptr<CCreature> enemy = GetCurEnemy();
    // Past this check enemy is non-null, either supplied by TakeTaunter or found living, which the
    // distance below relies on.
    if (!TakeTaunter(enemy) && !IsLiving(enemy)) {
        ToIdle();
        return;
    }
    const Fixed distance = owner->GetPos().Distance(enemy->GetPos());
    if (distance <= mSkillMaxRange) {
        ToCombat();
        return;
    }
    if (distance > Units(s_ResetApproachDis)) {
        DelEnemy();
        ToIdle();
        return;
    }
    if (!IsRunning(*owner)) {
        ToApproachtar();
        return;
    }
    // A running chase is re-planned only when the interval has passed and the enemy has also moved
    // far enough, so a standing enemy causes no new paths.
    if ((static_cast<int64_t>(frameId) - mRePlanTime) * kFrameMs > s_RePlanInterval &&
        enemy->GetPos().Distance(m_CurApproachPos).Raw() >= kRePlanMovedRaw) {
        mRePlanTime = frameId;
        ToApproachtar();
    }
}

void CAiMonster::AiLogicCombat(int32_t frameId) {
    CMonster* owner = Owner();
    if (!owner || owner->IsDie())
        return;
    std::shared_ptr<CCreature> enemy = GetCurEnemy();
    if (TakeTaunter(enemy)) {
        ToSkill(*enemy);
        return;
    }
    if (IsLiving(enemy)) {
        ToSkill(*enemy);
        return;
    }
    if (!ScanEnemy(frameId))
        ToIdle();
}

// SYSMSG_OK does not prove a cast: it is also returned when the target is out of reach or the
// skill is still cooling down.
SystemMessageKey CAiMonster::ToSkill(CCreature& obj) {
    CMonster* owner = Owner();
    if (!owner)
        return SystemMessageKey::SYSMSG_ERROR;
    const int32_t skillId = SelectSkill(obj);
    // Held strongly: the cast below may end the fight's table entry of either.
    std::shared_ptr<CCreature> target = std::static_pointer_cast<CCreature>(obj.shared_from_this());
    if (skillId == kAimsAtMaster || skillId == kHuntsMaster) {
        if (std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster()) {
            if (skillId == kHuntsMaster) {
                mCurEnemyType = master->GetClassId();
                mCurEnemyId = master->GetId();
            }
            target = std::move(master);
        }
    }
    const Vector2d dir = KavoGame::CAlgo::CalcDir(target->GetPos(), owner->GetPos());
    const Fixed distance = owner->GetPos().Distance(target->GetPos());
    const KavoGame::MonsterCSV* row = owner->GetRow();
    // Rows with a rage threshold do not choose by distance, so the reach has to follow the skill
    // just selected. Other monsters keep the reach set by ToApproachtar.
    if (row && row->RageHpPercent != 0)
        if (const KavoGame::SkillCsvInfo* skill = CreatureTables::Skill(skillId))
            mSkillMaxRange = Units(skill->MaxRange);
    if (distance > mSkillMaxRange) {
        if (distance > Units(s_ResetApproachDis)) {
            DelEnemy();
            ToIdle();
        } else {
            ToApproachtar();
        }
        return SystemMessageKey::SYSMSG_OK;
    }
    if (!owner->SkillIsSkillCooldowned(skillId))
        return SystemMessageKey::SYSMSG_OK;
    return ObjUseSkill(skillId, target.get(), target->GetPos(), dir);
}

// Rage outranks the fixed sequence, and the health must be strictly below the threshold: with
// RageHpPercent 50 and 1000 maximum health, 499 triggers it and 500 does not. Rows without a
// threshold choose by distance; 0 means nothing was chosen.
int32_t CAiMonster::SelectSkill(CCreature& obj) {
    const CMonster* owner = Owner();
    const KavoGame::MonsterCSV* row = owner ? owner->GetRow() : nullptr;
    if (!row || row->RageHpPercent == 0)
        return ChangeSkillFromDistance(obj);
    const float threshold = static_cast<float>(row->RageHpPercent) / 100.0f *
                            static_cast<float>(owner->GetPropNum(CREATURE_PROPID_HPMAXCUR));
    const bool canAct = owner->CanUseSkillNow(0);
    if (threshold > static_cast<float>(owner->GetPropNum(CREATURE_PROPID_HPCUR)) && canAct && row->RageSkillId != 0)
        return row->RageSkillId;
    if (_fixedSkillSeq && canAct)
        return GetSkillFromFixedSkillSeq();
    return 0;
}

// Reads the current entry without moving on, so planning can repeat it freely. An index outside
// the list restarts at the first entry.
int32_t CAiMonster::PlannedSequenceSkill() {
    if (!_fixedSkillSeq || _fixedSkillSeq->empty())
        return 0;
    if (_skillSeqIndex < 0 || _skillSeqIndex >= static_cast<int32_t>(_fixedSkillSeq->size()))
        _skillSeqIndex = 0;
    return (*_fixedSkillSeq)[static_cast<size_t>(_skillSeqIndex)];
}

// Returns the current entry and moves on, wrapping at the end: with three entries and index 2, the
// third is returned and the index becomes 0.
int32_t CAiMonster::GetSkillFromFixedSkillSeq() {
    const int32_t skillId = PlannedSequenceSkill();
    if (_fixedSkillSeq && ++_skillSeqIndex >= static_cast<int32_t>(_fixedSkillSeq->size()))
        _skillSeqIndex = 0;
    return skillId;
}

// Searches from the back, so later skills are preferred. With ranges 3, 8 and 15 at distance 6,
// the 15 is tried first, then the 8 if that is cooling down; if both are, the first skill is
// returned although it falls short. No skills, or a missing row met on the way, gives -1.
int32_t CAiMonster::ChangeSkillFromDistance(const CCreature& obj) const {
    const CMonster* owner = Owner();
    const std::vector<int32_t>* skills = owner ? owner->GetSkills() : nullptr;
    if (!skills || skills->empty())
        return -1;
    const Fixed distance = owner->GetPos().Distance(obj.GetPos());
    for (size_t i = skills->size(); i-- > 0;) {
        const int32_t skillId = (*skills)[i];
        const KavoGame::SkillCsvInfo* skill = CreatureTables::Skill(skillId);
        if (!skill)
            return -1;
        if (Units(skill->MaxRange) > distance && owner->SkillIsSkillCooldowned(skillId))
            return skillId;
    }
    return skills->front();
}

// Only switches the state and starts the animation and siren; the first walk is issued by
// AiLogicPatrol.
bool CAiMonster::StartPatrol() {
    ChangeState(AiState_Patrol);
    if (const CMonster* owner = Owner()) {
        if (owner->GetMtBase())
            owner->GetMtBase()->PlayAnima(ANIMA_RUN);
        if (owner->IsPoliceCar())
            FightEffects::Current().PlaySound(kPoliceSiren);
    }
    return true;
}

void CAiMonster::AiLogicPatrol(int32_t /*frameId*/) {
    CMonster* owner = Owner();
    // Standing still is the sign that the last leg has ended, so nothing happens while the monster
    // moves or is held.
    if (!owner || owner->IsDie() || owner->IsMoving() || owner->IsLimitMove() || mPatrolEnd)
        return;
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    const auto* points = KavoGame::CsvMgr::Find<KavoGame::CsvPointsCfg>(KavoGame::eAC_CsvPointsCfg);
    const int32_t sceneId = map ? map->GetSceneId() : 0;
    const auto point = [&](int32_t index) {
        return points ? points->GetCSVData(sceneId, owner->GetPatrolId(), index) : nullptr;
    };
    // On the first step both indices are 1, so point 1 is reported as reached and the walk goes to
    // point 2. The next stop reports 2 and looks for 3; a missing point ends the patrol.
    mIndexOfPassed = mIndexOfMoveTo;
    const KavoGame::PointsCsvData* reached = point(mIndexOfPassed);
    if (reached && owner->PatrolPosEvent)
        owner->PatrolPosEvent(reached->Id, reached->Index);
    ++mIndexOfMoveTo;
    if (const KavoGame::PointsCsvData* next = point(mIndexOfMoveTo)) {
        owner->MoveTo(next->Point, {}, kMoveFrom);
        return;
    }
    // Ended before the event is raised, so a handler already sees the patrol as finished.
    PatrolEnd();
    if (reached && owner->PatrolEndEvent)
        owner->PatrolEndEvent(reached->Id, reached->Index);
}

void CAiMonster::PatrolEnd() {
    // Has to be set before going idle, or the idle step would start the patrol again. Monsters of
    // other types stay in the patrol state, where this flag makes each step return at once.
    mPatrolEnd = true;
    if (const CMonster* owner = Owner(); owner && owner->GetMonsterType() == kMonsterTypeMonster)
        ToIdle();
}

}  // namespace kavo
