/*
 * Declares the tower's side of the unit state machine: overrides for entering, running and leaving
 * attack and stop, with private steps that take a shot from aiming through launch to landing.
 * Stun, gun nodes, rotation target and tower type are plain public fields, so code outside the
 * class can change them between two steps. The inline accessors read or write those fields
 * directly and trigger nothing else.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/units/ai_character_base.h"
#include "platform/tween/tween.h"

namespace kavo::engine {
class Animator;
}

namespace kavo::battle {

/// A defence tower: it sweeps its gun while the player scouts, turns to the nearest landed troop, aims and fires
/// bursts of projectiles while the target stays in range, falls silent while stunned, and explodes like a building.
class AICharacterTower : public AICharacterBase {
public:
    static constexpr float AimedAngle = 1;

    void ApplyKindSetup(const UnitKindSetup& setup) override;
    void GeneralTower3Open(float speed) override;
    void GeneralTower3Close(float speed) override;
    void Init() override;
    void InitGunMuzzle() override;
    void OnUpdate() override;
    void OnAttacked(int32_t damage, EnumAttackType attack_type, Ref<Node> hit_point, Vector3 local_offset,
                    Ref<AICharacterBase> attacker) override;
    void PreAttack() override;
    void PreStop() override { PlayAttackIdleAnimation(); }
    void PreForceChangeState() override;
    void AttackTarget() override;
    void Die() override;
    void PostAttack() override;
    void PlayAttackAnimation() override;
    void PlayAttackIdleAnimation();

    void AddInPalsy();
    void ReduceInPalsy();
    // Stun is a count, not a flag, so overlapping stuns can be held together: a count of 2 lowered
    // to 1 still reads as stunned, and zero or below reads as free.
    bool IsInPalsy() const { return m_in_palsy > 0; }
    // Stores the value only; no model, gun or range is set up again by this call.
    void SetTowerType(EnumAIBuildingType type) { m_tower_type = type; }
    EnumAIBuildingType GetTowerType() const { return m_tower_type; }
    bool BulletNeedCurve() const { return m_bullet_need_curve; }
    Ref<Node> FindNearestGunMuzzle(Ref<Node> target) const;
    float GetAnimatorClipLength(std::string_view clip_name) const;
    bool IsGeneralTower() const;

    int32_t m_in_palsy = 0;
    // This default holds until SetTowerType or a direct write replaces it.
    EnumAIBuildingType m_tower_type = EnumAIBuildingType::SoliderTower;
    bool m_gun_base_can_rotate = false;
    Ref<Node> m_gun_base;
    bool m_gun_can_rotate = false;
    Ref<Node> m_gun;
    std::vector<Ref<Node>> m_gun_muzzle_sky;
    bool m_low_health_changed = false;
    bool m_can_attack = false;
    Ref<engine::Animator> m_animator_ctl;
    Ref<Node> m_palsy_effect;
    int32_t m_tower_rotate_search_range = 0;
    Ref<AICharacterBase> m_tower_rotate_search_target;
    tween::Tween m_last_rotate;
    float m_detect_next_time = 0;
    bool m_general_tower3_open = false;
    bool m_bullet_need_curve = false;

private:
    void TowerIdleRotate();
    void DetectStep();
    tween::Tween RotateGunbase(Ref<Node> target);
    void RotateGun(Ref<AICharacterBase> target);
    void FinishAiming();
    void FaceAimPoint();
    void Fire(Ref<Node> muzzle, int32_t index, const std::string& key, EnumAttackType shot);
    void Launch(Ref<Node> bullet, Ref<Node> muzzle, int32_t index, EnumAttackType shot);
    /// Stretches a laser from the tower to the landing point.
    static void UpdateLaserBullet(Ref<Node> bullet, Ref<Node> aim, Vector3 offset, const std::vector<Ref<Node>>& beams);
    // Everything about the shot comes in as arguments, so the landing does not depend on which
    // target the tower holds by then.
    void BulletFlyFinish(Ref<Node> aim, Ref<AICharacterBase> target, int32_t index, EnumAttackType shot,
                         Ref<Node> bullet, Vector3 offset, Vector3 landing);
};

}  // namespace kavo::battle
