/*
 * Keeps what the fight logic reports about a view and applies it to the view's render entities.
 * The logic's calls write move segments and the destroy flag; nothing moves at that moment. A
 * later render frame reads them, and _UpdateMove turns a segment into an entity position. Entities
 * are held as handles and looked up again at each use, so one that is gone comes back as null.
 * Calls on the main model go through entity 0 and do nothing when it is missing or of another
 * kind.
 */
#include "fight/view/views/c_view_object.h"

#include <algorithm>

#include "base/error.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/game_server_manager.h"
#include "fight/view/c_effect_mgr.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/entity_mgr.h"
#include "platform/engine/node.h"
#include "platform/tween/shortcuts.h"

namespace kavo {

namespace {

/// One 32 ms logic step.
constexpr float kLogicStep = 0.032f;
/// How far the view may drift, in logic steps, before it is steered no more.
constexpr float kSteerSteps = 5;
constexpr float kMinSteer = 0.05f;
// Reached at 1.5 logic steps of drift, since 1.5 / 5 = 0.3; from there on the speed correction
// stays at 30 percent.
constexpr float kMaxSteer = 0.3f;
/// cos 45°: within this of the move direction the view counts as running ahead.
constexpr float kAhead = 0.707f;
constexpr float kCatchUpDistance = 1.5f;
constexpr float kCatchUpSpeed = 10;

}  // namespace

int32_t CurrentLogicFrame() {
    const GameServerManager* logic = GameServerManager::Instance();
    const KavoGame::FSPManager* frames = logic ? logic->GetFSPManager() : nullptr;
    return frames ? frames->GetCurrentFrameIndex() : 0;
}

bool LogicSpeedingUp() {
    const GameServerManager* logic = GameServerManager::Instance();
    return logic && logic->IsSpeedUpInLoading();
}

// This only raises the flag. The entities go later, when Update returns false and CViewObjectMgr
// calls Destroy.
void CViewBase::DoCmd(const IFspCmdType& cmd) {
    if (cmd.GetCmdType() == CmdFspEnum::eMtBaseDestory)
        m_Destory = true;
}

bool CViewBase::Update(float /*fTime*/, float /*fdTime*/) {
    return !m_Destory;
}

// A handle listed twice would be handed back twice by Destroy. New handles go to the end, so the
// indices already in use keep their meaning.
void CViewBase::AddEnt(int32_t hid) {
    if (std::find(m_listEnt.begin(), m_listEnt.end(), hid) == m_listEnt.end())
        m_listEnt.push_back(hid);
}

NewEntityPtr CViewBase::GetEnt(int32_t index) const {
    // A negative index comes from the plain bullets of a multi-bullet view, which own no entity.
    if (index < 0 || index >= static_cast<int32_t>(m_listEnt.size()))
        return nullptr;
    const EntityMgr* entities = EntityMgr::Instance();
    return entities ? entities->GetEnity(m_listEnt[static_cast<size_t>(index)]) : nullptr;
}

// Leaving the handle in place keeps the other indices valid; the loop in Destroy and the pairing
// of entities with move segments rely on that.
void CViewBase::RemoveEnt(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_listEnt.size()))
        return;
    if (EntityMgr* entities = EntityMgr::Instance())
        entities->RemoveEntity(m_listEnt[static_cast<size_t>(index)], true);
}

void CViewBase::Destroy() {
    for (int32_t i = 0; i < static_cast<int32_t>(m_listEnt.size()); ++i)
        RemoveEnt(i);
    // Emptied after the loop, so a second Destroy finds nothing to return.
    m_listEnt.clear();
}

const MtBaseMoveInfo* CViewObject::Segment(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_listMoveInfo.size()))
        return nullptr;
    return &m_listMoveInfo[static_cast<size_t>(index)];
}

// Segment adds the const and this method is not const, so the cast only restores access to the
// view's own element. The pointer leads into a vector: do not keep it across AddMoveInfo, which
// may reallocate.
MtBaseMoveInfo* CViewObject::GetMoveInfo(int32_t index) {
    return const_cast<MtBaseMoveInfo*>(Segment(index));
}

void CViewObject::SetPos(Vector3 pos, int32_t index) {
    if (MtBaseMoveInfo* segment = GetMoveInfo(index))
        segment->m_pos = pos;
}

void CViewObject::SetBarrier(bool isBarrier, int32_t index) {
    if (MtBaseMoveInfo* segment = GetMoveInfo(index))
        segment->m_isBarrier = isBarrier;
}

// Zero would pass for a real place in the world, so a missing segment raises here, while GetDir
// and GetSpeed answer zero.
Vector3 CViewObject::GetPos(int32_t index) const {
    const MtBaseMoveInfo* segment = Segment(index);
    if (!segment)
        throw RangeError("a view has no move segment " + std::to_string(index));
    return segment->m_pos;
}

void CViewObject::SetDir(Vector3 dir, int32_t index) {
    if (MtBaseMoveInfo* segment = GetMoveInfo(index))
        segment->m_dir = dir;
}

Vector3 CViewObject::GetDir(int32_t index) const {
    const MtBaseMoveInfo* segment = Segment(index);
    return segment ? segment->m_dir : Vector3(0);
}

// The position, direction and flags can still be written after the destroy command; the speed
// keeps its last value.
void CViewObject::SetSpeed(float speed, int32_t index, bool /*resetAni*/) {
    MtBaseMoveInfo* segment = GetMoveInfo(index);
    if (segment && !m_Destory)
        segment->m_speed = speed;
}

float CViewObject::GetSpeed(int32_t index) const {
    const MtBaseMoveInfo* segment = Segment(index);
    return segment ? segment->m_speed : 0;
}

void CViewObject::SetTeleport(bool isTeleport, int32_t index) {
    if (MtBaseMoveInfo* segment = GetMoveInfo(index))
        segment->m_teleport = isTeleport;
}

// Compares where this frame's step would put the entity with the logic's position and chooses a
// correction by the size of the gap. At speed 5 a logic step is 0.16 units: with RepairFramesMin
// at 1, a gap below 0.16 keeps the prediction, one below 0.8 is steered, and a larger one snaps to
// the logic's position. At speed 0 both limits are 0, so a standing entity takes the snap as well.
Vector3 CViewObject::_UpdateMove(float /*fTime*/, float fdTime, NewEntity& ent, MtBaseMoveInfo& moveInfo) {
    const Vector3 current = ent.GetPos();
    const Vector3 logic = moveInfo.m_pos;
    const Vector3 dir = moveInfo.m_dir;
    const float speed = moveInfo.m_speed;
    const int32_t frame = CurrentLogicFrame();
    const float frameStep = speed * kLogicStep;
    const Vector3 predicted = current + dir * (speed * fdTime);
    const float dist = glm::length(predicted - logic);

    Vector3 next = current;
    if (dist < frameStep * static_cast<float>(moveInfo.RepairFramesMin)) {
        next = predicted;
        moveInfo.RepairFramesMin = 1;
        moveInfo.FrameBlockIndex = frame;
    } else if (dist < frameStep * kSteerSteps) {
        // At speed 5 a gap of 0.2 gives t = 0.2 / 0.8 = 0.25: the entity moves at 0.75 of its
        // speed when it is ahead and at 1.25 otherwise.
        const float t = Clamp(dist / (frameStep * kSteerSteps), kMinSteer, kMaxSteer);
        const float dot = glm::dot(predicted - logic, dir);
        // The aim lies five logic steps in front of the logic's position, so an entity that has
        // overrun is bent back onto the path while it keeps going forward.
        const Vector3 aim = logic + dir * (frameStep * kSteerSteps);
        const Vector3 towards = Normalized(aim - current);
        const float factor = dot > dist * kAhead ? 1 - t : 1 + t;
        next = current + towards * (speed * fdTime) * factor;
        moveInfo.RepairFramesMin = 1;
        moveInfo.FrameBlockIndex = frame;
    } else if (dist < kCatchUpDistance && speed > kCatchUpSpeed && !moveInfo.m_isBarrier) {
        next = LerpUnclamped(current, logic + dir, kLogicStep);
    } else if (moveInfo.FrameBlockIndex != frame) {
        // Happens once the logic is in another frame than the one last predicted or steered in;
        // within that same frame the entity stays put. A stopped entity settles exactly on the
        // logic's position here.
        next = logic;
        moveInfo.RepairFramesMin = 1;
    }
    ent.SetPos(next);
    return next;
}

// The cast gives null both for a missing entity and for one of another kind, so callers need a
// single check.
std::shared_ptr<BattleEntity> CViewObject::MainModel() const {
    return std::dynamic_pointer_cast<BattleEntity>(GetEnt(0));
}

bool CViewObject::HasModel() const {
    return MainModel() != nullptr;
}

void CViewObject::ModelTrigger(std::string_view name) {
    if (const std::shared_ptr<BattleEntity> model = MainModel())
        model->SetTrigger(std::string(name));
}

void CViewObject::SetModelBool(std::string_view name, bool value) {
    if (const std::shared_ptr<BattleEntity> model = MainModel())
        model->SetBool(std::string(name), value);
}

void CViewObject::SetModelInt(std::string_view name, int32_t value) {
    if (const std::shared_ptr<BattleEntity> model = MainModel())
        model->SetInt(std::string(name), value);
}

void CViewObject::ReplaceSkillAnim(int32_t skillId, int32_t animId) {
    if (const std::shared_ptr<BattleEntity> model = MainModel())
        model->ReplaceSkillAnimId(skillId, animId);
}

void CViewObject::PlayAnima(int32_t animaId) {
    if (const std::shared_ptr<BattleEntity> model = MainModel())
        model->PlayAnima(animaId, nullptr);
}

// CViewSkillBase::OnHit draws from the model's supported hit animations before it turns to the
// skill table, so a list of one fixes the animation.
void CViewObject::RageLooks(int32_t hitAnima, float scale, float seconds) {
    const std::shared_ptr<BattleEntity> model = MainModel();
    if (!model)
        return;
    model->SetSupportedHitAnims({hitAnima});
    // Without a node the scaling is skipped and not made up for later.
    if (const Ref<Node>& node = model->GetObject())
        tween::Scale(node, Vector3(scale), seconds).SetEase(tween::Ease::Linear);
}

// Takes entity 0 of whatever kind, not just a battle model.
void CViewObject::CreateBoneEffect(int32_t effectId, std::string_view bone) {
    if (const NewEntityPtr entity = GetEnt(0))
        CEffectMgr::CreateInstance(true)->Create(effectId, entity, std::string(bone), nullptr, 1.0f);
}

}  // namespace kavo
