#include "battle/units/ai_character_base.h"

#include "base/arithmetic.h"
#include "battle/controller/battle_scene_mgr.h"
#include "platform/engine/clock.h"
#include "platform/pathfinding/path.h"

namespace kavo::battle {

AICharacterBase::AICharacterBase() = default;

void AICharacterBase::SetMoveToPos(Vector3 position) {
    m_move_to_pos = position;
    ApplyMoveToPos();
}

void AICharacterBase::ApplyMoveToPos() {
    if (m_cur_state == EnumAICharacterState::Move)
        Move([this] { DefaultMoveEndCallback(); });
}

void AICharacterBase::SetMoveDistance(float distance) {
    m_move_to_dis = std::max(distance, 0.2f);
}

void AICharacterBase::DefaultMoveEndCallback() {
    m_move_to_pos = InvalidPos;
    ApplyMoveToPos();
}

void AICharacterBase::Taunted(Ref<AICharacterBase>) {}
void AICharacterBase::CancelTaunted(Ref<AICharacterBase>) {}

bool AICharacterBase::HasAttackTarget() {
    if (m_attack_target && m_attack_target->IsDead()) {
        m_attack_target = {};
        m_move_to_pos = InvalidPos;
        ApplyMoveToPos();
    }
    return static_cast<bool>(m_attack_target);
}

bool AICharacterBase::TargetInRange() const {
    return false;
}
bool AICharacterBase::HasForceMoveTarget() const {
    return m_move_to_pos != InvalidPos;
}

bool AICharacterBase::IsWalkable(const GridPtr& grid) const {
    return m_astar_map && m_astar_map->IsWalkable(grid, pathfinding::kAllTags);
}

bool AICharacterBase::HasAttackPoint(Ref<AICharacterBase>) const {
    return true;
}

int32_t AICharacterBase::DamageCalculation(Ref<AICharacterBase> target) {
    const float coefficient = GetCounterCoefficient(Ref<AICharacterBase>(this), target);
    return Truncate(coefficient * static_cast<float>(m_atk));
}

float AICharacterBase::GetCounterCoefficient(Ref<AICharacterBase>, Ref<AICharacterBase> target) const {
    auto entry = [](const std::vector<int32_t>& list, size_t index) {
        return index < list.size() ? static_cast<float>(list[index]) / 10000.0f : 1.0f;
    };
    switch (target->GetCharacterType()) {
        case EnumAICharacterType::Solider:
            return entry(m_troop_counter, 0);
        case EnumAICharacterType::Tank:
        case EnumAICharacterType::ArmoredVehicle:
            return entry(m_troop_counter, 1);
        case EnumAICharacterType::Plane:
            return entry(m_troop_counter, 2);
        case EnumAICharacterType::Rocket:
            return entry(m_troop_counter, 3);
        case EnumAICharacterType::Tower:
            switch (static_cast<EnumAIBuildingType>(target->GameBuildingId)) {
                case EnumAIBuildingType::SoliderTower:
                    return entry(m_building_counter, 0);
                case EnumAIBuildingType::TankTower:
                    return entry(m_building_counter, 1);
                case EnumAIBuildingType::PlaneTower:
                    return entry(m_building_counter, 2);
                default:
                    return entry(m_building_counter, 3);
            }
        default:
            return 1.0f;
    }
}

float AICharacterBase::TotalAttackInterval() const {
    return m_attack_interval * (1.0f - static_cast<float>(AttackSpeedBuff()) / 10000.0f);
}

float AICharacterBase::TotalAttackContinueInterval() const {
    return m_attack_continue_interval * (1.0f - static_cast<float>(AttackSpeedBuff()) / 10000.0f);
}

void AICharacterBase::TargetReachedCallback() {
    if (mMoveEndCallback)
        mMoveEndCallback();
}

void AICharacterBase::UpdateAStarMap() {}

void AICharacterBase::SetAttackTarget(Ref<AICharacterBase> target) {
    m_attack_target = target;
}

void AICharacterBase::SetCurState(EnumAICharacterState state) {
    if (m_cur_state == EnumAICharacterState::Idle && state != EnumAICharacterState::Idle)
        m_search_target_repeat_count = 0;
    m_cur_state = state;
}

void AICharacterBase::Init() {
    m_current_hp = m_max_hp;
}
void AICharacterBase::InitGunMuzzle() {}
void AICharacterBase::InitHittedPoint() {}
void AICharacterBase::InitSignalPoint() {}
Ref<Node> AICharacterBase::FindNearestHittedPoint(Ref<Node>) {
    return GetNode();
}
void AICharacterBase::UnInit() {
    m_attack_point_mgr.reset();
}
void AICharacterBase::OnLateUpdate() {}

void AICharacterBase::OnAttacked(int32_t damage, EnumAttackType, Ref<Node>, Vector3, Ref<AICharacterBase> attacker) {
    if (IsInvincible)
        return;
    m_current_hp = std::max(0, m_current_hp - damage);
    ShowBloodBar();
    CheckDie(attacker);
}

void AICharacterBase::OnHeal(int32_t value) {
    const int32_t healed = std::min(m_max_hp, m_current_hp + value);
    if (m_current_hp < m_max_hp) {
        need_show_healed_eff = true;
        m_current_hp = healed;
        ShowBloodBar();
    } else {
        m_current_hp = healed;
    }
}

void AICharacterBase::CheckDie(Ref<AICharacterBase> attacker) {
    if (m_current_hp >= 1 || IsDead())
        return;
    PreForceChangeState();
    SetCurState(EnumAICharacterState::Die);
    SetAttackTarget({});
    PreDie(attacker);
}

bool AICharacterBase::JudgeIdleToMove() {
    return false;
}
bool AICharacterBase::JudgeIdleToAttack() {
    return false;
}
bool AICharacterBase::JudgeIdleToPatrol() {
    return false;
}
bool AICharacterBase::JudgeMoveToIdle() {
    return false;
}
bool AICharacterBase::JudgeMoveToAttack() {
    return false;
}
bool AICharacterBase::JudgeAttackToIdle() {
    return false;
}
bool AICharacterBase::JudgePartolToIdle() {
    return false;
}
bool AICharacterBase::IsHaveMoreNearTargetInMoveState() {
    return false;
}
bool AICharacterBase::IsHaveMoreNearTargetInAttackState() {
    return false;
}

Ref<AICharacterBase> AICharacterBase::FindTarget() {
    return m_battle_scene_mgr ? m_battle_scene_mgr->FindTarget(Ref<AICharacterBase>(this)) : Ref<AICharacterBase>{};
}

void AICharacterBase::PrePatrol() {}
void AICharacterBase::PreRetreat() {
    Move([this] { DefaultMoveEndCallback(); });
}

void AICharacterBase::PreDie(Ref<AICharacterBase>) {
    if (m_is_attacker && m_battle_scene_mgr)
        m_battle_scene_mgr->UpdateAttackerAliveNum(Ref<AICharacterBase>(this));
    Die();
}

void AICharacterBase::SearchTarget() {
    if (m_attack_target)
        return;
    SetAttackTarget(FindTarget());
}

void AICharacterBase::Rotate(Vector3) {}

void AICharacterBase::Die() {
    for (const Ref<Node>& child : GetNode()->Children())
        child->SetActive(false);
}

void AICharacterBase::Retreat() {
    if (RetreatSuccess && GetNode()->ActiveSelf())
        GetNode()->SetActive(false);
}

Color AICharacterBase::GetBulletTailColor() {
    return kWhite;
}
void AICharacterBase::ResetBulletTailColor() {}
void AICharacterBase::TweenAlphaBulletTail() {}

bool AICharacterBase::IsEnterAttackLargeInterval() const {
    return m_cur_state == EnumAICharacterState::Attack && m_enter_attack_big_interval;
}

}  // namespace kavo::battle
