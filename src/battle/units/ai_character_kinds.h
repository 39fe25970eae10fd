#pragma once

#include <string>

#include "battle/units/ai_character_troop.h"

namespace kavo::engine {
class Renderer;
}

namespace kavo::battle {

/// Infantry: runs far from its goal and walks near it, fires "attack1" with a heavy "attack2" every hundredth shot.
class AICharacterSolider : public AICharacterTroop {
public:
    void Init() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void PlayMoveAnimation() override;
    void PlayAttackAnimation() override;
    void PlayAttackIdleAnimation() override;
    void PreWin() override;
    void PreStop() override;
    void PostMove() override;
    bool CanPlayRunAnim() const;

    std::string m_attack_state;
};

/// Rocket troops: gather at their meeting point after landing, shoot standing, squatting or lying down, and slide
/// back as they fall.
class AICharacterRocket : public AICharacterTroop {
public:
    void Init() override;
    void OnUpdate() override;
    void PreAttack() override;
    void PlayAttackAnimation() override;
    void PlayAttackIdleAnimation() override;
    void PlayMoveAnimation() override;
    void PostMove() override;
    void PreDie(Ref<AICharacterBase> attacker) override;
    void PreWin() override;
    void PreStop() override;
    void PreGather() override;
    void PostGather() override { StopMove(); }

    std::string m_attack_state;
};

/// Planes: start and stop animations round each flight, a darker look once badly hit, an explosion at death.
class AICharacterPlane : public AICharacterTroop {
public:
    void Init() override;
    void OnUpdate() override;
    void InitMoveStartAndStopTime() override;
    void PlayStartAnimation() override;
    void PlayMoveAnimation() override { PlayPlaneMoveAnimation(); }
    virtual void PlayPlaneMoveAnimation();
    void PlayStopAnimation() override;
    void PlayAttackIdleAnimation() override {}
    void OnAttacked(int32_t damage, EnumAttackType attack_type, Ref<Node> hit_point, Vector3 local_offset,
                    Ref<AICharacterBase> attacker) override;
    void Die() override;
    void PreWin() override;
    void PreStop() override;

    Ref<engine::Renderer> m_die_body;
    bool m_low_health_changed = false;
    Ref<Node> m_load_bomb_point;
};

}  // namespace kavo::battle
