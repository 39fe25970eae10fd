/*
 * Moves a fight object in fixed-point steps and passes position, direction and speed on to its
 * model. `SetPaths` starts or redirects a move, `EnterFrame` advances it by one step through
 * `MoveStep`, and `StopMove` ends it and clears its state. A free step goes through `SetPos`,
 * which also refreshes zone and area when there is a model. `m_mtBase` can hold several entities,
 * and `m_index` tells which one belongs to this object.
 */
#include "fight/core/c_object.h"

#include "base/logic/c_algo.h"
#include "fight/core/c_map.h"
#include "fight/core/c_player.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/debuger.h"
#include "fight/core/logic_prelude.h"
#include "fight/core/master_controls.h"
#include "fight/sync/fsp_commands.h"

namespace kavo {

bool CObject::EnterFrame(int32_t frameIndex) {
    m_curFrameIndex = frameIndex;
    MoveStep();
    return true;
}

void CObject::MoveStep() {
    if (!m_beginMove)
        return;
    const Fixed step = FixedMath::Mul(m_moveSpeed, kFrameStep);
    // A move without speed ends here, except one started with `kFromNoAni`, which stays active
    // even with a step of zero.
    if (step.Raw() <= 0 && m_from != kFromNoAni) {
        StopMove(0);
        return;
    }
    const Vector2d next = m_curPos + m_movedirPos * step;
    if (!IsFlySkill() && !IsHookSkill()) {
        if (const std::shared_ptr<CMap> scene = CMapMgr::Get()) {
            Vector2d slide;
            if (!scene->IsCanGo(m_movedirPos, m_curPos, next, slide, step, this)) {
                // Saved before `DoMove`, because a new path replaces `m_movedirPos` with the slide
                // direction. The blocked step itself is not taken; the slide is walked from a
                // later frame.
                m_lastDirPos = m_movedirPos;
                DoMove(m_moveSpeed, m_moveSkillId, KavoGame::CAlgo::CalcDir(slide), Fixed::FromRaw(-1), true, false,
                       kFromSlide, MoveEnum::eFront);
                return;
            }
        }
    }
    // A zero target means the move has no end point and goes on until something stops it.
    if (m_moveTarget.EqualsZero()) {
        SetPos(next);
        return;
    }
    // Measured before the step, and the object is not snapped to the target. With a step of 0.6
    // and 1.5 to go, this frame leaves 0.9; the next one finds 0.9, steps on to 0.3 and counts as
    // arrived.
    const Fixed distance = m_moveTarget.Distance(m_curPos);
    SetPos(next);
    if (distance > FixedMath::One)
        return;
    // Moved out first: the callback may set another one.
    if (const MoveCallBack reached = std::exchange(m_moveCallBack, nullptr))
        reached();
    StopMove(0);
}

// The object must already be owned by a shared pointer. `UpdateZone` asks `CMapMgr` for the map
// rather than using the argument, so without a current map there the object gets no zone.
void CObject::EnterScene(CMap& /*scene*/) {
    CThingMgr::AddThing(GetClassId(), GetId(), shared_from_this());
    UpdateZone();
    CheckArea();
}

void CObject::LeaveScene(CMap& scene) {
    // The thing manager's removal may drop the last owner of this object.
    const std::shared_ptr<CThing> self = shared_from_this();
    if (IsBarrierSkill())
        scene.SetPropBarrier(std::static_pointer_cast<CObject>(self), false);
    CThingMgr::RemoveThing(GetClassId(), GetId());
    if (CZone* zone = scene.FindZone(m_zoneId))
        zone->OnObjectLeave(*this);
}

void CObject::Destory() {
    if (m_mtBase) {
        // A multi-bullet model is told to drop one effect instead of being destroyed whole; an
        // `m_index` of 5 sends index 3.
        if (m_mtBase->m_mtType == eMtType::MtSkill_MultiBullet) {
            CmdFspDynamicEffect remove;
            remove.bCreate = false;
            remove.index = m_index - 2;
            m_mtBase->DoCmd(remove);
        } else {
            m_mtBase->DoCmd(CmdFspMtBaseDestory{});
        }
    }
    CThing::Destory();
}

// Also serves to redirect a running move: the target and the arrival callback are left as they
// are.
void CObject::SetPaths(Vector2d dir, int32_t skillId, Fixed /*addSpeedTime*/, Fixed speed, bool isBarrier,
                       bool /*isClentChangeDir*/, int32_t from, MoveEnum moveEnum) {
    m_reachPos = false;
    m_from = from;
    m_moveSkillId = skillId;
    m_isBarrier = isBarrier;
    SetSpeed(speed, false);
    m_movedirPos = dir;
    SetDir(dir, true, false, from, false);
    if (IsPlayer() && m_mtBase)
        m_mtBase->SetBarrier(m_isBarrier, m_index);
    // The move command goes out only when a move starts or its `MoveEnum` changes. Other redirects
    // reach the model through `SetDir` and `SetSpeed` above.
    if (IsCreature() && !(m_beginMove && moveEnum == m_moveEnum)) {
        const bool isNew = !m_beginMove;
        m_moveEnum = moveEnum;
        if (m_mtBase) {
            CmdFspMove move(m_movedirPos.ToVector3(0));
            move.m_moveEnum = m_moveEnum;
            move.m_isInCombat = MasterControls::Current().ShootHeld();
            if (isNew) {
                move.m_moveAni = from != kFromNoAni;
                move.m_isSprint = from == kFromSprint;
            }
            m_mtBase->DoCmd(move);
        }
    }
    // Set last, since the block above reads the old value to tell a new move from a redirected
    // one.
    m_beginMove = true;
}

void CObject::SetSpeed(Fixed speed, bool resetAni) {
    m_moveSpeed = speed;
    // The model gets half the logic speed as a float, 3.0 for a speed of 6. `MoveStep` works from
    // the fixed-point value, so float rounding stays out of the simulation.
    if (m_mtBase)
        m_mtBase->SetSpeed(FixedMath::ToFloat(speed) * 0.5f, m_index, resetAni);
}

void CObject::StopMove(int32_t /*from*/) {
    // Runs first, while target, skill and callback of the move are still set. The callback is then
    // dropped without being called.
    DoStop();
    m_from = 0;
    m_moveCallBack = nullptr;
    m_beginMove = false;
    m_isBarrier = false;
    m_moveSkillId = 0;
    m_moveTarget = Vector2d::zero;
    if (IsCreature() && m_mtBase)
        m_mtBase->DoCmd(CmdFspStopMove{});
}

void CObject::SetPos(Vector2d pos) {
    m_curPos = pos;
    if (!m_mtBase)
        return;
    m_newPos = CMapMgr::WorldPos(pos);
    // Must come between `WorldPos` and the model's `SetPos`: it replaces the height in `m_newPos`
    // with 1 for flying and hook skills.
    CalcY();
    m_mtBase->SetPos(m_newPos, m_index);
    UpdateZone();
    CheckArea();
}

void CObject::CalcY() {
    if (IsFlySkill() || IsFlyReach() || IsHookSkill())
        m_newPos.y = 1;
}

void CObject::SetDir(Vector2d dir, bool isMove, bool m_direct, int32_t form, bool directRot) {
    // Separates facing from moving: the master keeps its facing while it walks and turns only when
    // sprinting or when the call is not for a move. `kFromKeepDir` prevents a turn for everyone.
    const bool turn = form != kFromKeepDir && (!isMove || !IsMaster() || form == kFromSprint);
    if (turn)
        m_dirPos = dir;
    if (!m_mtBase)
        return;
    const Vector3 v = dir.ToVector3(0);
    if (turn) {
        if (const auto* player = dynamic_cast<const CPlayer*>(this)) {
            // A walking player who is neither sprinting nor a robot gets no rotation command, even
            // where `m_dirPos` has just changed.
            if (form == kFromSprint || !isMove || player->m_isRobot)
                m_mtBase->DoCmd(CmdFspRotation(v, false));
        } else {
            m_mtBase->DoCmd(CmdFspRotation(v, directRot));
        }
    }
    if (!m_direct)
        m_mtBase->SetDir(v, m_index);
}

// Returns 0 both without a model and for an index outside the entity list, and logs either case.
int32_t CObject::GetHId() const {
    if (m_mtBase && m_index >= 0 && m_index < static_cast<int32_t>(m_mtBase->m_listEnt.size()))
        return m_mtBase->m_listEnt[static_cast<size_t>(m_index)];
    KavoGame::Debuger::LogError("CObject", "找不到受击enity索引：{0}", {m_index});
    return 0;
}

bool CObject::UpdateZone() {
    const std::shared_ptr<CMap> scene = CMapMgr::Get();
    if (!scene)
        return false;
    const int32_t id = scene->CalcZoneId(m_curPos);
    if (id == m_zoneId)
        return true;
    if (CZone* old = scene->FindZone(m_zoneId))
        old->OnObjectLeave(*this);
    // Stored even when the id is beyond the grid, so further calls with that same id return early
    // instead of leaving the old zone again.
    m_zoneId = id;
    // An id beyond the grid has been logged by the scene and puts the object in no zone.
    if (id >= 1)
        if (CZone* zone = scene->GetZone(id, true))
            zone->OnObjectEnter(std::static_pointer_cast<CObject>(shared_from_this()));
    return true;
}

// Builds a rectangle around the position with `m_len` and `m_width` as half sizes, given a
// direction of length 1. At the origin, facing (0, 1) with length 2 and width 1, the corners are
// (-2, 1), (-2, -1), (2, 1) and (2, -1).
void CObject::CalcBarrier() {
    const Vector2d d = m_dirBarrierPos.EqualsZero() ? m_dirPos : m_dirBarrierPos;
    const Fixed acrossX = FixedMath::Mul(d.y, m_len);
    const Fixed acrossY = FixedMath::Mul(-d.x, m_len);
    const Fixed alongX = FixedMath::Mul(-d.x, m_width);
    const Fixed alongY = FixedMath::Mul(d.y, m_width);
    const Fixed x = m_curPos.x;
    const Fixed y = m_curPos.y;
    m_pos1 = {x - acrossX - alongX, y - acrossY + alongY};
    m_pos2 = {x - acrossX + alongX, y - acrossY - alongY};
    m_pos3 = {x + acrossX - alongX, y + acrossY + alongY};
    m_pos4 = {x + acrossX + alongX, y + acrossY - alongY};
}

// Tests the two triangles that share the diagonal from corner 2 to 3. It reads the stored corners,
// so `CalcBarrier` must have run since the last change of position or direction.
bool CObject::IsContain(Vector2d p) const {
    return KavoGame::CAlgo::isContain(m_pos1, m_pos2, m_pos3, p) ||
           KavoGame::CAlgo::isContain(m_pos2, m_pos3, m_pos4, p);
}

bool CObject::IsCollision(Vector2d pos, Vector2d dir, Vector2d& outPos) const {
    // Corners go in as 1, 2, 4, 3 to follow the outline; in numeric order two of the sides would
    // cross.
    return KavoGame::CAlgo::isCollision(m_pos1, m_pos2, m_pos4, m_pos3, pos, dir, outPos);
}

// Corners 1 and 3 lie on the side the barrier faces, 2 and 4 behind it.
Vector2d CObject::GetCorner(int32_t corner) const {
    switch (corner) {
        case 1:
            return m_pos1;
        case 2:
            return m_pos2;
        case 3:
            return m_pos3;
        case 4:
            return m_pos4;
        default:
            throw RangeError("a barrier has corners 1 to 4");
    }
}

}  // namespace kavo
