#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/units/ai_character_base.h"
#include "platform/engine/routine.h"

namespace kavo::engine {
class Animator;
class Collider;
class Rigidbody;
}  // namespace kavo::engine

namespace kavo::battle {

class RTSBackCarCurveComponent;
class RTSTroopShiled;

KAVO_ENUM(EnumMoveMode, Straight = 0, Curve = 1);

/// What every mobile fighting unit shares: its model parts and ragdoll, its shield, its moves along paths (or a
/// straight drive while gathering), its attack cycle of timed shots with delayed hits and the counter-hit that each
/// hit provokes, and its death with the ragdoll push and the tombstone. Each kind adds its own per-frame driver.
class AICharacterTroop : public AICharacterBase {
public:
    static constexpr float QuickMoveSqrDis = (AStarMap::GridUnit * 2.6f) * (AStarMap::GridUnit * 2.6f);
    static constexpr int32_t HeavyAttackInterval = 100;
    static constexpr float AttackEffectReachSqrDis = (AStarMap::GridUnit * 0.5f) * (AStarMap::GridUnit * 0.5f);
    static constexpr int32_t TroopLayer = 11;
    static constexpr int32_t RagdollLayer = 10;

    void ApplyKindSetup(const UnitKindSetup& setup) override;
    int32_t TroopId() const override { return m_troop_id; }
    void StartUpdate() override;
    void ResetClickColliderScale() override;

    void SetAttackTarget(Ref<AICharacterBase> target) override;
    void Init() override;
    void OnAttacked(int32_t damage, EnumAttackType attack_type, Ref<Node> hit_point, Vector3 local_offset,
                    Ref<AICharacterBase> attacker) override;
    void PreIdle() override;
    void PreMove() override;
    void PreAttack() override;
    void PrePatrol() override { AICharacterBase::PrePatrol(); }
    void PreDie(Ref<AICharacterBase> attacker) override;
    void PreForceChangeState() override;
    void MoveToPos() override {}
    void AttackTarget() override;
    void Die() override;
    void PostMove() override;
    void PostAttack() override;
    void PostPatrol() override { StopMove(); }
    void PostAttackerStop() override;
    void OnAccelerateStart() override;
    void ShowBloodBar() override;
    void Move(std::function<void()> end_callback) override;
    void StopMove() override;
    void PathCompleteCallback(const std::vector<Vector3>& path) override;

    virtual Routine AttackEffectFly(Ref<AICharacterBase> target, float fly_speed, std::function<void()> call_back);
    virtual Routine DelayCallFunc(float delay_time, std::function<void()> call_back);
    virtual void BeCounterAttack(Ref<AICharacterBase> counter_attacker);
    virtual void OnCounterAttack(int32_t damage, EnumAttackType attack_type);
    virtual void InitMoveStartAndStopTime();
    virtual void AfterAttackDelay();
    virtual void BeforePatrolDelay();
    virtual void PlayStartAnimation() {}
    virtual void PlayStopAnimation() {}
    virtual void PlayBackCarMoveAnimation() {}
    virtual void StopBackCarAnimation() {}
    virtual void PlayBackCarStartAnimation() {}
    virtual void PlayBackCarContinuedAccelerationAnimation() {}
    virtual void PlayBackCarStopAnimation() {}
    virtual void PlayAttackIdleAnimation();
    virtual void PlayMoveAnimation();
    virtual float GetAttackClipLength();
    virtual void DieMove() {}
    virtual bool JudgeGatherToIdle();
    virtual void PreGather() {}
    virtual void PostGather() {}
    virtual void Gather() {}
    virtual void TinyAdjustPosition(std::function<void()> callback) { callback(); }
    virtual void SetAnimationState(const std::string& state, float normalized_time);

    void AddShield(std::shared_ptr<RTSTroopShiled> shield);
    void RemoveShield(const std::shared_ptr<RTSTroopShiled>& shield);
    void UpdateShieldBar();
    float GetAnimatorClipLength(std::string_view clip_name) const;
    void SetPhysicsEnable(bool enable);
    void InitPhysics();
    static EnumAttackType GetTroopAttackType(EnumAICharacterType kind);
    void CheckAttackRotate();
    void RemoveBackCar();
    void EndBackCar();
    void EndBackCarAndRepath();
    bool IsPathValid(const std::vector<Vector3>& points) const;
    /// The gathering drive to the meeting point, stopping `distance` short of it.
    void GatherTo(float distance);
    /// A random wait within the tuning file's limits.
    float RandomTime() const;
    /// The muzzle or hit effect shown at a node for two seconds; a pending hide is called off first.
    void ShowTimedEffect(Ref<Node> effect, Ref<Node> parent, int32_t& hide_index);
    /// The shot's landing on its target after the delay, from the sound to the counter-hit.
    void LandHit(Ref<AICharacterBase> target, Ref<Node> hit_point, Vector3 local_offset);
    /// The sounds of a shot that has landed: the hit, and a voice line when it brought a building down.
    void SoundShotLanded(const AICharacterBase& target, bool target_was_standing) const;
    void PlayTombAnimation(Vector3 position);

    Vector3 MeetingPoint{0};
    bool AttackIgnoreWall = false;
    float m_start_time = 0;
    float m_stop_time = 0;
    float m_back_car_start_animation_time = 0;
    float m_backcar_stop_time = 0;
    Ref<engine::Animator> m_animator_ctl;
    Ref<Node> m_die_model;
    Ref<Node> m_normal_model;
    int32_t m_troop_id = 0;
    bool m_can_attack = false;
    EnumMoveMode m_cur_move_mode = EnumMoveMode::Curve;
    bool m_bullet_need_curve = false;
    bool m_need_back_car = false;
    Ref<RTSBackCarCurveComponent> m_backcar_curve_comp;
    float m_attack_clip_length = 0;
    Ref<Node> m_attack_effect;
    Ref<Node> m_attack_hit_effect;
    bool m_is_run_anim = true;
    std::shared_ptr<RTSTroopShiled> m_cur_shield;
    Ref<Node> m_shield_effect;
    int32_t m_hide_attack_effect_co_index = -1;
    int32_t m_hide_attack_hit_effect_co_index = -1;
    std::vector<Ref<engine::Rigidbody>> m_physical_rigs;
    std::vector<Ref<engine::Collider>> m_physical_colliders;
    Ref<engine::Collider> m_click_collider;
    Ref<engine::Rigidbody> m_pelvis_rig;
    Ref<engine::Rigidbody> m_whole_rig;
    Vector3 m_click_collider_init_scale{1};
    Ref<AICharacterBase> m_killed_by_ai;

protected:
    /// The per-frame state driver that infantry, rocket troops and planes share; tanks ask Move's judges the other
    /// way round.
    void RunStateDriver(bool idle_judged_first_for_move = false, bool patrol_posts = true);
    /// The ragdoll push's scale by kind.
    virtual float DeathPushScale() const { return 1.0f; }
    void PlayState(const std::string& state, std::optional<float> normalized_time = std::nullopt);
    void SetBloodBarShield(float fraction);
};

}  // namespace kavo::battle
