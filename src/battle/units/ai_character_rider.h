#pragma once

#include "battle/units/ai_character_troop.h"

namespace kavo::battle {

/// Cavalry: charges its target along a path that follows it, starts the blow early enough to land as it arrives,
/// strikes once and rides on 30 cells before it chooses again.
class AICharacterRider : public AICharacterTroop {
public:
    static constexpr int32_t RunOutCells = 30;
    static constexpr int32_t RunOutSpread = 30;
    static constexpr float DeathPush = 1.8f;

    void Init() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    bool JudgeMoveToIdle() override;
    bool JudgeMoveToAttack() override;
    void PreMove() override;
    void PostMove() override;
    void PreDie(Ref<AICharacterBase> attacker) override;
    void PreAttack() override;
    void PostAttack() override;
    void AttackTarget() override;
    void PlayAttackAnimation() override { PlayState("attack1"); }
    void RiderTargetReachedCallback();

    float m_post_attack_move_speed = 0;
    bool m_can_attack = false;
    bool m_is_go_attack = true;

protected:
    float DeathPushScale() const override { return DeathPush; }
};

}  // namespace kavo::battle
