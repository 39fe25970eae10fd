#pragma once

#include <memory>

#include "base/ordered_map.h"
#include "battle/data/battle_util.h"
#include "battle/units/ai_character_base.h"

namespace kavo::engine {
class Animator;
class Renderer;
struct Curve;
}  // namespace kavo::engine

namespace kavo::battle {

/// A bush or a tree: a bush bumps while a tank stands in it, and both sway away from nearby explosions.
class AICharacterBush : public AICharacterBase {
public:
    static inline const std::string AnimationBump = "xxx";
    static constexpr int32_t SearchFrameInterval = 5;

    void ApplyKindSetup(const UnitKindSetup& setup) override;
    void ExplodeShake(Vector3 location, float duration) override;
    void Init() override;
    void OnUpdate() override;
    void SetType(EnumAIBuildingType type) { m_type = type; }
    void SetCurve(std::shared_ptr<engine::Curve> vector, std::shared_ptr<engine::Curve> uspeed);
    void SearchTarget() override;
    bool JudgeIdleToAttack() override;
    void PreAttack() override;
    void AttackTarget() override {}
    bool JudgeAttackToIdle() override;
    void PostIdle() override { m_attack_target = {}; }

    float m_attack_begin_time = 0;
    Ref<engine::Animator> m_animator_ctl;
    float m_bump_animation_time = 1;
    EnumAIBuildingType m_type = EnumAIBuildingType::Bush1;
    EnumTreeExplodeShakeDirection m_dir = EnumTreeExplodeShakeDirection::Up;
    Ref<engine::Renderer> m_tree_renderer;
    bool m_in_shake = false;
    float m_shake_time = 0;
    std::shared_ptr<engine::Curve> m_shake_vector;
    std::shared_ptr<engine::Curve> m_shake_uspeed;
    float m_shake_start_time = 0;
    float m_tree_shake_curve_y_ratio = 0;

private:
    void ShakeStep();
};

/// A land mine: it blows up under the nearest landed ground troop, hurting the landed troops round it.
class AICharacterLandMine : public AICharacterBase {
public:
    void Init() override;
    void OnUpdate() override;
    Ref<AICharacterBase> FindTarget() override;
    void SearchTarget() override;
    void AttackTarget() override;
    void Die() override;
    void DieMove();

    OrderedMap<int32_t, bool> m_search_target_exclude_type_dict;
};

/// An oil drum: it bursts when a tank comes near, swapping its model and opening its cells.
class AICharacterOilDrum : public AICharacterBase {
public:
    static inline const std::string BurstModel = "UI/Scene/RTSBattle/building/rts_building_18_1";

    void OnUpdate() override;
    void SearchTarget() override;
    void PreAttack() override;
    void PreDie(Ref<AICharacterBase> attacker) override;
};

}  // namespace kavo::battle
