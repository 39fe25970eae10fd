/*
 * Runs the objects a cast leaves in the world, from their creation by the skill's show steps to
 * the frame in which they report their end. Each object counts its age in milliseconds from the
 * frame of its Init, waits out a start delay, then flies, counts down or stands as a barrier until
 * it hits or its time is over. On a hit it reaches the caster's data logic through the owner, who
 * may be gone by then, and sends the visible part to the view, which may be missing. A false from
 * EnterFrame means that the object is finished.
 */
#include "base/logic/c_algo.h"
#include "fight/ai/skills/c_scan_mgr.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/ai/skills/c_skill_data_logic.h"
#include "fight/ai/skills/c_skill_logic.h"
#include "fight/ai/skills/c_skill_object_base.h"
#include "fight/ai/skills/c_skill_object_mgr.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/show_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/fight_effects.h"
#include "fight/core/logic_prelude.h"
#include "fight/core/logic_view.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/game_server_manager.h"

namespace kavo {

namespace {

constexpr int32_t kFromBarrierStop = 112;
constexpr int32_t kFromFlyStop = 114;
constexpr int32_t kRandomDepth = 3;
constexpr int32_t kCurveStep = 2;

}  // namespace

// Ages are whole frames times the frame length, so the time limits below take effect only at frame
// boundaries.
int32_t CSkillObjectBase::Age(int32_t frameIndex) const {
    return (frameIndex - m_beginFrameIndex) * kFrameMs;
}

// CreateData has to stay the last call: the subclasses read the skill id, position, direction and
// speed set above it to start their movement or load their timers. The owner's type and id are
// stored beside the owner because the bullet scan passes them on.
void CSkillObjectBase::Init(const std::shared_ptr<LogicView>& mt, int32_t skillId, CCreature& me, Vector2d pos,
                            Vector2d dir, int32_t moveSpeed, int32_t st, int32_t ed, int32_t ld, int32_t staytime,
                            int32_t index) {
    SetMtBase(mt, index);
    m_skillId = skillId;
    m_owner = std::static_pointer_cast<CCreature>(me.shared_from_this());
    m_ownerType = me.GetClassId();
    m_ownerId = me.GetId();
    m_beginFlyTime = st;
    m_endFlyTime = ed;
    m_liveTime = ld;
    m_curPos = pos;
    m_dirPos = dir;
    m_moveSpeed = FixedMath::Create(moveSpeed);
    m_beginFrameIndex = GameServerManager::CurrentFrameIndex();
    m_stayTime = staytime;
    CreateData(me);
}

bool CSkillObjectBase::EnterFrame(int32_t frameIndex) {
    // An age equal to the life time still counts as alive; the object ends in the first frame
    // beyond it.
    if (m_liveTime < Age(frameIndex))
        return false;
    CObject::EnterFrame(frameIndex);
    return true;
}

void CSkillObjectBase::BeHit(CCreature& receiver) {
    // Without a view there is nobody to show the hit to. The skill's effects do not depend on this
    // call.
    if (!m_mtBase)
        return;
    CmdFspHit hit;
    hit.bPlayer = true;
    hit.hid = receiver.GetHId();
    // The view tells three kinds of victim apart: 2 for a player, 1 for a boss, 0 for anything
    // else.
    hit.nCreatureType = receiver.IsPlayer() ? 2 : receiver.IsBoss() ? 1 : 0;
    hit.hitMt = receiver.GetMtBase();
    if (const auto* monster = dynamic_cast<const CMonster*>(&receiver))
        hit.monsterType = static_cast<eMonsterType>(monster->GetMonsterType());
    m_mtBase->DoCmd(hit);
}

void CSkillObjectBase::BeHit(Vector2d pos, bool /*isBlock*/) {
    if (!m_mtBase)
        return;
    CmdFspHit hit;
    hit.bPlayer = false;
    const Vector3 world = CMapMgr::WorldPos(pos);
    // Only the ground position is kept; the height is set to 0.
    hit.pos = Vector3(world.x, 0.0f, world.z);
    m_mtBase->DoCmd(hit);
}

void CSkillObjectBase::SendStart(bool withPos) {
    // The mark is set even without a view, so the start is announced at most once per object.
    m_isCreate = true;
    if (!m_mtBase)
        return;
    CmdFspDynamicEffect start;
    start.index = m_index;
    start.team = 0;
    if (withPos)
        start.pos = CMapMgr::WorldPos(m_curPos);
    m_mtBase->DoCmd(start);
}

bool CSkillObjectBase::StartDelayOver(int32_t frameIndex, bool announce, bool withPos) {
    // An object without a start delay is active at once and sends no start command from here.
    if (m_beginFlyTime <= 0)
        return true;
    // The delay is over only when the age exceeds it: with a delay of 100, age 100 still waits and
    // the next frame goes on.
    if (m_beginFlyTime >= Age(frameIndex))
        return false;
    if (!m_isCreate && announce)
        SendStart(withPos);
    return true;
}

// ---- Bullets ----

void CSkillObjectFly::CreateData(CCreature& me) {
    SetPaths(m_dirPos, m_skillId, {}, m_moveSpeed, false, true, 0, MoveEnum::eFront);
    me.GetSkillInfo(m_skillId);
    // Only a player's shot can count as a normal attack, decided by the skill's slot in the
    // caster's list.
    m_normalSkill = me.IsPlayer() && CCreature::IsNormalAttack(me.GetSkillIndexBySkillId(m_skillId));
    m_startPos = m_curPos;
}

bool CSkillObjectFly::IsCanFly(int32_t frameIndex) {
    return StartDelayOver(frameIndex, true, false);
}

bool CSkillObjectFly::IsOverFly(int32_t frameIndex) {
    if (m_hit)
        return true;
    // The flight time counts from the end of the start delay: with a delay of 100 and a flight of
    // 500, the bullet flies on up to age 600. A flight time of 0 or less sets no end here and
    // leaves it to the life time.
    if (m_endFlyTime <= 0 || m_beginFlyTime + m_endFlyTime >= Age(frameIndex))
        return false;
    if (m_stayTime <= 0)
        return true;
    // With a stay time the bullet stops in place and is not over yet. m_FlyEnd makes the following
    // frames count down the stay time instead of testing the flight time again.
    StopMove(kFromFlyStop);
    if (m_mtBase)
        m_mtBase->StopBullet();
    m_FlyEnd = true;
    return false;
}

bool CSkillObjectFly::EnterFrame(int32_t frameIndex) {
    if (!IsCanFly(frameIndex))
        return true;
    // A bullet that has landed without a hit uses up its stay time one frame at a time. It still
    // reaches the hit scan below, so it can strike a creature that walks into it while it lies
    // there.
    if (!m_hit && m_FlyEnd) {
        if (m_stayTime >= 1) {
            m_stayTime -= kFrameMs;
            if (m_stayTime <= 0)
                return false;
        }
    } else if (IsOverFly(frameIndex)) {
        return false;
    }
    if (m_liveTime < Age(frameIndex))
        return false;
    CObject::EnterFrame(frameIndex);
    // The hit is noted after the move and ends the bullet in the next frame, when IsOverFly sees
    // the flag. The frame of the hit itself still returns true.
    m_hit = IsFlyHit();
    return true;
}

bool CSkillObjectFly::IsFlyHit() {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (!map)
        return false;
    // The scan leaves what it found in `scan->target`. The owner's type and id go along with the
    // request, so it knows whose bullet is asking.
    auto scan = std::make_shared<TScanAeSkillFly>();
    scan->me = this;
    scan->pos = m_curPos;
    scan->OwnType = m_ownerType;
    scan->Owntid = m_ownerId;
    scan->SkillID = m_skillId;
    if (!map->Scan(ScanMgrEnum::ScanAeSkillFly, 0, 0, false, scan) || !scan->target)
        return false;
    const std::shared_ptr<CCreature> owner = GetOwnerPtr();
    // From here on the bullet has struck something, so every way out returns true and uses it up.
    // Without an owner, without a data logic or with a target that is neither player nor monster,
    // it ends without effects and without a hit command.
    if (!owner)
        return true;
    const auto target = std::static_pointer_cast<CCreature>(scan->target);
    if (!target->IsPlayer() && !target->IsMonster())
        return true;
    KavoGame::CSkillDataLogic* logic = owner->GetSkillInfo(m_skillId).GetDataLogic();
    if (!logic)
        return true;
    // The start position is moved to where the owner stands now, before the logic receives this
    // object; the place of launch is overwritten.
    m_startPos = owner->GetPos();
    logic->ActivateOnceFly(*this, *owner, *target, m_skillId);
    BeHit(*target);
    return true;
}

// ---- Delayed shots ----

void CSkillObjectFlyDelay::CreateData(CCreature& me) {
    const KavoGame::SkillDataCsvInfo* data = CreatureTables::SkillData(me.GetSkillInfo(m_skillId).m_instanceId);
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(m_skillId);
    // Missing rows give times of 0. The interval is adjusted by the caster's acceleration, while
    // the delay and channel times are taken as they stand in the tables.
    m_channelTime = data ? data->ChannelTime : 0;
    m_delayTime = row ? row->DelayTime : 0;
    m_intervalTime = me.GetAcceleratedTime(row ? row->ChargesOrInterval : 0);
}

bool CSkillObjectFlyDelay::IsCanFly(int32_t frameIndex) {
    // Objects of index 1 and above announce their start with their position; index 0 starts
    // silently.
    return StartDelayOver(frameIndex, m_index >= 1, true);
}

bool CSkillObjectFlyDelay::IsDelayEnd(int32_t /*frameIndex*/) const {
    if (m_channelTime >= 1)
        return m_delayTime - kFrameMs <= 0;
    return m_delayTime - kFrameMs <= 0;
}

bool CSkillObjectFlyDelay::EnterFrame(int32_t frameIndex) {
    if (!IsCanFly(frameIndex))
        return true;
    if (m_liveTime < Age(frameIndex))
        return false;
    CObject::EnterFrame(frameIndex);
    // After the last shot the object stays in the world, doing nothing more, until its life time
    // runs out.
    if (!m_isContinue)
        return true;
    // A channelled shot repeats. With channel 1000, delay 200 and interval 300, and a frame length
    // that divides them, it goes off at 200 with 800 left, at 500 with 500 left and at 800 with
    // 200 left. Since 200 is less than the interval, the delay is not set again and that shot is
    // the last.
    if (m_channelTime >= 1) {
        m_channelTime -= kFrameMs;
        m_delayTime -= kFrameMs;
        if (m_delayTime > 0)
            return true;
        if (m_channelTime >= m_intervalTime)
            m_delayTime = m_intervalTime;
    } else {
        // Without channel time the delay is counted down once and gives a single shot.
        m_delayTime -= kFrameMs;
        if (m_delayTime > 0)
            return true;
    }
    const std::shared_ptr<CCreature> owner = GetOwnerPtr();
    if (!owner)
        return true;
    if (KavoGame::CSkillDataLogic* logic = owner->GetSkillInfo(m_skillId).GetDataLogic())
        logic->ActivateOnceFlyDelay(*this, *owner, m_skillId, m_isCriticalFlag);
    BeHit(m_curPos, false);
    // The delay is above 0 here only if the channel branch has just set it for another shot;
    // otherwise this was the final one.
    if (m_delayTime <= 0)
        m_isContinue = false;
    return true;
}

// ---- Reaching shots ----

void CSkillObjectFlyReach::CreateData(CCreature& /*me*/) {
    SetSpeed(m_moveSpeed, false);
    SetPaths(m_dirPos, m_skillId, {}, m_moveSpeed, false, true, 0, MoveEnum::eFront);
}

bool CSkillObjectFlyReach::IsCanFly(int32_t frameIndex) {
    return StartDelayOver(frameIndex, true, false);
}

bool CSkillObjectFlyReach::IsOverFly(int32_t frameIndex) {
    const std::shared_ptr<CCreature> target = m_target.lock();
    // While its target lives, the flight time cannot end the shot. It counts only once the target
    // is dead or gone, and the life time limits the chase in either case.
    if (target && !target->IsDie())
        return false;
    return m_endFlyTime >= 1 && m_beginFlyTime + m_endFlyTime < Age(frameIndex);
}

void CSkillObjectFlyReach::MoveToPos(int32_t from) {
    const std::shared_ptr<CCreature> target = m_target.lock();
    if (!target)
        return;
    // The direction is taken anew from the current positions in each active frame with an owner,
    // which makes the shot follow a moving target. With the target gone, the shot keeps its last
    // direction.
    const Vector2d dir = KavoGame::CAlgo::CalcDir(target->GetPos(), m_curPos);
    SetPaths(dir, 0, {}, m_moveSpeed, false, true, from, MoveEnum::eFront);
}

bool CSkillObjectFlyReach::IsFlyHit() {
    const std::shared_ptr<CCreature> owner = GetOwnerPtr();
    if (!owner)
        return true;
    const std::shared_ptr<CCreature> target = m_target.lock();
    if (!target)
        return false;
    // The shot need not meet the target exactly: a distance of 3 units or less counts as a hit, so
    // a fast shot does not have to land on the very spot.
    if (m_curPos.Distance(target->GetPos()) > FixedMath::Create(3))
        return false;
    if (KavoGame::CSkillDataLogic* logic = owner->GetSkillInfo(m_skillId).GetDataLogic())
        logic->ActivateOnceFly(*this, *owner, *target, m_skillId);
    BeHit(*target);
    return true;
}

bool CSkillObjectFlyReach::EnterFrame(int32_t frameIndex) {
    if (!IsCanFly(frameIndex))
        return true;
    // A hit is noted at the end of one frame and removes the shot at the start of the next.
    if (m_hit)
        return false;
    if (IsOverFly(frameIndex)) {
        BeHit(m_curPos, false);
        return false;
    }
    // Whether the life time is over is decided before the move but acted on at the end. In its
    // last frame the shot no longer advances, yet it still gets one hit test, and then shows its
    // impact where it is.
    const bool alive = m_liveTime >= Age(frameIndex);
    if (alive)
        CObject::EnterFrame(frameIndex);
    if (GetOwnerPtr()) {
        MoveToPos(0);
        m_hit = IsFlyHit();
    }
    if (alive)
        return true;
    BeHit(m_curPos, false);
    return false;
}

// ---- Barriers ----

bool CSkillObjectBarrier::IsCanFly(int32_t frameIndex) const {
    return m_beginFlyTime < 1 || m_beginFlyTime < Age(frameIndex);
}

bool CSkillObjectBarrier::IsOverFly(int32_t frameIndex) const {
    // The end time counts from creation, not from the end of the start delay: with a delay of 200
    // and an end of 1000, the barrier stands for about 800 ms.
    return m_endFlyTime >= 1 && m_endFlyTime < Age(frameIndex);
}

bool CSkillObjectBarrier::EnterFrame(int32_t frameIndex) {
    if (!IsCanFly(frameIndex))
        return true;
    if (IsOverFly(frameIndex))
        return false;
    // The barrier is built once, in the first frame after its delay. CreateBarrier has to run
    // first, since CreateBarrierEnd searches with the corners, centre and radius it sets.
    if (!m_isCreateBarrier) {
        CreateBarrier();
        if (const std::shared_ptr<CMap> map = CMapMgr::Get())
            map->SetPropBarrier(std::static_pointer_cast<CObject>(shared_from_this()), true);
        m_isCreateBarrier = true;
        CreateBarrierEnd();
    }
    if (m_liveTime < Age(frameIndex))
        return false;
    CObject::EnterFrame(frameIndex);
    return true;
}

bool CSkillObjectBarrier::CreateBarrier() {
    const std::shared_ptr<CCreature> owner = GetOwnerPtr();
    const KavoGame::SkillCsvInfo* skill = CreatureTables::Skill(m_skillId);
    if (!owner || !skill)
        return false;
    const Vector2d d = owner->GetTarDepParams(m_skillId).m_direction;
    Vector2d a;
    Vector2d b;
    // A barrier at a chosen position reaches to both sides of it along the cast direction. With
    // direction (1, 0), width 2 and position (10, 10), `n` is 3 and the ends are (7, 10) and (13,
    // 10).
    if (skill->ClickType == KavoGame::Select_Pos) {
        const int32_t n = skill->Width + 1;
        a = m_curPos - d.MulInt(n);
        b = m_curPos + d.MulInt(n);
        m_radius = skill->Radius;
    } else {
        // Otherwise the barrier is a strip in front of the caster, and its centre is recomputed
        // from the owner's present position. With the owner at (0, 0), direction (1, 0) and range
        // 6, the centre is (3, 0), the ends are (1, 0) and (7, 0) and the radius is 3.
        const int32_t range = skill->MaxRange;
        m_curPos = owner->GetPos() + d.MulInt(range).DivInt(2);
        a = owner->GetPos() + d;
        b = a + d.MulInt(range);
        m_radius = static_cast<float>(range) * 0.5f;
        if (m_mtBase) {
            m_mtBase->SetSkillSpan(d.ToVector3(0.0f), CMapMgr::WorldPos(a));
            CmdFspDynamicEffect show;
            show.index = m_index;
            show.team = 0;
            m_mtBase->DoCmd(show);
        }
    }
    const Fixed k = FixedMath::Create(skill->Radius + 1.0f);
    // `p` is the direction turned by 90 degrees and stretched to the radius plus 1, so the corners
    // lie to both sides of the line from `a` to `b`. With ends (7, 10) and (13, 10) and radius 1,
    // `p` is (0, 2) and the corners are (7, 12), (7, 8), (13, 12) and (13, 8).
    const Vector2d p = {FixedMath::Mul(-d.y, k), FixedMath::Mul(d.x, k)};
    m_pos1 = a + p;
    m_pos2 = a - p;
    m_pos3 = b + p;
    m_pos4 = b - p;
    return true;
}

bool CSkillObjectBarrier::CreateBarrierEnd() {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (!map)
        return false;
    std::vector<std::shared_ptr<CCreature>> found;
    auto scan = std::make_shared<TScanAeSkillBarrier>();
    // The scan writes into this local list through the pointer, so the list has to outlive the
    // Scan call.
    scan->targets = &found;
    scan->pos = m_curPos;
    scan->pos1 = m_pos1;
    scan->pos2 = m_pos2;
    scan->pos3 = m_pos3;
    scan->pos4 = m_pos4;
    scan->radius = m_radius;
    const std::shared_ptr<CCreature> owner = GetOwnerPtr();
    if (!map->Scan(ScanMgrEnum::ScanAeSkillBarrier, 0, 0, false, scan) || found.empty() || !owner)
        return false;
    KavoGame::CSkillInfo& info = owner->GetSkillInfo(m_skillId);
    KavoGame::CSkillDataLogic* dataLogic = owner->GetSkillInfo(m_skillId).GetDataLogic();
    KavoGame::CSkillLogic* logic = info.GetLogic();
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(m_skillId);
    if (!dataLogic || !logic || !row)
        return false;
    // The skill's movement logic runs once for the whole list, with the barrier's centre as target
    // position and no critical flags.
    logic->onServerActivateOnce(*row, *owner, found, m_curPos, {});
    // Friend and foe alike are set idle, stopped and shown as hit. Only enemies of the owner take
    // the skill's effects, and never as a critical hit.
    for (const std::shared_ptr<CCreature>& creature : found) {
        creature->DoIdle();
        creature->StopMove(kFromBarrierStop);
        BeHit(*creature);
        if (owner->isEnemy(creature.get()))
            dataLogic->EffectOnUnitOnce(*owner, *creature, false, m_skillId, info.m_instanceId);
    }
    return true;
}

// ---- The registry and factory ----

std::shared_ptr<CSkillObjectBase> CSkillObjectMgr::Create(eSkillLogic typeId, int64_t uId) {
    // A known id returns the existing object whatever type is asked for, so a caller that needs a
    // certain class must pass an unused id.
    if (std::shared_ptr<CSkillObjectBase> known = Get(uId))
        return known;
    switch (typeId) {
        case eSkillLogic::SkillFly:
            return std::make_shared<CSkillObjectFly>(uId);
        case eSkillLogic::SkillFlyDeley:
        case eSkillLogic::SkillCurve:
            return std::make_shared<CSkillObjectFlyDelay>(uId);
        case eSkillLogic::SkillBarrier:
            return std::make_shared<CSkillObjectBarrier>(uId);
        case eSkillLogic::skillReach:
            return std::make_shared<CSkillObjectFlyReach>(uId);
        default:
            return std::make_shared<CSkillObjectBase>(uId);
    }
}

void CSkillObjectMgr::GetEnemySkillObj(const CCreature& master, std::vector<std::shared_ptr<CSkillObjectBase>>& list) {
    list.clear();
    for (const std::shared_ptr<CSkillObjectBase>& object : Table().All()) {
        // Objects whose owner is gone are left out, because friend or enemy can no longer be
        // decided for them.
        const std::shared_ptr<CCreature> owner = object ? object->GetOwnerPtr() : nullptr;
        if (owner && !master.isFriend(owner.get()) && !owner->IsSpeical())
            list.push_back(object);
    }
}

// Builds the objects of one cast, choosing their class by the skill row's flags and their number
// by the show steps. The result is the last object created, or the only one. Null does not always
// mean failure: delayed curves and barriers return null although their objects have entered the
// map, so the caller must not start again because of it.
std::shared_ptr<CSkillObjectBase> CSkillObjectMgr::CreateSkillObject(const std::shared_ptr<LogicView>& mt,
                                                                     int32_t skillId, CCreature& me, Vector2d pos,
                                                                     Vector2d dir) {
    const KavoGame::SkillCsvInfo* skill = CreatureTables::Skill(skillId);
    const auto* shows = KavoGame::CsvMgr::Find<KavoGame::CsvSkillShowCfg>(KavoGame::eAC_CsvSkillShowCfg);
    auto* stepTable = KavoGame::CsvMgr::Find<KavoGame::CsvSkillShowStepCfg>(KavoGame::eAC_CsvSkillShowStepCfg);
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (!skill || !shows || !map)
        return nullptr;
    const KavoGame::SkillShowCsvData* show = shows->GetData(skill->ShowId);
    if (!show)
        return nullptr;
    // The table hands out one list that its next call refills: the cast keeps its own copy.
    const KavoGame::CsvSkillShowStepCfg::Steps steps =
        stepTable ? stepTable->GetStep(skill->ShowId) : KavoGame::CsvSkillShowStepCfg::Steps{};
    const CTarDepParams& dep = me.GetTarDepParams(skillId);
    const int32_t ld = me.GetAcceleratedTime(show->lifeTime);
    const auto enter = [&map](const std::shared_ptr<CSkillObjectBase>& object) { map->Enter(object); };
    // The simple case: an object that does not move, has no delay or flight time of its own and
    // uses the id just reserved.
    const auto plain = [&](eSkillLogic type) -> std::shared_ptr<CSkillObjectBase> {
        std::shared_ptr<CSkillObjectBase> object = Create(type, LastUid());
        if (!object)
            return nullptr;
        object->Init(mt, skillId, me, pos, dir, 0, 0, 0, ld, 0, 0);
        enter(object);
        return object;
    };
    const auto turned = [&dir](const KavoGame::SkillShowStepCsvData& step) {
        // The step's angle loses its fraction: 30.9 turns the shot by 30 degrees, and anything
        // between -1 and 1 leaves the direction as it is.
        const auto degrees = static_cast<int32_t>(step.vAngle.y);
        return degrees != 0 ? dir.Rotated(Vector2d::CreateRotation(degrees)) : dir;
    };
    // The charge effect marks where a delayed shot will land, for as long as the shot is delayed.
    const auto showCharge = [&](Vector2d at, Vector2d facing) {
        // The delay is in milliseconds and the effect takes seconds, so 1500 shows it for 1.5 s. A
        // result of 0 is no usable handle and is not given to the map.
        const int32_t hid = FightEffects::Current().CreateTimedEffect(
            skill->ChargeShowId, CMapMgr::WorldPos(at), facing.ToVector3(0.0f) * 0.5f,
            static_cast<float>(skill->DelayTime) * 0.001f, skill->Radius);
        if (hid != 0)
            map->AddEffectLst(hid);
    };
    // Adds a segment to the shared view before placing it. The slot is the same number the object
    // gets as its index, which keeps object and segment together.
    const auto placeView = [&mt, &pos](int32_t slot) {
        if (!mt)
            return;
        mt->AddSegment();
        mt->SetPos(CMapMgr::WorldPos(pos), slot);
    };

    // One id is reserved before the cases part. Plain objects, barriers and the first bullet take
    // it as the current last id; the curve needs it by name because its other steps move the
    // counter on.
    const int64_t reserved = ++LastUid();
    if (!skill->isFlySub)
        return plain(eSkillLogic::SkillBase);
    if (skill->isFlyDelaySub) {
        if (show->showType != KavoGame::eSkillShowType::Curve)
            return plain(eSkillLogic::SkillFlyDeley);
        // The loop goes by index because the step's place in the list decides its role. If steps 0
        // to 3 all need an object and the reserved id is R, they get R+1, R+2, R and R+3.
        for (size_t k = 0; k < steps.size(); ++k) {
            const KavoGame::SkillShowStepCsvData& step = *steps[k];
            if (!step.server_needFly)
                continue;
            const int32_t st = me.GetAcceleratedTime(step.startTime);
            const int32_t ed = me.GetAcceleratedTime(step.endTime);
            if (k == kCurveStep) {
                // Step 2 stands at the cast's position under the id reserved when the cast began.
                showCharge(pos, dir);
                const std::shared_ptr<CSkillObjectBase> object = Create(eSkillLogic::SkillFlyDeley, reserved);
                object->Init(mt, skillId, me, pos, dir, 0, st, ed, ld, 0, kCurveStep);
                enter(object);
                continue;
            }
            const std::shared_ptr<CSkillObjectBase> object = Create(eSkillLogic::SkillFlyDeley, ++LastUid());
            Vector2d spot = pos;
            // The other steps land on walkable spots around the cast's position, or on the
            // position itself when none is found. The charge effect uses the same spot as the
            // object, so the mark shows where the shot goes off.
            if (!map->findRandomPos(spot, kRandomDepth, true))
                spot = pos;
            const Vector2d d = KavoGame::CAlgo::CalcDir(spot, dep.m_startPosition);
            showCharge(spot, d);
            object->Init(mt, skillId, me, spot, d, 0, st, ed, ld, 0, static_cast<int32_t>(k));
            enter(object);
        }
        return nullptr;
    }
    if (skill->isBarrierSkill) {
        // Only the first step that needs an object makes a barrier; the break skips the rest.
        for (const KavoGame::SkillShowStepCsvData* step : steps) {
            if (!step->server_needFly)
                continue;
            const std::shared_ptr<CSkillObjectBase> object = Create(eSkillLogic::SkillBarrier, LastUid());
            object->Init(mt, skillId, me, pos, dir, 2 * step->flySpeed, me.GetAcceleratedTime(step->startTime),
                         me.GetAcceleratedTime(step->endTime), ld, step->stayTime, 0);
            enter(object);
            break;
        }
        return nullptr;
    }
    std::shared_ptr<CSkillObjectBase> last;
    int32_t n = 0;
    if (skill->IsFlyReach) {
        const std::shared_ptr<CCreature> target = CThingMgr::GetCreature(dep.m_margetObjType, dep.m_targetObjId);
        for (const KavoGame::SkillShowStepCsvData* step : steps) {
            if (!step->server_needFly)
                continue;
            // The cast to the reaching class relies on the fresh id: with a known id, Create could
            // return an object of another class.
            const auto object =
                std::static_pointer_cast<CSkillObjectFlyReach>(Create(eSkillLogic::skillReach, ++LastUid()));
            // A target that was not found leaves the pointer empty; the shot then flies straight
            // on until its time is over.
            object->SetTarget(target);
            placeView(n);
            object->Init(mt, skillId, me, pos, turned(*step), 2 * step->flySpeed,
                         me.GetAcceleratedTime(step->startTime), me.GetAcceleratedTime(step->endTime), ld,
                         step->stayTime, n);
            ++n;
            enter(object);
            last = object;
        }
        return last;
    }
    for (const KavoGame::SkillShowStepCsvData* step : steps) {
        // The first bullet keeps the reserved id. After it, each further step uses up an id even
        // when it makes no bullet, so with the steps bullet, none, bullet the ids are R and R+2.
        if (n >= 1)
            ++LastUid();
        if (!step->server_needFly)
            continue;
        const std::shared_ptr<CSkillObjectBase> object = Create(eSkillLogic::SkillFly, LastUid());
        placeView(n);
        object->Init(mt, skillId, me, pos, turned(*step), 2 * step->flySpeed, me.GetAcceleratedTime(step->startTime),
                     me.GetAcceleratedTime(step->endTime), ld, step->stayTime, n);
        ++n;
        enter(object);
        last = object;
    }
    // Of several bullets the caller gets only the last; the others are reachable through the map
    // and the registry. Without a step that needs one, the result is null.
    return last;
}

}  // namespace kavo
