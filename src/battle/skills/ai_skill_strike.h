#pragma once

#include <vector>

#include "battle/skills/ai_skill_base.h"
#include "platform/engine/value.h"

namespace kavo::battle {

/// What the cannon and the missile share: five damage coefficients by target kind and the strike round a point.
class AISkillStrike : public AISkillBase {
public:
    void InitStrike(Ref<BattleSceneMgr> mgr, GridPtr grid_location, int32_t range, float duration, float rate,
                    EnumAISkillType type, std::vector<float> coefficients, int32_t value, float scale,
                    int32_t associate_skill_value, float associate_skill_rate);
    /// The damage of one hit on a unit of that kind.
    int32_t CalDamage(EnumAICharacterType type, const AICharacterBase& unit) const;
    /// Shakes the camera and the bushes and hurts the defenders whose footprints the circle round `point` meets.
    void Strike(Vector3 point);

    std::vector<float> m_coefficient;
};

/// The cannon barrage: strikes the target cell after its effect's delay and lasts as long as its effect.
class AISkillCannon : public AISkillStrike {
public:
    void StartEffect() override;
    void DoDamage();
};

/// The guided missile: opens the scripts' aiming screen and strikes wherever it is fired, ending as long after the
/// shot as its effect lasts.
class AISkillMissle : public AISkillStrike {
public:
    void OnDestroy() override;
    void Begin() override;
    void StartEffect() override;
    void OnEndSkill() override;
    void DoDamage(Params param);

private:
    void StopListening();

    Delegate<void(Params)> m_fire_listener;
};

}  // namespace kavo::battle
