/*
 * Moves the caster or its targets when a skill takes effect, with distances and times from the
 * skill row's two parameters. Directions and centres come from the caller's arguments or from the
 * request stored in the caster's record for that skill, so the record must be filled before the
 * call. Jumps and knock-backs search for free ground step by step and share one helper that turns
 * a time in milliseconds into a speed. A timed move is started first and then given its end point;
 * a pull, jump or knock-back without time becomes a teleport.
 */
#include "fight/ai/skills/c_skill_logic.h"

#include "base/arithmetic.h"
#include "base/immortal.h"
#include "base/logic/c_algo.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/ai/skills/c_skill_object_base.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_map.h"

namespace kavo::KavoGame {

namespace {

constexpr int32_t kRandomDepth = 3;
constexpr int32_t kMsPerSecond = 1000;
// The kFrom codes go along with a stop, move or teleport and tell the creature which kind of skill
// movement caused it.
constexpr int32_t kFromDashStop = 100;
constexpr int32_t kFromDash = 4;
constexpr int32_t kFromPullTeleport = 200;
constexpr int32_t kFromPull = 6;
constexpr int32_t kFromKnock = 7;
constexpr int32_t kFromJump = 8;
constexpr int32_t kFromStepTeleport = 206;
constexpr int32_t kFromBlink = 215;

// Without a map nothing counts as walkable, so the step searches find no free ground.
bool CanGo(Vector2d pos) {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    return map && map->IsCanGo(pos);
}

/// The farthest of the steps 1 to `steps` along `dir` before the first blocked one; zero when the first is.
Vector2d LastFreeStep(Vector2d from, Vector2d dir, int32_t steps) {
    Vector2d last;
    for (int32_t k = 1; k <= steps; ++k) {
        const Vector2d candidate = from + dir.MulInt(k);
        // The search ends at the first blocked step even if later ones are free, so nobody is
        // carried through an obstacle: with 5 steps and step 3 blocked, the result is step 2.
        if (!CanGo(candidate))
            break;
        last = candidate;
    }
    return last;
}

/// Moves `who` along `dir` to `last` in the time of parameter `timeMs`, or puts it there for a time of 0 or less.
void StepTo(CCreature& who, Vector2d last, Vector2d dir, int32_t timeMs, int32_t skillId, int32_t from) {
    // Milliseconds become fixed-point seconds. 250 ms is 16384000 raw units, divided by 1000 gives
    // 16384, which is 0.25 s; a distance of 3 units then needs a speed of 12.
    const Fixed time = Fixed::FromRaw(Divide(FixedMath::Create(timeMs).Raw(), int64_t{kMsPerSecond}));
    // One millisecond is already 65536 raw units, so the test catches times of 0 or less and
    // returns before the division by `time`.
    if (FixedMath::Create(timeMs).Raw() < kMsPerSecond) {
        who.Teleport(last, kFromStepTeleport);
        return;
    }
    const Fixed speed = FixedMath::Div(last.Distance(who.GetPos()), time);
    who.DoMove(speed, skillId, dir, {}, false, false, from, MoveEnum::eFront);
    who.SetTargetPos(last);
}

}  // namespace

const OrderedMap<int32_t, std::vector<std::string>>& CSkillLogic::DictSkillLogicParamDesc() {
    static Immortal<OrderedMap<int32_t, std::vector<std::string>>> texts;
    // The texts are filled on the first call; later calls return the same map.
    if (texts->empty()) {
        texts->Set(CSkill000, {});
        texts->Set(CSkill001, {"冲刺速度", "冲刺距离"});
        texts->Set(CSkill002, {"拉扯时间"});
        texts->Set(CSkill003, {"后跳距离", "后跳时间"});
        texts->Set(CSkill004, {"击退距离", "击退时间"});
        texts->Set(CSkill005, {"拉扯时间"});
        texts->Set(CSkill006, {"瞬移距离"});
    }
    return *texts;
}

int32_t CSkillLogic::getParamByIndex(const SkillCsvInfo& skill, int32_t index) {
    return index == 0 || index == 1 ? skill.Param[static_cast<size_t>(index)] : 0;
}

bool CSkill001::onServerActivateOnce(const SkillCsvInfo& skill, CCreature& me, const Targets& targets,
                                     Vector2d /*targetPos*/, const std::vector<bool>& /*listCriticalFlag*/) {
    if (targets.empty() || !targets.front())
        return false;
    const int32_t p0 = getParamByIndex(skill, IdxSprintTime);
    // 0.001 is 65 raw units; a dash without time would divide by zero, so it does not move.
    const Fixed time = FixedMath::Mul(FixedMath::Create(p0), FixedMath::Create(0.001));
    if (time.Raw() == 0)
        return false;
    // `dest` starts at the target's own position and is replaced by a walkable spot near it.
    // Direction and speed are worked out from that spot, so the search has to come first. It also
    // comes before StopMove, so a dash that finds no spot leaves the caster's present movement
    // alone.
    Vector2d dest = targets.front()->GetPos();
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (!map || !map->findRandomPos(dest, kRandomDepth, true))
        return false;
    const Vector2d dir = CAlgo::CalcDir(dest, me.GetPos());
    // A parameter of 500 gives 500 * 65 = 32500 raw units, about 0.496 s, so a dash over 5 units
    // runs at roughly 10.1 units per second.
    const Fixed speed = FixedMath::Div(me.GetPos().Distance(dest), time);
    me.StopMove(kFromDashStop);
    me.DoMove(speed, skill.Id, dir, {}, false, true, kFromDash, MoveEnum::eFront);
    me.SetTargetPos(dest);
    return true;
}

bool CSkill002::onServerActivateOnce(const SkillCsvInfo& skill, CCreature& me, const Targets& targets,
                                     Vector2d targetPos, const std::vector<bool>& /*listCriticalFlag*/) {
    const Vector2d toTarget = CAlgo::CalcDir(targetPos, me.GetPos());
    const Vector2d back = CAlgo::CalcDir(me.GetPos(), targetPos);
    const Vector2d dest = me.GetPos() + toTarget;
    const int32_t p0 = getParamByIndex(skill, IdxPullSpeed);
    // The move callback may run after the skill object is gone. It therefore keeps a weak pointer,
    // does nothing when the object has expired and does not prolong the object's life.
    const std::weak_ptr<CSkillObjectBase> object = me.GetSkillInfo(skill.Id).m_skillObject;
    const size_t count = targets.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<CCreature> target = targets[i];
        if (!target || target->CheckState(DState::State_Unbreakable))
            continue;
        const Fixed dist = dest.Distance(target->GetPos());
        // A time below 1 ms puts the target at the end point at once, which also keeps zero out of
        // the division below. No callback is set on this path.
        if (p0 < 1) {
            target->Teleport(dest, kFromPullTeleport);
            continue;
        }
        // The parameter is a time in milliseconds, so the speed differs per target and all of them
        // need equally long. For 4 units in 200 ms: 262144 / 200 = 1310, times 1000 = 1310000 raw
        // units, just under 20 units per second.
        const Fixed speed = Fixed::FromRaw(WrappingMultiply(Divide(dist.Raw(), int64_t{p0}), int64_t{kMsPerSecond}));
        target->DoMove(speed, skill.Id, back, {}, false, true, kFromPull, MoveEnum::eFront);
        target->SetTargetPos(dest);
        target->SetMoveCallBack([object] {
            if (const std::shared_ptr<CSkillObjectBase> held = object.lock())
                held->SkillCallBack();
        });
    }
    return true;
}

bool CSkill003::onServerActivateOnce(const SkillCsvInfo& skill, CCreature& me, const Targets& /*targets*/,
                                     Vector2d /*targetPos*/, const std::vector<bool>& /*listCriticalFlag*/) {
    const Vector2d dir = me.GetTarDepParams(skill.Id).m_direction;
    const Vector2d last = LastFreeStep(me.GetPos(), dir, getParamByIndex(skill, IdxBackSprintDist));
    if (last.x.Raw() == 0)
        return true;
    StepTo(me, last, dir, getParamByIndex(skill, IdxBackSprintTime), skill.Id, kFromJump);
    return true;
}

bool CSkill004::onServerActivateOnce(const SkillCsvInfo& skill, CCreature& me, const Targets& targets,
                                     Vector2d /*targetPos*/, const std::vector<bool>& /*listCriticalFlag*/) {
    const Vector2d centre = me.GetTarDepParams(skill.Id).m_targetPosition;
    const int32_t distance = getParamByIndex(skill, IdxPushDist);
    const int32_t time = getParamByIndex(skill, IdxPushSpeedTime);
    const size_t count = targets.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<CCreature> target = targets[i];
        if (!target || target->IsBoss())
            continue;
        // The push runs from the centre through the target. A target standing exactly on the
        // centre has no such direction and is pushed backwards, against its own facing.
        Vector2d dir = CAlgo::CalcDir(target->GetPos(), centre);
        if (dir.EqualsZero())
            dir = -target->GetDir();
        const Vector2d last = LastFreeStep(target->GetPos(), dir, distance);
        if (last.x.Raw() == 0)
            continue;
        StepTo(*target, last, dir, time, skill.Id, kFromKnock);
    }
    return true;
}

bool CSkill005::onServerActivateOnce(const SkillCsvInfo& /*skill*/, CCreature& me, const Targets& targets,
                                     Vector2d /*targetPos*/, const std::vector<bool>& /*listCriticalFlag*/) {
    const size_t count = targets.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<CCreature> target = targets[i];
        // Barriers are left out of the test. The targets themselves are not moved; one of them on
        // blocked ground is enough to stop the caster.
        if (target && !target->IsBarrier() && !CanGo(target->GetPos()))
            me.DoStop();
    }
    return true;
}

bool CSkill006::onServerActivateOnce(const SkillCsvInfo& skill, CCreature& me, const Targets& /*targets*/,
                                     Vector2d /*targetPos*/, const std::vector<bool>& /*listCriticalFlag*/) {
    int32_t k = getParamByIndex(skill, IdxFlashSprintDist);
    if (k <= 0)
        return true;
    const Vector2d dir = me.GetTarDepParams(skill.Id).m_direction;
    Vector2d pos;
    // The search runs from the farthest step inwards, so a blink can pass over blocked ground,
    // unlike the jump: with distance 5, step 3 blocked and step 5 free, it lands on step 5.
    while (k > 0) {
        pos = me.GetPos() + dir.MulInt(k);
        --k;
        if (CanGo(pos))
            break;
    }
    me.Teleport(pos, kFromBlink);
    return true;
}

}  // namespace kavo::KavoGame
