/*
 * Turns the commands of a fight creature into what is seen: a model, a head, effects, shaders and,
 * on death, dropped coins. Create asks for the model and OnEntityLoaded dresses it once it
 * arrives, so much of the code checks for a null model. DoCmd takes the commands in and hands
 * buffs, states, life and head changes to their own handlers; these share m_iShowState and
 * m_bDead, which decide later whether effects show and whether moves count. Update works each
 * frame from what the commands left behind: m_state, the turn fields and the move segments.
 * Destroy gives back effects and head before the base class cleans up.
 */
#include "fight/view/views/c_view_creature.h"

#include "fight/config/tables/skill_tables.h"
#include "fight/sync/fsp_commands.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/view/c_effect_mgr.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/views/c_thing_head.h"
#include "fight/view/views/c_view_drop_coins.h"
#include "fight/view/views/c_view_object_mgr.h"

namespace kavo {

namespace {

using KavoGame::SBindPont;

constexpr int32_t kMoveAnim = 3;
constexpr int32_t kDeathAnim = 18;
constexpr int32_t kFaintAnim = 28;
constexpr int32_t kBornAnim = 1;
constexpr int32_t kShowAnim = 30;
constexpr int32_t kDeathEffect = 330000001;
// OnLife drops coins only for creatures whose realCampId equals this.
constexpr int32_t kCoinCamp = 2;
constexpr float kBlendSeconds = 0.5f;
constexpr float kShaderSeconds = 0.3f;
constexpr float kTurnSeconds = 0.2f;
/// Where the foot ring waits while its creature is dead.
constexpr Vector3 kOutOfSight{0, 100, 0};

/// The blend-tree values of a move: "forward" and "sideslip".
Vector2 MoveBlend(MoveEnum moveEnum, bool isInCombat, bool isSprint) {
    // Sprint wins over direction and combat: a sprint to the left still gives forward 6.5 and
    // sideslip 0. Otherwise one axis at most is non-zero, negative for left and back and smaller
    // in combat, so moving left gives sideslip -3 in combat and -3.6 outside it.
    if (isSprint)
        return {6.5f, 0};
    switch (moveEnum) {
        case MoveEnum::eFront:
            return {isInCombat ? 3.5f : 5, 0};
        case MoveEnum::eLeft:
            return {0, isInCombat ? -3 : -3.6f};
        case MoveEnum::eRight:
            return {0, isInCombat ? 3 : 3.6f};
        case MoveEnum::eBack:
            return {isInCombat ? -3 : -3.48f, 0};
    }
    return {0, 0};
}

// Compares exactly, without a tolerance. It guards LookRotation, which has no heading to work from
// when all three components are 0.
bool IsZero(Vector3 v) {
    return v == Vector3(0);
}

// The mask keeps the shift within 0 to 31, where it is defined for 32 bits, and the unsigned 1
// lets state 31 use the top bit. States that are 32 apart share a bit: 33 & 31 is 1, the same as
// state 1, so states kept here need values below 32.
int32_t Bit(eMTShowState type) {
    return static_cast<int32_t>(1U << (static_cast<uint32_t>(type) & 31));
}

CEffectMgr& Effects() {
    return *CEffectMgr::CreateInstance(true);
}

}  // namespace

// Defined here, where CThingHead is a complete type: the header only declares it, and the
// unique_ptr m_head cannot delete an incomplete type.
CViewCreature::CViewCreature() = default;
CViewCreature::~CViewCreature() = default;

// The view must already be owned by a shared_ptr, because shared_from_this is used below. What
// OnEntityLoaded reads (m_mtInfo, entityLoadCb, the first move segment) is stored before
// CreateEntity is called, so that it is there however soon the callback comes.
void CViewCreature::Create(const MtCreatureInfo& mtInfo, Loaded onEntityLoad) {
    m_mtInfo = mtInfo;
    m_headPosOffset = mtInfo.headPos;
    entityLoadCb = std::move(onEntityLoad);
    if (mtInfo.headType != eShowHeadType::None)
        m_head = std::make_unique<CThingHead>(mtInfo.headType, mtInfo.objId);
    AddMoveInfo({});
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_resID = mtInfo.resId;
    info->m_vPos = mtInfo.startPos;
    info->m_vRotate = mtInfo.startDir;
    info->m_vScale = mtInfo.bodyScale;
    info->m_ilayer = static_cast<int32_t>(VorelLayer::eEL_Dynamic);
    // Held weakly, so a pending load does not keep the view alive; if the view has gone by then,
    // the callback does nothing.
    const std::weak_ptr<CViewCreature> self = std::static_pointer_cast<CViewCreature>(shared_from_this());
    const int32_t handle =
        EntityMgr::CreateInstance(true)->CreateEntity(mtInfo.entityType, info, [self](const NewEntityPtr& ent) {
            if (const std::shared_ptr<CViewCreature> view = self.lock())
                view->OnEntityLoaded(ent);
        });
    // Handle 0 stands for no entity and must not enter the entity list, whose indices Update pairs
    // with the move segments.
    if (handle != 0)
        AddEnt(handle);
}

// Works on the entity passed in and not on GetEnt, which could not find it if the callback came
// before Create reached AddEnt.
void CViewCreature::OnEntityLoaded(const NewEntityPtr& ent) {
    EntityMgr::CreateInstance(true)->SetObjIdOfEntity(ent->GetHandle(), m_mtInfo.objId);
    ent->m_headPos = m_mtInfo.headPos;
    SetHpAndCamp(ent);
    SetShadow(ent);
    // With a zero direction the entity keeps the rotation it was created with.
    if (const Vector3 dir = GetDir(0); !IsZero(dir))
        ent->SetDirection(ToEuler(LookRotation(dir)));
    ent->SetScale(m_mtInfo.bodyScale);
    // The type test must come first, as the static_cast is valid only for a battle entity. A
    // dAnimaId other than 1 or 30 leaves the animator's flags alone.
    if (ent->GetEntityType() == eEntityType::eBattleEntity) {
        auto& model = static_cast<BattleEntity&>(*ent);
        if (m_mtInfo.dAnimaId == kBornAnim)
            model.SetBool("born", true);
        else if (m_mtInfo.dAnimaId == kShowAnim)
            model.SetBool("show", true);
    }
    if (m_mtInfo.monsterType == eMonsterType::CanDestroyedPoliceCar)
        ent->SetColor(kWhite);
    // The callback is moved out before the call, so it runs at most once and its captures are
    // released when it returns.
    if (const Loaded loaded = std::exchange(entityLoadCb, nullptr))
        loaded();
}

// Hides the base GetEnt that takes an index, which is why other methods write CViewBase::GetEnt(0)
// where any kind of entity will do.
std::shared_ptr<BattleEntity> CViewCreature::GetEnt() const {
    return MainModel();
}

void CViewCreature::PlayIdle() {
    m_state = eMTState::Idle;
    if (const std::shared_ptr<BattleEntity> model = GetEnt())
        model->ResetIdle();
}

// m_state changes even without a model or with plyaAni false, because Update moves the entity
// along segment 0 only in the Move state, whatever animation is playing.
void CViewCreature::PlayMove(MoveEnum moveEnum, bool isInCombat, bool isSprint, bool plyaAni) {
    m_state = eMTState::Move;
    const std::shared_ptr<BattleEntity> model = GetEnt();
    if (!plyaAni || !model)
        return;
    if (m_bMaster && !model->IsValid())
        model->masterNeedCache = true;
    // Without a blend tree one move animation serves for every direction. PlayMoveStop has to make
    // the same choice to end what was started here.
    if (!model->HasAnimatorBlendTree) {
        model->PlayAnima(kMoveAnim, nullptr);
        return;
    }
    const Vector2 blend = MoveBlend(moveEnum, isInCombat, isSprint);
    model->EnableMix(true);
    model->SetFloat("forward", blend.x, kBlendSeconds);
    model->SetFloat("sideslip", blend.y, kBlendSeconds);
}

// Each branch undoes the matching branch of PlayMove; the blend values return to 0 over half a
// second instead of jumping. PlayIdle also takes the view out of the Move state, which ends the
// movement in Update.
void CViewCreature::PlayMoveStop(bool /*isInCombat*/) {
    if (const std::shared_ptr<BattleEntity> model = GetEnt()) {
        if (model->HasAnimatorBlendTree) {
            model->EnableMix(false);
            model->SetFloat("forward", 0, kBlendSeconds);
            model->SetFloat("sideslip", 0, kBlendSeconds);
        } else {
            model->SetBool("run", false);
        }
    }
    PlayIdle();
}

void CViewCreature::DirectRotate(Vector3 dir) {
    if (IsZero(dir))
        return;
    if (const NewEntityPtr ent = CViewBase::GetEnt(0))
        ent->SetRot(LookRotation(dir));
}

// Only records the turn; Update carries it out. It starts from the entity's present rotation, so a
// call during a turn goes on from the angle reached. Without an entity it starts from the identity
// rotation.
void CViewCreature::StartRotate(Vector3 dir, float time) {
    if (IsZero(dir))
        return;
    const NewEntityPtr ent = CViewBase::GetEnt(0);
    m_rotateDestQua = LookRotation(dir);
    m_rotateCurQua = ent ? ent->GetRotateQua() : Quaternion(1, 0, 0, 0);
    m_rotateTime = time;
    m_rotateCurTime = 0;
    m_bRotateing = true;
}

// Each state is a bit and not a counter: set twice and cleared once, it is off.
void CViewCreature::SetShowState(eMTShowState type, bool bSet) {
    m_iShowState = bSet ? m_iShowState | Bit(type) : m_iShowState & ~Bit(type);
}

bool CViewCreature::CheckState(eMTShowState type) const {
    return (m_iShowState & Bit(type)) != 0;
}

// The caller's resetAni is dropped: the base always gets false.
void CViewCreature::SetSpeed(float speed, int32_t index, bool /*resetAni*/) {
    CViewObject::SetSpeed(speed, index, false);
}

void CViewCreature::SetAccelerate(float speed) {
    if (const std::shared_ptr<BattleEntity> model = GetEnt())
        model->SetSpeed(speed);
}

void CViewCreature::SetScale(Vector3 scale) {
    if (const std::shared_ptr<BattleEntity> model = GetEnt())
        model->SetScale(scale);
}

// Gives 0 while the model, its resource or the resource's info is missing.
int32_t CViewCreature::GetResId() const {
    const std::shared_ptr<BattleEntity> model = GetEnt();
    const KavoGame::ResourcePtr res = model ? model->GetResource() : nullptr;
    return res && res->GetResInfo() ? res->GetResInfo()->nResID : 0;
}

Ref<Node> CViewCreature::GetObject() const {
    const std::shared_ptr<BattleEntity> model = GetEnt();
    return model ? model->GetObject() : nullptr;
}

// The team flag reaches the head only for the type Player_AllShow and never for the master;
// otherwise it just stays in m_bTeam.
void CViewCreature::SetHpAndCamp(const NewEntityPtr& /*ent*/) {
    if (!m_bMaster && m_head && m_mtInfo.headType == eShowHeadType::Player_AllShow)
        m_head->SetTeam(m_bTeam);
}

void CViewCreature::SetCamp(const NewEntityPtr& /*ent*/, bool bTeam) {
    m_bTeam = bTeam;
    m_bShowCmap = true;
}

// The handle is cleared along with the effect, so OnLife finds no ring to move afterwards.
void CViewCreature::DestoryCamp() {
    Effects().Destroy(std::exchange(m_footHid, 0));
}

void CViewCreature::SetBarrierData(Vector3 pos, float dir, Vector3 scale) {
    _barrierPos = pos;
    _barrierDir = dir;
    _barrierScale = scale;
    _isBarrier = true;
    if (const std::shared_ptr<BattleEntity> model = GetEnt(); model && model->IsInited())
        SetBarrierCollider();
}

// The values are local, so the barrier stands relative to its parent node, and the angle turns it
// about the Y axis only.
void CViewCreature::SetBarrierCollider() {
    const Ref<Node> object = GetObject();
    if (!object)
        return;
    object->SetTag("Fight_Obstacle");
    object->SetLocalPosition(_barrierPos);
    object->SetLocalEulerAngles(Vector3(0, _barrierDir, 0));
    object->SetLocalScale(_barrierScale);
}

std::shared_ptr<BattleControlModule> CViewCreature::GetBattleControlModule() {
    return BattleControlModule::Get();
}

// Looks the effect up by handle each time, so one that has gone is passed over.
void CViewCreature::ShowEffect(int32_t hid, bool show) const {
    if (CEffect* effect = Effects().GetEffect(hid))
        effect->SetShow(show);
}

// The base class handles the command first. Moves and stops are ignored once m_bDead is set, so a
// late one cannot replace the death animation; turns are still taken. The model may be null and is
// passed on as such.
void CViewCreature::DoCmd(const IFspCmdType& cmd) {
    CViewObject::DoCmd(cmd);
    const std::shared_ptr<BattleEntity> model = GetEnt();
    switch (cmd.GetCmdType()) {
        case CmdFspEnum::eFspMove:
            if (!m_bDead) {
                const auto& move = cmd.As<CmdFspMove>();
                PlayMove(move.m_moveEnum, move.m_isInCombat, move.m_isSprint, move.m_moveAni);
            }
            break;
        case CmdFspEnum::eFspStopMove:
            if (!m_bDead)
                PlayMoveStop(false);
            break;
        case CmdFspEnum::eFspRotation: {
            const auto& rotation = cmd.As<CmdFspRotation>();
            if (rotation.m_directRat)
                DirectRotate(rotation.m_ratation);
            else
                StartRotate(rotation.m_ratation, kTurnSeconds);
            break;
        }
        case CmdFspEnum::eBuff:
            OnBuff(cmd.As<CmdFspBuff>(), model);
            break;
        case CmdFspEnum::eState:
            OnState(cmd.As<CmdFspState>(), model);
            break;
        case CmdFspEnum::eLife:
            OnLife(cmd.As<CmdFspLife>(), model);
            break;
        case CmdFspEnum::eUIHead:
            OnHead(cmd.As<CmdFspUIHead>(), model);
            break;
        default:
            break;
    }
}

// An effect id is shown once at most and adds are not counted: after two adds of the same id, one
// removal takes the effect down.
void CViewCreature::OnBuff(const CmdFspBuff& cmd, const std::shared_ptr<BattleEntity>& model) {
    if (!m_dicBuff)
        m_dicBuff = std::make_unique<OrderedMap<int32_t, std::vector<int32_t>>>();
    if (!cmd.bAdd) {
        if (const std::vector<int32_t>* shown = m_dicBuff->Find(cmd.effectId)) {
            for (const int32_t hid : *shown)
                Effects().Destroy(hid);
            m_dicBuff->Remove(cmd.effectId);
        }
        return;
    }
    if (m_dicBuff->Contains(cmd.effectId))
        return;
    const int32_t hid =
        cmd.bindType == static_cast<int32_t>(SBindPont::eBindType::CreaturePos)
            ? Effects().CreateByCreaturePos(cmd.effectId, model, 1, nullptr)
            : Effects().Create(cmd.effectId, model, BindBoneName(cmd.bindType), nullptr, cmd.effectScale);
    m_dicBuff->Set(cmd.effectId, {hid});
    // A buff added while the creature is hidden is recorded, but its effect must not appear around
    // an invisible model.
    if (CheckState(eMTShowState::AlphaToHide))
        ShowEffect(hid, false);
}

void CViewCreature::OnState(const CmdFspState& cmd, const std::shared_ptr<BattleEntity>& model) {
    // Read before the bits change, as AlphaToHalf must know whether the model is coming back from
    // being hidden.
    const bool wasHidden = CheckState(eMTShowState::AlphaToHide);
    SetShowState(cmd.type, cmd.bAdd);
    switch (cmd.type) {
        case eMTShowState::AlphaToHalf:
            if (cmd.bAdd) {
                if (model)
                    model->SetShow(true, true);
                // Going to half ends the hiding, so IsVisible is true again. From hidden the
                // shader is applied in 0 seconds, from visible in 0.3.
                if (wasHidden)
                    SetShowState(eMTShowState::AlphaToHide, false);
                if (model)
                    model->SetShader(eShaderType::eAlphaToHalf, kWhite, wasHidden ? 0 : kShaderSeconds, false, nullptr);
            } else {
                if (m_head)
                    m_head->SetHeadAlpha(1);
                if (model)
                    model->RemoveShader();
            }
            break;
        case eMTShowState::AlphaToHide:
            if (!model)
                break;
            if (cmd.bAdd) {
                // Switching the model off is left to the callback, since doing it at once would
                // leave no fade to be seen. The weak pointer avoids a cycle, as the model may
                // store the callback.
                const std::weak_ptr<BattleEntity> weak = model;
                model->SetShader(eShaderType::eAlphaToHide, kWhite, kShaderSeconds, false, [weak] {
                    if (const std::shared_ptr<BattleEntity> hidden = weak.lock())
                        hidden->SetShow(false, true);
                });
            } else {
                model->RemoveShader();
                model->SetShow(true, true);
            }
            break;
        case eMTShowState::Silence:
            // Only the end of a silence matters here, and only for the master: each entry of param
            // is a slot to release.
            if (!cmd.bAdd && m_bMaster)
                if (const std::shared_ptr<BattleControlModule> controls = GetBattleControlModule())
                    for (const int32_t slot : cmd.param)
                        controls->SetSlience(slot, false);
            break;
        case eMTShowState::SealFlag:
            m_stateFly = cmd.bAdd;
            break;
        case eMTShowState::OnHit:
            if (cmd.bAdd && model)
                model->SetShader(eShaderType::eTwinkle, kWhite, kShaderSeconds, false, nullptr);
            break;
        case eMTShowState::Faint:
            if (cmd.bAdd && model)
                model->PlayAnima(kFaintAnim, nullptr);
            break;
        default:
            break;
    }
}

// The foot ring is moved away on death and not destroyed, so a revival only has to set its
// position back to zero.
void CViewCreature::OnLife(const CmdFspLife& cmd, const std::shared_ptr<BattleEntity>& model) {
    m_bDead = !cmd.state;
    CEffect* foot = Effects().GetEffect(m_footHid);
    if (cmd.state) {
        if (m_head)
            m_head->SetHeadShow(true);
        ShowEffect(m_shadowHid, true);
        if (foot && foot->GetEntity())
            foot->GetEntity()->SetPos(Vector3(0));
        if (model) {
            model->m_dead = false;
            // Takes back the black that a destroyed police car was given on its death.
            model->RestoreColor();
            model->ResetIdle();
        }
        return;
    }
    if (m_head)
        m_head->SetHeadShow(false);
    ShowEffect(m_shadowHid, false);
    if (foot && foot->GetEntity())
        foot->GetEntity()->SetPos(kOutOfSight);
    if (model)
        model->PlayAnima(kDeathAnim, [] {});
    // GetPos(0) and GetDir(0) need segment 0, hence the test for an empty list.
    if (cmd.monsterType != eMonsterType::MONSTER_TYPE_NONE && !m_listMoveInfo.empty()) {
        m_deadEffectHid = Effects().Create(kDeathEffect, GetPos(0), GetDir(0));
        if (cmd.monsterType == eMonsterType::CanDestroyedPoliceCar && model)
            model->SetColor(kBlack);
    }
    // Independent of the death effect: a creature of camp 2 with MONSTER_TYPE_NONE gets no effect
    // but drops coins, while a police car gets the effect and no coins.
    if (cmd.realCampId == kCoinCamp && cmd.monsterType != eMonsterType::CanDestroyedPoliceCar &&
        cmd.monsterType != eMonsterType::OilDrum) {
        const std::shared_ptr<CViewDropCoins> coins = CViewObjectMgr::Create<CViewDropCoins>();
        coins->Init(std::static_pointer_cast<CViewObject>(shared_from_this()));
    }
    if (model)
        model->m_dead = true;
}

// Without a head nothing here happens, not even the effect of type 11.
void CViewCreature::OnHead(const CmdFspUIHead& cmd, const std::shared_ptr<BattleEntity>& model) {
    if (!m_head)
        return;
    const eShowHeadType type = m_mtInfo.headType;
    switch (cmd.type) {
        case 1:
            m_mtInfo.name = cmd.name;
            break;
        case 2:
            m_head->SetLevel(cmd.lv);
            break;
        case 3:
            if (type == eShowHeadType::Player_AllShow || type == eShowHeadType::Player_FriendShow)
                m_head->SetHp(static_cast<float>(cmd.curHp), static_cast<float>(cmd.maxHp));
            break;
        case 4:
            if (type != eShowHeadType::None)
                m_head->SetHud(cmd.hudText, cmd.hudType);
            break;
        case 5:
            m_head->SetHeadShow(cmd.bShow);
            break;
        case 6:
            m_head->SetLockBtn(cmd.bShow);
            break;
        case 8:
            m_bShowCmap = true;
            // Must be set before SetHpAndCamp, which passes it on to the head.
            m_bTeam = cmd.bTeam;
            SetHpAndCamp(model);
            break;
        case 11:
            // An effect that comes while the creature is hidden is dropped, not postponed.
            if (CheckState(eMTShowState::AlphaToHide))
                break;
            if (cmd.effectBindPos == static_cast<int32_t>(SBindPont::eBindType::CreatureHeadPos))
                Effects().CreateByCreaturePos(cmd.effectId, model, 2, nullptr);
            else
                Effects().Create(cmd.effectId, model, BindBoneName(cmd.effectBindPos), nullptr, 1);
            break;
        default:
            break;
    }
}

// Without an entity the whole step is skipped, so a turn begun earlier uses up none of its time
// until there is one.
bool CViewCreature::Update(float fTime, float fdTime) {
    const NewEntityPtr ent = CViewBase::GetEnt(0);
    if (!ent)
        return true;
    if (m_head && ent->m_headPos != 0)
        m_head->UpdatePos(ent->GetPos() + Vector3(0, ent->m_headPos, 0));
    if (m_bRotateing) {
        m_rotateCurTime += fdTime;
        // The share of the turn that is done: 0.2 seconds in frames of 0.05 give 0.25, 0.5, 0.75
        // and 1. A duration of 0 ends the turn in this frame instead of dividing by zero. Frames
        // of 0.03 reach 1.05 on the seventh, which the clamp below cuts to 1.
        const float t = m_rotateTime > 0 ? m_rotateCurTime / m_rotateTime : 1;
        ent->SetRot(Slerp(m_rotateCurQua, m_rotateDestQua, std::min(t, 1.0f)));
        if (t >= 1)
            m_bRotateing = false;
    }
    if (m_bMaster && !m_bDead)
        if (CameraMgr* camera = CameraMgr::Instance())
            camera->SetAudioListenerPos(ent->GetPos());
    if (m_state == eMTState::Move && !m_bDead && !m_listMoveInfo.empty())
        _UpdateMove(fTime, fdTime, *ent, m_listMoveInfo[0]);
    // Teleports come after _UpdateMove, so for entity 0 the jump to m_pos has the last word in the
    // frame. The flag is cleared only once the entity is inited, so a teleport asked for during
    // loading waits.
    for (int32_t i = 0; i < static_cast<int32_t>(m_listEnt.size()); ++i) {
        MtBaseMoveInfo* segment = GetMoveInfo(i);
        const NewEntityPtr entity = segment && segment->m_teleport ? CViewBase::GetEnt(i) : nullptr;
        if (entity && entity->IsInited()) {
            segment->m_teleport = false;
            entity->SetPos(segment->m_pos);
        }
    }
    return !m_Destory;
}

// Handles are zeroed and the head and buff map reset as they go, so a second call does not release
// them again through stale values.
void CViewCreature::Destroy() {
    CEffectMgr& effects = Effects();
    effects.Destroy(std::exchange(m_shadowHid, 0));
    effects.Destroy(std::exchange(m_deadEffectHid, 0));
    effects.Destroy(std::exchange(m_footHid, 0));
    if (m_head) {
        m_head->RemoveHead();
        m_head.reset();
    }
    if (m_dicBuff) {
        for (const auto& [effectId, shown] : *m_dicBuff)
            for (const int32_t hid : shown)
                effects.Destroy(hid);
        m_dicBuff.reset();
    }
    CViewObject::Destroy();
}

// Update moves the model only in the Move state, so a position update has to switch that on
// itself.
void CViewSlgCreature::SetPos(Vector3 pos, int32_t index) {
    m_state = eMTState::Move;
    CViewCreature::SetPos(pos, index);
}

}  // namespace kavo
