#pragma once

#include "battle/units/ai_character_troop.h"

namespace kavo::engine {
class Renderer;
}

namespace kavo::battle {

class AICharacterTankKanone;

/// A tank or an armoured vehicle: the body moves and holds the hit points and the target, while its turret turns
/// and fires on its own. Armoured vehicles back out before driving off when their path starts behind them.
class AICharacterTank : public AICharacterTroop {
public:
    static constexpr float GatherDistance = 20;

    int32_t AttackSpeedBuff() const override { return m_attack_speed_buff; }
    void SetAttackSpeedBuff(int32_t buff) override;
    /// The turret aims at what the body targets, and turns back to the body's heading when it has none.
    void SetAttackTarget(Ref<AICharacterBase> target) override;
    void SetCurState(EnumAICharacterState state) override;
    void Init() override;
    void OnUpdate() override;
    void OnAttacked(int32_t damage, EnumAttackType attack_type, Ref<Node> hit_point, Vector3 local_offset,
                    Ref<AICharacterBase> attacker) override;
    void OnPaused() override;
    void OnResume() override;
    bool JudgeMoveToIdle() override;
    bool JudgeMoveToAttack() override;
    bool JudgeAttackToIdle() override;
    void PreIdle() override;
    void PreMove() override;
    void PreAttack() override;
    void PreWin() override;
    void PreStop() override;
    void AttackTarget() override {}
    void Die() override;
    void PostMove() override;
    void PostAttack() override;
    bool IsEnterAttackLargeInterval() const override;
    void InitMoveStartAndStopTime() override;
    void PlayStartAnimation() override;
    void PlayStopAnimation() override;
    void PlayMoveAnimation() override;
    void PlayBackCarStartAnimation() override;
    void PlayBackCarMoveAnimation() override;
    void PlayBackCarStopAnimation() override;
    void StopBackCarAnimation() override;
    void PreGather() override;
    void PostGather() override { StopMove(); }
    void CancelKanoneStayRotation();

    Ref<AICharacterTankKanone> m_kanone;
    Ref<engine::Renderer> m_lvdai;
    Ref<engine::Renderer> m_die_wheel;
    Ref<engine::Renderer> m_die_tou;
    bool m_low_health_changed = false;

private:
    void SetTrackSpeed(float speed);
    /// Plays a state on the turret unless it is firing.
    void PlayHead(const std::string& state);
};

/// The turret on a tank: it holds its heading for a moment when the tank drives off, turns to the target's nearest
/// hit point and fires through the troops' attack cycle. It has no hit points of its own, so what hits it back lands
/// on the tank.
class AICharacterTankKanone : public AICharacterTroop {
public:
    static constexpr float RotateEndPrecison = 0.1f;

    void SetAttackTarget(Ref<AICharacterBase> target) override { m_attack_target = target; }
    void SetCurState(EnumAICharacterState state) override;
    void OnUpdate() override;
    void OnLateUpdate() override {}
    void PreIdle() override;
    void PostIdle() override {}
    void AttackTarget() override;
    void Rotate(Vector3 target_position) override;
    void PlayAttackAnimation() override { PlayState("Attack_head"); }
    void PlayAttackIdleAnimation() override { PlayState("Idle_head"); }
    void BeCounterAttack(Ref<AICharacterBase> counter_attacker) override;

    using AICharacterTroop::Init;
    void Init(float interval, int32_t continue_times, float continue_interval, float fly_time, int32_t atk,
              EnumDamageType damage_type, bool need_curve, EnumAICharacterType type);
    void KanoneIdle();
    void Rotate(Quaternion target_rotation);
    void UpdateWaitAttackingTargetHittedPoint();
    bool IsLookingAtTargetHittedPoint() const;
    void StayRotation();
    void CancelStayRotation();
    void SetTankBody(Ref<AICharacterTank> tank) { m_tank = tank; }
    void SetBattleMgr(Ref<BattleSceneMgr> mgr) { m_battle_scene_mgr = mgr; }
    void SetGunMuzzle(std::vector<Ref<Node>> muzzles) { m_gun_muzzle = std::move(muzzles); }
    /// Plays a state on the turret's own animator.
    void PlayHeadState(const std::string& state) { PlayState(state); }

    Ref<AICharacterTank> m_tank;
    float m_attack_clip_time = 0;
    bool m_is_stay_rotation = false;
    Quaternion m_stay_rotation{1, 0, 0, 0};
};

}  // namespace kavo::battle
