#pragma once

#include "battle/units/ai_character_base.h"

namespace kavo::engine {
class Animator;
}

namespace kavo::battle {

/// The look of a damaged structure and its destruction, shared by buildings and towers: it burns once below the
/// low-health share, and at its fall leaves a ruin, explodes and shakes the camera and the bushes.
namespace StructureFate {
void ApplyDamagedLook(AICharacterBase& unit, bool& applied);
void Destroy(AICharacterBase& unit, bool is_main_base);
}  // namespace StructureFate

/// A defender's structure that does not shoot: the main base, the warehouse and the others.
class AICharacterBuilding : public AICharacterBase {
public:
    void ApplyKindSetup(const UnitKindSetup& setup) override;
    bool IsMainBase() const override { return m_is_main_base; }
    bool IsWarehouse() const override { return m_building_type == EnumAIBuildingType::Warehouse; }
    void WarehhouseStopDrop() override;
    void Init() override;
    void OnAttacked(int32_t damage, EnumAttackType attack_type, Ref<Node> hit_point, Vector3 local_offset,
                    Ref<AICharacterBase> attacker) override;
    void Die() override { StructureFate::Destroy(*this, m_is_main_base); }
    EnumAIBuildingType BuildingType() const { return m_building_type; }

    bool m_is_main_base = false;
    EnumAIBuildingType m_building_type = EnumAIBuildingType::Warehouse;
    bool m_low_health_changed = false;
    float m_start_delay = 0;
    Ref<engine::Animator> m_animator_ctl;

private:
    Ref<Node> DropEffect() const;
};

/// A wall: it blocks, can be knocked down and leaves no ruin.
class AICharacterWall : public AICharacterBase {
public:
    void Die() override;
};

}  // namespace kavo::battle
