#pragma once

#include <vector>

#include "battle/skills/ai_skill_base.h"

namespace kavo::battle {

/// The signal flare: the attacking troops attack the enemy building nearest the cell, or gather at the cell when
/// none is in reach. The newest flare is the one in force.
class AISkillSignal : public AISkillBase {
public:
    void Init(Ref<BattleSceneMgr> mgr, GridPtr grid_location, int32_t range, float duration, float rate,
              EnumAISkillType type, int32_t value, float scale, int32_t associate_skill_value,
              float associate_skill_rate) override;
    void StartEffect() override;
    void OnEndSkill() override;
    void DoSignal();
    void NotifySignal();
    void NotifySignalSingle(Ref<AICharacterBase> troop);
    void SetValidity(bool validity) { m_validity = validity; }

    Ref<AICharacterBase> m_target;
    bool m_validity = false;
};

/// Raises the attack speed of the attacking troops of some kinds while it lasts, landed later ones included, and
/// heals them at a period. A newer boost of the same class replaces the one in force.
class AISkillAddAtkSpeed : public AISkillBase {
public:
    void Init(Ref<BattleSceneMgr> mgr, GridPtr grid_location, int32_t range, float duration, float rate,
              EnumAISkillType type, int32_t value, float scale, int32_t associate_skill_value,
              float associate_skill_rate) override;
    void StartEffect() override;
    void OnEndSkill() override;
    void AddBuff(Ref<AICharacterBase> troop);
    void Heal();

protected:
    virtual Ref<AISkillAddAtkSpeed>& CurrentSlot() = 0;
    virtual bool Serves(EnumAICharacterType type) const = 0;
    virtual const char* UnitEffect() const = 0;
    Ref<Node> HandEffect(const AICharacterBase& troop) const;
};

class AISkillSoliderAddAtkSpeed : public AISkillAddAtkSpeed {
public:
    static inline Ref<AISkillAddAtkSpeed> Current;

protected:
    Ref<AISkillAddAtkSpeed>& CurrentSlot() override { return Current; }
    bool Serves(EnumAICharacterType type) const override;
    const char* UnitEffect() const override { return "solider_add_atk_speed"; }
};

class AISkillTankAddAtkSpeed : public AISkillAddAtkSpeed {
public:
    static inline Ref<AISkillAddAtkSpeed> Current;

protected:
    Ref<AISkillAddAtkSpeed>& CurrentSlot() override { return Current; }
    bool Serves(EnumAICharacterType type) const override;
    const char* UnitEffect() const override { return "tank_add_atk_speed"; }
};

class AISkillPlaneAddAtkSpeed : public AISkillAddAtkSpeed {
public:
    static inline Ref<AISkillAddAtkSpeed> Current;

protected:
    Ref<AISkillAddAtkSpeed>& CurrentSlot() override { return Current; }
    bool Serves(EnumAICharacterType type) const override { return type == EnumAICharacterType::Plane; }
    const char* UnitEffect() const override { return "plane_add_atk_speed"; }
};

}  // namespace kavo::battle
