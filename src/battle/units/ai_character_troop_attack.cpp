/*
 * Runs a troop's attack from the turn toward the target to the damage on both sides. PreAttack
 * turns the unit and opens the firing gate only when the turn is complete; AttackTarget then fires
 * whenever the interval has passed. Each shot keeps its own target, hit point and offset through
 * the delay, and for a Ranger through the effect's flight, until LandHit applies it. LandHit
 * finishes by making the shooter take a counter-hit from the same target.
 */
#include <algorithm>
#include <limits>

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_sound_mgr.h"
#include "battle/units/ai_character_troop.h"
#include "platform/engine/clock.h"
#include "platform/tween/shortcuts.h"

namespace kavo::battle {
namespace {

constexpr float kEffectShowTime = 2;
constexpr float kRangerEffectSpeed = AStarMap::GridUnit * 20;

}  // namespace

// Used in both directions: for this unit's own hits and, with the target's kind, for the
// counter-hit. Kinds not listed count as Bullet.
EnumAttackType AICharacterTroop::GetTroopAttackType(EnumAICharacterType kind) {
    if (kind == EnumAICharacterType::Plane || kind == EnumAICharacterType::Rocket || BattleUtil::IsTank(kind))
        return EnumAttackType::Cannon;
    return EnumAttackType::Bullet;
}

void AICharacterTroop::PreAttack() {
    m_enter_attack_big_interval = false;
    if (m_attack_target) {
        m_wait_attack_target_hitted_point = m_attack_target->FindNearestHittedPoint(GetNode());
        if (!m_wait_attack_target_hitted_point)
            m_wait_attack_target_hitted_point = m_attack_target->GetNode();
    }
    PlayAttackIdleAnimation();
    const Ref<AICharacterTroop> self(this);
    // The default adjustment calls back at once, but a kind may override it to finish later, so
    // the callback tests the unit and the hit point again.
    TinyAdjustPosition([self] {
        if (!self || !self->m_wait_attack_target_hitted_point)
            return;
        const Ref<Node> node = self->GetNode();
        const Vector3 direction =
            BattleUtil::IgnoreY(self->m_wait_attack_target_hitted_point->Position() - node->Position());
        const float angle = BattleUtil::FlatAngle(node->Forward(), direction);
        const float speed = self->Config().GetTroopRotateSpeed(self->m_character_type);
        // An angle of 90 at speed 180 takes 0.5. With no speed the turn is given an endless
        // duration, so the gate stays shut, unless the unit already faces the target, where 0 lets
        // it fire directly.
        const float duration = speed > 0 ? angle / speed : (angle > 0 ? std::numeric_limits<float>::max() : 0.0f);
        const Quaternion start = node->Rotation();
        // A zero direction has no facing to compute, so the unit keeps its present rotation.
        const Quaternion end = glm::dot(direction, direction) > 0 ? LookRotation(direction, node->Up()) : start;
        tween::Start(duration,
                     [node, start, end](float share) {
                         if (node)
                             node->SetRotation(Slerp(start, end, share));
                     })
            .SetTarget(node)
            .OnComplete([self] {
                if (!self)
                    return;
                self->m_can_attack = true;
                self->PlayAttackAnimation();
            });
    });
}

// Snaps the unit back toward a moving target about once a second: at a target rate of 30 it acts
// on frames 30, 60, 90. The rate is tested first because the remainder by zero is undefined.
void AICharacterTroop::CheckAttackRotate() {
    const int32_t rate = engine::Time::TargetFrameRate();
    if (rate <= 0 || engine::Time::FrameCount() % rate != 0 || !m_attack_target)
        return;
    const Vector3 direction = BattleUtil::IgnoreY(m_attack_target->GetNode()->Position() - GetNode()->Position());
    if (glm::dot(direction, direction) > 0)
        GetNode()->SetRotation(LookRotation(direction, GetNode()->Up()));
}

// Each effect has its own hide_index, passed by reference, so restarting one does not cancel the
// hiding of the other.
void AICharacterTroop::ShowTimedEffect(Ref<Node> effect, Ref<Node> parent, int32_t& hide_index) {
    if (!m_battle_scene_mgr || !effect || !parent)
        return;
    // Calling off the old hide keeps it from cutting the new showing short. Switching the effect
    // off here lets the activation below start it afresh.
    if (m_battle_scene_mgr->StopHideEffectCo(hide_index))
        effect->SetActive(false);
    effect->SetParent(parent, engine::Keep::Local);
    effect->SetLocalPosition(Vector3(0));
    effect->SetLocalRotation(Quaternion(1, 0, 0, 0));
    effect->SetActive(true);
    hide_index = m_battle_scene_mgr->DelayHideEffect(effect, kEffectShowTime);
}

void AICharacterTroop::AttackTarget() {
    CheckAttackRotate();
    const float now = engine::Time::GameTime();
    if (!m_can_attack || now < m_attack_next_time || !m_attack_target)
        return;
    m_cur_attack_times += 1;
    m_enter_attack_big_interval = true;
    // Counted from the current time rather than from the last due time, so a late frame moves
    // later shots back instead of causing a quick catch-up.
    m_attack_next_time = now + TotalAttackInterval();
    // These copies tie the shot to what was aimed at when it was fired; a change of target during
    // the delay does not redirect it.
    const Ref<Node> hit_point = m_wait_attack_target_hitted_point;
    const Ref<AICharacterBase> target = m_attack_target;
    const Vector3 offset = GetRandomHittedPointPosition(target->m_hitted_point_range);
    PlayAttackAnimation();
    m_is_during_attack_anim = true;
    StartRoutine(DelayCallFunc(m_attack_clip_length, [this] { m_is_during_attack_anim = false; }));
    // A Ranger's effect is the projectile itself, so it is shown only when the delayed shot starts
    // its flight.
    if (m_attack_effect && m_commander_type != EnumCommanderType::Ranger)
        ShowTimedEffect(m_attack_effect, GetNode(), m_hide_attack_effect_co_index);
    StartRoutine(DelayCallFunc(m_attack_delay_time, [this, target, hit_point, offset] {
        RTSBattleSoundMgr::PlayTroopAttackSound(m_troop_id, m_is_attacker, m_id, EnumRTSBattleAttackSoundType::Shot);
        if (m_attack_effect && m_commander_type == EnumCommanderType::Ranger) {
            m_attack_effect->SetPosition(m_attack_effect_point ? m_attack_effect_point->Position()
                                                               : GetNode()->Position());
            m_attack_effect->SetActive(true);
            StartRoutine(AttackEffectFly(target, kRangerEffectSpeed, [this, target, hit_point, offset] {
                if (m_attack_effect)
                    m_attack_effect->SetActive(false);
                LandHit(target, hit_point, offset);
            }));
            return;
        }
        LandHit(target, hit_point, offset);
    }));
}

void AICharacterTroop::LandHit(Ref<AICharacterBase> target, Ref<Node> hit_point, Vector3 local_offset) {
    // The target may have gone during the delay or the flight.
    if (!target)
        return;
    const Ref<AICharacterBase> self(this);
    const int32_t damage = DamageCalculation(self, target);
    // Read before the damage is applied, so that SoundShotLanded can tell a building felled by
    // this hit from one that was already down.
    const bool was_standing = !target->IsDead();
    target->OnAttacked(damage, GetTroopAttackType(m_character_type), hit_point, local_offset, self);
    SoundShotLanded(*target, was_standing);
    if (m_attack_hit_effect)
        ShowTimedEffect(m_attack_hit_effect,
                        target->m_attack_hit_effect_point ? target->m_attack_hit_effect_point : target->GetNode(),
                        m_hide_attack_hit_effect_co_index);
    BeCounterAttack(target);
}

void AICharacterTroop::SoundShotLanded(const AICharacterBase& target, bool target_was_standing) const {
    RTSBattleSoundMgr::PlayTroopAttackSound(m_troop_id, m_is_attacker, m_id, EnumRTSBattleAttackSoundType::Hit);
    // The voice line needs all three: the target stood before the hit, is dead after it, and is a
    // building.
    if (!target_was_standing || !target.IsDead() || !BattleUtil::IsBuildingType(target.GetCharacterType()))
        return;
    // A kind without voice lines stays silent rather than losing the rest of its hit.
    const RTSBattleSoundConfig* sounds = RTSBattleSoundMgr::Config();
    if (sounds && sounds->troop_dict.Find(static_cast<int32_t>(m_character_type)))
        RTSBattleSoundMgr::PlayDestroyBuildingSound(m_character_type);
}

// Moves the effect toward the target frame by frame, and calls back only on arrival; if the target
// is lost on the way there is no hit.
Routine AICharacterTroop::AttackEffectFly(Ref<AICharacterBase> target, float fly_speed,
                                          std::function<void()> call_back) {
    // Only troops have a hit-effect point; a building or a decoy is aimed at by its node.
    auto aim = [target]() -> Ref<Node> {
        if (!target)
            return {};
        return target->m_attack_hit_effect_point ? target->m_attack_hit_effect_point : target->GetNode();
    };
    const Ref<Node> effect = m_attack_effect;
    if (!effect)
        co_return;
    if (const Ref<Node> goal = aim()) {
        const Vector3 first = goal->Position() - effect->Position();
        if (glm::dot(first, first) > 0)
            effect->SetRotation(LookRotation(first));
    }
    // The aim is looked up again on every pass, so the effect follows a target that moves.
    while (effect && aim()) {
        const Vector3 goal = aim()->Position();
        if (BattleUtil::GetSqrDistance(effect->Position(), goal) < AttackEffectReachSqrDis) {
            call_back();
            co_return;
        }
        const Vector3 to_goal = goal - effect->Position();
        const float step = fly_speed * engine::Time::DeltaTime();
        const float length = glm::length(to_goal);
        // The last step is cut to the goal: a step of 3 with 2 left lands on it instead of flying
        // past. The same test keeps a zero length out of the division.
        effect->SetPosition(step >= length ? goal : effect->Position() + to_goal / length * step);
        co_await engine::EndOfFrame();
    }
    // The target went from the field on the way: the shot lands nowhere and is put away.
    if (effect)
        effect->SetActive(false);
}

// Damage is worked out with the roles swapped. It goes to OnCounterAttack and not OnAttacked, so
// the shield does not absorb it and one counter-hit does not provoke another.
void AICharacterTroop::BeCounterAttack(Ref<AICharacterBase> counter_attacker) {
    if (!counter_attacker)
        return;
    const int32_t damage = DamageCalculation(counter_attacker, Ref<AICharacterBase>(this));
    OnCounterAttack(damage, GetTroopAttackType(counter_attacker->GetCharacterType()));
}

void AICharacterTroop::OnCounterAttack(int32_t damage, EnumAttackType) {
    if (IsInvincible)
        return;
    // Wide, so that a negative hit from a broken table cannot wrap.
    m_current_hp = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(m_current_hp) - damage, 0, std::numeric_limits<int32_t>::max()));
    // A unit with no hit points left also loses its attack value; the death state is not entered
    // from here.
    if (m_current_hp < 1)
        m_atk = 0;
    ShowBloodBar();
}

}  // namespace kavo::battle
