#pragma once

#include <memory>
#include <vector>

#include "battle/skills/ai_skill_base.h"
#include "battle/skills/rts_troop_shiled.h"

namespace kavo::battle {

class AICharacterTroop;
class AICharacterTower;

/// Heals the attacking troops that stood in its circle when it was cast, at its rate.
class AISkillHeal : public AISkillBase {
public:
    void StartEffect() override;
    void TakeEffect() override;

    std::vector<Ref<AICharacterBase>> m_heal_troop_list;
};

/// Gives the attacking troops in its circle a shield each, taken off at the end unless a newer one replaced it.
class AISkillShield : public AISkillBase {
public:
    void Init(Ref<BattleSceneMgr> mgr, GridPtr grid_location, int32_t range, float duration, float rate,
              EnumAISkillType type, int32_t value, float scale, int32_t associate_skill_value,
              float associate_skill_rate) override;
    void StartEffect() override;
    void OnEndSkill() override;

    int32_t m_cur_value = 0;
    std::vector<Ref<AICharacterTroop>> m_troop_list;
    std::vector<RTSTroopShiledPtr> m_shield_list;
};

/// Silences the defending towers in its circle until it ends.
class AISkillPalsy : public AISkillBase {
public:
    void Init(Ref<BattleSceneMgr> mgr, GridPtr grid_location, int32_t range, float duration, float rate,
              EnumAISkillType type, int32_t value, float scale, int32_t associate_skill_value,
              float associate_skill_rate) override;
    void StartEffect() override;
    void OnEndSkill() override;

    std::vector<Ref<AICharacterTower>> m_in_skill_tower;
};

/// An invincible decoy that the defending troops and towers near it must attack while it lasts.
class AISkillTaunt : public AISkillBase {
public:
    static constexpr float TauntInterval = 0.1f;

    void StartEffect() override;
    void OnEndSkill() override;
    void TauntEnemyInRange();
    void Taunt(Ref<AICharacterBase> enemey);
    void CancelTaunt();
    void CancelTaunt(Ref<AICharacterBase> enemey);

    std::vector<Ref<AICharacterBase>> m_taunted_ai_set;
    Ref<AICharacterBase> m_taunt_ai;
};

}  // namespace kavo::battle
