/*
 * Drives cavalry through repeated charges: ride at the target, strike once, ride on, choose again.
 * OnUpdate runs its own state switch, while OnLateUpdate keeps the path on a moving target and
 * starts the attack clip ahead of the blow. AttackTarget deals the blow and calls PostAttack,
 * which drops the target and sends the rider onward until RiderTargetReachedCallback returns it to
 * Idle. Two flags tie this together: m_can_attack allows one blow per attack, and m_is_go_attack
 * stays true until the clip of the current charge has started.
 */
#include "battle/units/ai_character_rider.h"

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_sound_mgr.h"
#include "battle/movement/ai_lerp_custom.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/random.h"

namespace kavo::battle {
namespace {

constexpr float u = AStarMap::GridUnit;

}  // namespace

void AICharacterRider::Init() {
    AICharacterTroop::Init();
    // Copied once, so a later change to m_move_speed does not by itself alter the speed of the
    // ride after a blow.
    m_post_attack_move_speed = m_move_speed;
    if (m_ai_path_custom) {
        m_ai_path_custom->SetCanMove(true);
        m_ai_path_custom->pathCompleteCallback = nullptr;
    }
    SetCurState(EnumAICharacterState::Idle);
    m_is_go_attack = true;
}

void AICharacterRider::OnUpdate() {
    if (m_paused || !IsBattleRunning() || !m_can_update)
        return;
    switch (m_cur_state) {
        case EnumAICharacterState::Idle:
            if (JudgeIdleToMove())
                PreMove();
            else if (JudgeIdleToAttack())
                PreAttack();
            else
                SearchTarget();
            break;
        case EnumAICharacterState::Move:
            // Neither exit calls PostMove, so the speeds and the kinematic rig set by PreMove
            // carry over.
            if (JudgeMoveToAttack())
                PreAttack();
            else if (JudgeMoveToIdle())
                SetCurState(EnumAICharacterState::Idle);
            else
                MoveToPos();
            break;
        case EnumAICharacterState::Attack:
            AttackTarget();
            break;
        case EnumAICharacterState::Retreat:
            Retreat();
            break;
        case EnumAICharacterState::Win:
            Win();
            break;
        default:
            break;
    }
}

void AICharacterRider::OnLateUpdate() {
    if (m_paused || !IsBattleRunning())
        return;
    LateUpdateAttackPoints();
    if (m_attack_target) {
        if (m_move_to_pos == InvalidPos)
            m_move_to_pos = m_attack_target->GetNode()->Position();
        // A moving target calls PreMove on every frame; PreMove itself limits how often a path is
        // searched.
        if (m_attack_target->GetCurState() == EnumAICharacterState::Move)
            PreMove();
    }
    if (!m_is_go_attack || !m_attack_target || m_attack_target->IsDead() || !m_ai_path_custom)
        return;
    const float distance = glm::length(GetNode()->Position() - m_attack_target->GetNode()->Position());
    const float speed = m_ai_path_custom->speed;
    if (speed <= 0)
        return;
    // Time left until the blow: the ride into range plus the attack delay. At distance 20 with a
    // reach of 4, speed 8 and delay 0.5, this is 16 / 8 + 0.5 = 2.5. A clip of 2 still waits, and
    // starts at distance 16, where the result is 2.
    const float lead =
        (distance - (AttackRangeOffset + static_cast<float>(m_attack_range)) * u) / speed + m_attack_delay_time;
    if (m_attack_clip_length < lead)
        return;
    // A move clip still pending from an earlier blow would otherwise cut into this attack clip.
    CancelInvoke("PlayMoveAnimation");
    PlayAttackAnimation();
    if (m_attack_effect)
        ShowTimedEffect(m_attack_effect, GetNode(), m_hide_attack_effect_co_index);
    // Keeps the clip from starting again on the next frame of the same charge.
    m_is_go_attack = false;
    Invoke("PlayMoveAnimation", m_attack_clip_length, [this] { PlayMoveAnimation(); });
}

bool AICharacterRider::JudgeMoveToIdle() {
    // Once the clip has started, losing the target no longer sends the rider to Idle.
    return m_is_go_attack && !HasAttackTarget();
}

bool AICharacterRider::JudgeMoveToAttack() {
    // A target that died reopens the charge. Otherwise JudgeMoveToIdle would go on answering false
    // after the clip had started.
    if (m_attack_target && m_attack_target->IsDead())
        m_is_go_attack = true;
    return AICharacterTroop::JudgeMoveToAttack();
}

void AICharacterRider::PreMove() {
    if (m_whole_rig)
        m_whole_rig->m_kinematic = true;
    if (!m_ai_path_custom)
        return;
    m_ai_path_custom->maxSpeed = m_move_speed * u;
    m_ai_path_custom->speed = m_move_speed * u;
    if (m_attack_target)
        m_move_to_pos = m_attack_target->GetNode()->Position();
    // Searches again only when the goal lies more than one cell from the path's destination. With
    // cells of 2, a shift of 2 keeps the path (4 > 4 fails) and a shift of 3 renews it (9 > 4).
    if (BattleUtil::GetSqrDistance(m_move_to_pos, m_ai_path_custom->destination) > u * u) {
        m_ai_path_custom->destination = m_move_to_pos;
        m_ai_path_custom->SearchPath();
    }
}

void AICharacterRider::PostMove() {
    if (m_whole_rig)
        m_whole_rig->m_kinematic = false;
}

void AICharacterRider::PreAttack() {
    m_can_attack = true;
}

void AICharacterRider::AttackTarget() {
    // Calls that arrive while the rider is riding on stop here, since PostAttack has cleared the
    // flag.
    if (!m_can_attack)
        return;
    RTSBattleSoundMgr::PlayTroopAttackSound(m_troop_id, m_is_attacker, m_id, EnumRTSBattleAttackSoundType::Shot);
    m_cur_attack_times += 1;
    if (const Ref<AICharacterBase> target = m_attack_target) {
        const Ref<AICharacterBase> self(this);
        Ref<Node> hit_point = target->FindNearestHittedPoint(GetNode());
        const Vector3 offset = GetRandomHittedPointPosition(target->m_hitted_point_range);
        const int32_t damage = DamageCalculation(self, target);
        // Must be read before OnAttacked, which may kill the target.
        const bool was_standing = !target->IsDead();
        target->OnAttacked(damage, EnumAttackType::Bullet, hit_point, offset, self);
        SoundShotLanded(*target, was_standing);
        if (m_attack_hit_effect)
            ShowTimedEffect(m_attack_hit_effect,
                            target->m_attack_hit_effect_point ? target->m_attack_hit_effect_point : target->GetNode(),
                            m_hide_attack_hit_effect_co_index);
        BeCounterAttack(target);
    }
    PostAttack();
}

void AICharacterRider::PostAttack() {
    m_can_attack = false;
    SetAttackTarget({});
    const Ref<Node> node = GetNode();
    // Turns the present heading by a random amount of up to RunOutSpread to either side: a yaw of
    // 90 with a draw of -20 gives 70. The goal lies RunOutCells cells along that heading.
    const float yaw = node->EulerAngles().y + static_cast<float>(engine::Random::Range(-RunOutSpread, RunOutSpread));
    const Vector3 ahead = FromEuler(Vector3(0, yaw, 0)) * Vector3(0, 0, 1);
    m_move_to_pos = node->Position() + ahead * (static_cast<float>(RunOutCells) * u);
    if (!m_ai_path_custom)
        return;
    m_ai_path_custom->maxSpeed = m_post_attack_move_speed * u;
    m_ai_path_custom->speed = m_post_attack_move_speed * u;
    m_ai_path_custom->destination = m_move_to_pos;
    const Ref<AICharacterRider> self(this);
    m_ai_path_custom->targetReachedCallback = [self] {
        if (self)
            self->RiderTargetReachedCallback();
    };
    m_ai_path_custom->SearchPath();
}

void AICharacterRider::RiderTargetReachedCallback() {
    if (m_ai_path_custom) {
        const Ref<AICharacterRider> self(this);
        // The new callback only clears the goal, so the end of the next charge path is not taken
        // for the end of a ride onward.
        m_ai_path_custom->targetReachedCallback = [self] {
            if (self)
                self->m_move_to_pos = InvalidPos;
        };
    }
    SetCurState(EnumAICharacterState::Idle);
    PlayMoveAnimation();
    m_is_go_attack = true;
}

void AICharacterRider::PreDie(Ref<AICharacterBase> attacker) {
    AICharacterTroop::PreDie(attacker);
    // A pending move clip or path callback could otherwise animate the dead rider or put it back
    // into Idle.
    CancelInvoke("PlayMoveAnimation");
    if (m_ai_path_custom) {
        m_ai_path_custom->SetCanMove(false);
        m_ai_path_custom->pathCompleteCallback = nullptr;
        m_ai_path_custom->targetReachedCallback = nullptr;
    }
    m_move_to_pos = InvalidPos;
}

}  // namespace kavo::battle
