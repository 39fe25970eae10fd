/*
 * Drives a companion hero as a small state machine: idle looks for the user's hero and for
 * enemies, follow keeps a slot beside that hero, approach runs at an enemy and combat casts.
 * `Init` loads the follow offset, the distances and the skill list that the steps work with.
 * `ChangeSkillFromDistance` picks a skill and leaves in `mSkillMaxRange` the distance that
 * `GetBestPos`, `ToSkill` and the approach step read afterwards. `ScanEnemy` and `ToApproachtar`
 * change the state themselves, so no step may change it again after they succeed. Approach and
 * follow share `mLastApproachPlanTime`, so a fresh approach plan also delays the next follow move.
 */
#include "fight/ai/brains/c_ai_player.h"

#include "base/logic/c_algo.h"
#include "base/logic_math.h"
#include "fight/ai/brains/c_ai_master_player.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_player.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/logic_prelude.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/game_server_manager.h"

namespace kavo {

namespace {

// A planned move shorter than this is not sent, so the companion does not shuffle on the spot.
constexpr int32_t kMinMoveUnits = 5;
constexpr int32_t kSlotReachedUnits = 3;
constexpr float kTurnDegrees = 10.0f;
// Scene 3 drops the third start skill and fights with one more of its own; scenes 5 and 7 keep companions closer
// and let them catch up faster.
constexpr int32_t kTutorialScene = 3;
constexpr int32_t kTutorialExtraSkill = 1000022;
constexpr int32_t kDroppedSkillIndex = 2;
constexpr float kCloseFollowDis = 40.0f;
constexpr double kCatchUpFactor = 1.2;
// The hero rows whose follow offsets hold the first and second slot.
constexpr int32_t kFirstSlotRow = 32;
constexpr int32_t kSecondSlotRow = 31;

bool IsCloseFollowScene(int32_t scene) {
    return scene == 5 || scene == 7;
}

float Length(Vector3 v) {
    return logic::Sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Adding and removing both build the delegate here, so that the two name the same brain and
// method. It holds the brain weakly, so being registered does not keep the brain alive.
FGEventDelegate ReScanListener(const std::shared_ptr<CAiPlayer>& brain) {
    return {std::weak_ptr<CAiPlayer>(brain), &CAiPlayer::ForceChangeEnemy};
}

}  // namespace

CAiPlayer::CAiPlayer() = default;

CPlayer* CAiPlayer::Owner() const {
    return static_cast<CPlayer*>(mCreature);
}

// False as well when there is no hero to follow or it has no master brain, so a missing hero does
// not hold the companion back.
bool CAiPlayer::MasterOnFirstWalk() const {
    const std::shared_ptr<CMasterPlayer> master = mFollowTarget.lock();
    const std::shared_ptr<CAiMasterPlayer> brain = master ? master->GetAiMaster() : nullptr;
    return brain && brain->isFirstIdle;
}

// Needs the brain to be owned by a `shared_ptr` already, because `shared_from_this` throws
// otherwise; it cannot run from a constructor. `m_listening` keeps a repeated call from
// registering a second listener.
void CAiPlayer::Init() {
    ToIdle();
    InitFollowPosAndSkillIdList();
    if (!m_listening) {
        FG_EventSystemMgr::Instance()->AddListener(
            FG_GameEvent::PlayerAIReScan, ReScanListener(std::static_pointer_cast<CAiPlayer>(shared_from_this())));
        m_listening = true;
    }
}

// Has to run while a `shared_ptr` still owns the brain, so not from the destructor. Without a
// registration it does nothing, which makes a second call harmless.
void CAiPlayer::UnInit() {
    if (!m_listening)
        return;
    FG_EventSystemMgr::Instance()->RemoveListener(
        FG_GameEvent::PlayerAIReScan, ReScanListener(std::static_pointer_cast<CAiPlayer>(shared_from_this())));
    m_listening = false;
}

void CAiPlayer::InitFollowPosAndSkillIdList() {
    const CPlayer* owner = Owner();
    if (!owner)
        return;
    const int32_t scene = SceneId();
    if (const KavoGame::HeroCsvData* hero = CreatureTables::Hero(owner->GetHeroID())) {
        mFollowPos = hero->FollowPos1;
        mFollowDis = Length(mFollowPos);
        maxToFollowDis = hero->ToFollowDis;
        maxScanDis = hero->ScanDis;
    }
    // Comes after the hero row, which would otherwise overwrite the shorter distance.
    if (IsCloseFollowScene(scene))
        maxToFollowDis = kCloseFollowDis;

    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvPlayerInitSkillCfg>(KavoGame::eAC_CsvPlayerInitSkillCfg);
    const KavoGame::CsvPlayerInitSkillCfg::SkillMap* skills =
        table ? table->GetPlayerSkill(owner->GetHeroID()) : nullptr;
    if (!skills)
        return;
    // The order of the rows matters: `ChangeSkillFromDistance` walks the list from its end and
    // treats index 1 as the passive skill. Leaving out or reordering a row can therefore change
    // which skill is taken for the passive one.
    for (const auto& row : skills->Values()) {
        if ((row->nSkillIndx == kDroppedSkillIndex && scene == kTutorialScene) || row->IsAttrSkill)
            continue;
        if (scene == kTutorialScene && row->nSkillId == kTutorialExtraSkill)
            mSkillIdList.push_back(kTutorialExtraSkill);
        const KavoGame::SkillCsvInfo* skill = CreatureTables::Skill(row->nSkillId);
        if (!skill)
            continue;
        // A skill that costs energy is kept out of the list, so the combat step does not cast it
        // by itself; it goes off through `ToUltimateSkill`. With several such rows the last one
        // wins.
        if (skill->isCostEnergy) {
            mUltimateSkillId = row->nSkillId;
            mUltiMateSkillRange = FixedMath::Create(skill->MaxRange);
        } else {
            mSkillIdList.push_back(row->nSkillId);
        }
    }
}

void CAiPlayer::ChangeFollowPos(Vector2d /*dir*/) {
    const CPlayer* owner = Owner();
    if (!owner)
        return;
    // Slots other than 1 and 2 keep the offset from `InitFollowPosAndSkillIdList`. For those two,
    // offset, its length and the leash are replaced together, since `AiLogicFollow` compares the
    // hero's distance with that length.
    const int32_t slot = owner->GetPropNum(CREATURE_PROPID_INDEX);
    if (slot != 1 && slot != 2)
        return;
    const KavoGame::HeroCsvData* row = CreatureTables::Hero(slot == 1 ? kFirstSlotRow : kSecondSlotRow);
    if (!row)
        return;
    mFollowPos = row->FollowPos;
    mFollowDis = Length(mFollowPos);
    maxToFollowDis = row->ToFollowDis;
}

void CAiPlayer::FindFollowTarget() {
    // A target that still exists is kept, even a dead one; a new one is looked up after the old
    // object is gone, and then it must be alive.
    if (mFollowTarget.lock())
        return;
    if (const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster(); master && !master->IsDie())
        mFollowTarget = master;
}

void CAiPlayer::ForceChangeEnemy(const FGEventArg& obj) {
    if (!obj.IsNumber())
        return;
    // A uid that names no monster leaves the current enemy as it is. The state does not change
    // here either; the running step picks the new enemy up.
    if (const std::shared_ptr<CCreature> monster =
            CThingMgr::GetCreature(EThingType::THINGCLASS_MONSTER, obj.To<int64_t>()))
        SetCurEnemy(*monster);
}

bool CAiPlayer::ToFollow(int32_t /*frameId*/) {
    CPlayer* owner = Owner();
    if (!owner)
        return false;
    owner->SetState(DState::State_Approach, false);
    // `AiLogicFollow` falls back to idle without this flag, so it has to be set along with the
    // state.
    mIsFollowMode = true;
    ChangeState(AiState_Follow);
    return true;
}

bool CAiPlayer::CheckNeedFollow(int32_t frameId) {
    const std::shared_ptr<CMasterPlayer> master = mFollowTarget.lock();
    const CPlayer* owner = Owner();
    // A living enemy suppresses the leash: however far the fight drifts, the companion is not
    // called back until that enemy is dead or dropped.
    if (!master || !owner || IsLiving(GetCurEnemy()))
        return false;
    // Between two checks the answer is false whatever the distance. At 32 ms a frame, 9 frames
    // make 288 ms and are too few, while 10 make 320 ms and let the check run. The 64-bit
    // difference keeps the product from overflowing.
    if ((static_cast<int64_t>(frameId) - mLastCheckToFollowFrame) * kFrameMs < s_CheckToFollowInterval)
        return false;
    mLastCheckToFollowFrame = frameId;
    return owner->GetPos().Distance(master->GetPos()) > FixedMath::Create(maxToFollowDis);
}

bool CAiPlayer::ScanEnemy(int32_t /*frameId*/) {
    CPlayer* owner = Owner();
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (!mFollowTarget.lock() || !owner || !map)
        return false;
    const std::shared_ptr<CCreature> found = map->ScanEnemy(*owner, FixedMath::Create(maxScanDis));
    if (!found)
        return false;
    // A monster whose AI is paused counts as nothing found, so the companion does not open a fight
    // with it.
    if (const auto* monster = dynamic_cast<const CMonster*>(found.get()); monster && monster->IsAiPaused())
        return false;
    SetCurEnemy(*found);
    // This already moves the brain on to approach, to combat, or back to idle when no place is
    // found. True therefore means that the state has been settled, not that a run has begun.
    ToApproachtar();
    return true;
}

int32_t CAiPlayer::ChangeSkillFromDistance(const CCreature& obj, bool& isPassiveSkill) {
    CPlayer* owner = Owner();
    if (!owner || mSkillIdList.empty() || !owner->CanUseSkillNow(0))
        return -1;
    // Starts below any real distance. If no skill is usable it stays there, and the approach
    // step's range test cannot succeed.
    mSkillMaxRange = Fixed::FromRaw(-1);
    // Later entries are tried first, so a skill near the end of the list has priority over the
    // earlier ones whenever both are ready and reach.
    for (size_t i = mSkillIdList.size(); i-- > 0;) {
        const int32_t skillId = mSkillIdList[i];
        const KavoGame::SkillCsvInfo* skill = CreatureTables::Skill(skillId);
        if (!skill)
            return -1;
        const Fixed distance = owner->GetPos().Distance(obj.GetPos());
        // Rewritten on each round, so on return it belongs to the skill that was returned. With -1
        // its value means nothing to the caller.
        isPassiveSkill = i == 1 && !skill->isCostEnergy;
        const bool usable = isPassiveSkill ? owner->CanUsePassiveSkill() : owner->SkillIsSkillCooldowned(skillId);
        if (!usable)
            continue;
        // Records how far the enemy is while some skill is ready, not the range of that skill.
        // With the enemy at 50 units and a ready skill that reaches 30, this holds 50 and the
        // result is -1, so the caller plans a run from 50.
        mSkillMaxRange = std::max(mSkillMaxRange, distance);
        // The limit itself is out of reach: a range of 30 does not cover an enemy at exactly 30
        // units.
        if (distance < FixedMath::Create(skill->MaxRange)) {
            // The bullet count is spent on selection, before `ToSkill` sends anything.
            if (isPassiveSkill)
                owner->ResetUseBulletCount();
            return skillId;
        }
    }
    return -1;
}

SystemMessageKey CAiPlayer::ToSkill(CCreature& target, int32_t skillId, bool isPassiveSkill) {
    CPlayer* owner = Owner();
    if (!owner)
        return SystemMessageKey::SYSMSG_ERROR;
    const Vector2d dir = KavoGame::CAlgo::CalcDir(target.GetPos(), owner->GetPos());
    // `mSkillMaxRange` comes from the last `ChangeSkillFromDistance`, so that call has to come
    // first. An enemy that has moved beyond it is chased instead, which still reports OK.
    if (owner->GetPos().Distance(target.GetPos()) > mSkillMaxRange) {
        ToApproachtar();
        return SystemMessageKey::SYSMSG_OK;
    }
    // The passive skill fires on its bullet count, not on a cooldown.
    if (isPassiveSkill) {
        owner->SendSkill(skillId, target.GetPos(), dir, &target);
        return SystemMessageKey::SYSMSG_OK;
    }
    // Waiting for a cooldown is no error; the combat step simply tries again.
    if (!owner->SkillIsSkillCooldowned(skillId))
        return SystemMessageKey::SYSMSG_OK;
    return ObjUseSkill(skillId, &target, target.GetPos(), dir);
}

bool CAiPlayer::ToApproachtar() {
    CPlayer* owner = Owner();
    if (!owner || owner->IsDie())
        return false;
    const std::shared_ptr<CCreature> enemy = GetCurEnemy();
    if (!IsLiving(enemy)) {
        DelEnemy();
        ToIdle();
        return false;
    }
    bool passive = false;
    // The choice serves here to decide between casting and running, and to refresh
    // `mSkillMaxRange` for `GetBestPos`. The combat step chooses anew before it casts.
    const int32_t skillId = ChangeSkillFromDistance(*enemy, passive);
    owner->SetState(DState::State_Approach, true);
    if (skillId != -1) {
        ChangeState(AiState_Combat);
        return true;
    }
    Vector2d best;
    if (!GetBestPos(best)) {
        ToIdle();
        return true;
    }
    // When the companion cannot act or the place is too near, no move is sent, yet the state still
    // becomes approach and the plan time is stamped.
    if (owner->IsCanDoAction() && best.Distance(owner->GetPos()) >= FixedMath::Create(kMinMoveUnits))
        owner->MoveTo(best, {}, kMoveFrom);
    // Keeps where the enemy stood, not the goal of the run, so that `AiLogicApproach` can tell
    // whether the enemy has moved since.
    mCurApproachPos = enemy->GetPos();
    mLastApproachPlanTime = GameServerManager::CurrentFrameIndex();
    ChangeState(AiState_Approach);
    return true;
}

bool CAiPlayer::GetBestPos(Vector2d& tar) {
    CPlayer* owner = Owner();
    const std::shared_ptr<CCreature> enemy = GetCurEnemy();
    if (!owner || owner->IsDie() || !enemy)
        return false;
    const Vector2d dir = KavoGame::CAlgo::CalcDir(enemy->GetPos(), owner->GetPos());
    // Around a player the place comes from that player's avoid helper, keyed by this companion's
    // id; other enemies get a point on the straight line.
    if (auto* player = dynamic_cast<CPlayer*>(enemy.get())) {
        glm::vec2 place{0.0f};
        player->GetAvoid().getDirPos(place, owner->GetPos().ToVector2(), player->GetPos().ToVector2(), 0.0f,
                                     FixedMath::ToFloat(mSkillMaxRange), static_cast<int32_t>(owner->GetId()));
        tar = Vector2d::FromVector2(place);
        return true;
    }
    // The goal lies four fifths of the recorded distance along the line to the enemy: from 50
    // units away it is 40 units ahead, which leaves 10 between the two.
    tar = owner->GetPos() + (dir * mSkillMaxRange).MulInt(4).DivInt(5);
    return true;
}

void CAiPlayer::AiLogicIdle(int32_t frameId) {
    if (!mFollowTarget.lock()) {
        FindFollowTarget();
        return;
    }
    if (MasterOnFirstWalk())
        return;
    // Comes before the scan, so a companion that has strayed goes back to its hero rather than
    // picking up new enemies out there.
    if (CheckNeedFollow(frameId)) {
        DelEnemy();
        ToFollow(frameId);
        return;
    }
    if (IsLiving(GetCurEnemy()))
        return;
    if (ScanEnemy(frameId))
        return;
    DelEnemy();
    ToFollow(frameId);
}

// `CheckNeedFollow` is false while the enemy lives, so a far-off companion is sent back once its
// enemy is gone, not in the middle of a fight.
bool CAiPlayer::LeavesFight(int32_t frameId) {
    if (!mFollowTarget.lock()) {
        ToIdle();
        return true;
    }
    const CPlayer* owner = Owner();
    if (!owner || owner->IsDie())
        return true;
    if (!CheckNeedFollow(frameId))
        return false;
    DelEnemy();
    ToFollow(frameId);
    return true;
}

void CAiPlayer::AiLogicCombat(int32_t frameId) {
    if (LeavesFight(frameId))
        return;
    if (const std::shared_ptr<CCreature> enemy = GetCurEnemy(); IsLiving(enemy)) {
        bool passive = false;
        const int32_t skillId = ChangeSkillFromDistance(*enemy, passive);
        if (skillId == -1)
            ToApproachtar();
        else
            ToSkill(*enemy, skillId, passive);
        return;
    }
    // On success `ScanEnemy` has already set the next state; idle is right when it found nobody.
    if (!ScanEnemy(frameId))
        ToIdle();
}

void CAiPlayer::AiLogicApproach(int32_t frameId) {
    if (LeavesFight(frameId))
        return;
    // `LeavesFight` ends the step for a missing or dead owner, so the pointer needs no check of
    // its own here.
    const CPlayer* owner = Owner();
    const std::shared_ptr<CCreature> enemy = GetCurEnemy();
    if (!IsLiving(enemy)) {
        ToIdle();
        return;
    }
    if (owner->GetPos().Distance(enemy->GetPos()) <= mSkillMaxRange) {
        ToCombat();
        return;
    }
    if (owner->GetCreatureLogic() == CmdFspEnum::eFspMove) {
        // While running, a new plan needs both enough time and an enemy that has moved. At 32 ms a
        // frame, 31 frames make 992 ms and do not pass, 32 make 1024 ms and do.
        if ((static_cast<int64_t>(frameId) - mLastApproachPlanTime) * kFrameMs > s_RePlanInterval &&
            enemy->GetPos().Distance(mCurApproachPos).Raw() >= kRePlanMovedRaw)
            ToApproachtar();
        return;
    }
    // Here the run has ended short of the enemy, so a new plan is made at once, unless movement is
    // barred.
    if (!owner->IsLimitMove())
        ToApproachtar();
}

Vector2d CAiPlayer::GetFollowPos() const {
    const std::shared_ptr<CMasterPlayer> master = mFollowTarget.lock();
    if (!master || master->IsDie())
        return Vector2d::zero;
    // The offset is given for a hero facing +z and is turned with the hero's heading. Facing +x,
    // the heading is 90 degrees and an offset of (2, -3) in x and z becomes (-3, -2).
    const Vector2d facing = master->GetDir();
    const float x = FixedMath::ToFloat(facing.x);
    const float z = FixedMath::ToFloat(facing.y);
    // The heading from the forward axis towards +x, in degrees.
    const float length = logic::Sqrt(x * x + z * z);
    float theta = 0.0f;
    if (length > 1e-15f) {
        // Rounding can push the quotient just past 1, where the arc cosine has no value.
        const float cosine = std::clamp(z / length, -1.0f, 1.0f);
        theta = logic::Acos(cosine) * 57.29578f;
    }
    // The arc cosine covers 0 to 180 degrees and cannot tell left from right. Facing -x it gives
    // 90, which becomes 270 here.
    if (x < 0.0f)
        theta = 360.0f - theta;
    const float radians = theta * 0.017453292f;
    const float cos = logic::Cos(radians);
    const float sin = logic::Sin(radians);
    const float ox = mFollowPos.x * cos + mFollowPos.z * sin;
    const float oz = -mFollowPos.x * sin + mFollowPos.z * cos;
    return master->GetPos() + Vector2d::FromFloats(ox, oz);
}

void CAiPlayer::AiLogicFollow(int32_t frameId) {
    CPlayer* owner = Owner();
    if (!owner || owner->IsDie())
        return;
    const std::shared_ptr<CMasterPlayer> master = mFollowTarget.lock();
    if (!master || !mIsFollowMode) {
        ToIdle();
        return;
    }
    // Holds back the scan as well as the move. The time is stamped when a move is planned, so a
    // companion resting in its slot scans on every follow step.
    if ((static_cast<int64_t>(frameId) - mLastApproachPlanTime) * kFrameMs <= s_RePlanInterval)
        return;
    if (ScanEnemy(frameId)) {
        mIsFollowMode = false;
        return;
    }
    Vector2d slot = GetFollowPos();
    // A blocked slot is replaced by the owner's own place. The distance to it is then 0, so the
    // companion stays and goes on to the turning below.
    if (const std::shared_ptr<CMap> map = CMapMgr::Get(); map && !map->IsCanGo(slot))
        slot = owner->GetPos();
    // Both tests must hold: the slot is more than 3 units off, and the hero is farther away than
    // the length of the offset. A companion already that close stays put even when the hero's turn
    // has swung the slot elsewhere.
    if (owner->GetPos().Distance(slot) > FixedMath::Create(kSlotReachedUnits) &&
        owner->GetPos().Distance(master->GetPos()) > FixedMath::Create(mFollowDis)) {
        mLastApproachPlanTime = frameId;
        // Zero is what `GetFollowPos` gives without a living hero, so it is no place to walk to.
        // The time is already stamped, so the next try waits for the interval.
        if (slot == Vector2d::zero)
            return;
        // The property counts hundredths: 350 gives 3.5. That becomes 7 on the hero's first walk
        // and 4.2 in the close scenes; otherwise `speed` keeps its default, as in the moves of
        // `ToApproachtar`.
        const Fixed own =
            Fixed::FromRaw(FixedMath::Create(owner->GetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL)).Raw() / 100);
        Fixed speed;
        if (MasterOnFirstWalk())
            speed = FixedMath::MulInt(own, 2);
        else if (IsCloseFollowScene(SceneId()))
            speed = Fixed::FromRaw(static_cast<int64_t>(static_cast<double>(own.Raw()) * kCatchUpFactor));
        owner->MoveTo(slot, speed, kMoveFrom);
        mCurApproachPos = slot;
        return;
    }
    // Once in place the companion turns as the hero faces. When the two are less than 10 degrees
    // apart the flag drops, and the next follow step returns to idle, which scans and checks the
    // leash again.
    if (owner->GetDir().Angle(master->GetDir()) >= kTurnDegrees)
        owner->SetDir(master->GetDir(), false, false, 0, false);
    else
        mIsFollowMode = false;
}

SystemMessageKey CAiPlayer::ToUltimateSkill() {
    const CPlayer* owner = Owner();
    // The order of the checks decides which message the user gets: an enemy out of range is
    // reported before a cooldown. A missing owner is reported as dead.
    if (!owner || owner->IsDie())
        return SystemMessageKey::SYSMSG_DIE;
    if (mUltimateSkillId < 1)
        return SystemMessageKey::SYSMSG_INVALIDSKILL;
    const std::shared_ptr<CCreature> enemy = GetCurEnemy();
    if (!IsLiving(enemy))
        return SystemMessageKey::SYSMSG_InvalidTarget;
    if (owner->GetPos().Distance(enemy->GetPos()) > mUltiMateSkillRange)
        return SystemMessageKey::SYSMSG_OUTRANGE;
    if (!owner->SkillIsSkillCooldowned(mUltimateSkillId))
        return SystemMessageKey::SYSMSG_COOLDOWNING;
    return ObjUseSkill(mUltimateSkillId, enemy.get(), enemy->GetPos(),
                       KavoGame::CAlgo::CalcDir(enemy->GetPos(), owner->GetPos()));
}

}  // namespace kavo
