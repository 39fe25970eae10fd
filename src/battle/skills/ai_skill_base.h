#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/movement/astar_map.h"
#include "battle/units/ai_enums.h"
#include "platform/engine/component.h"

namespace kavo::battle {

class AICharacterBase;
class BattleSceneMgr;
class RTSEffectInfo;

/// What a cast hands its skill, from the skill record or the simulator's own values.
struct SkillParams {
    int32_t range = 0;
    float duration = 0;
    float rate = 0;
    int32_t value = 0;
    std::vector<float> coefficients;
    float scale = 1;
    int32_t associate_skill_value = 0;
    float associate_skill_rate = 0;
};

/// A battle skill bought with command points, on its own node at the point where it was cast: it shows its effect,
/// repeats its action at its rate and removes its node when its time is up.
class AISkillBase : public engine::Component {
public:
    static bool IsSkillReleaseNeedClickGround(EnumAISkillType type);

    virtual void Init(Ref<BattleSceneMgr> mgr, GridPtr grid_location, int32_t range, float duration, float rate,
                      EnumAISkillType type, int32_t value, float scale, int32_t associate_skill_value,
                      float associate_skill_rate);
    virtual void UnInit();
    virtual void Begin();
    virtual void StartEffect();
    virtual void TakeEffect() {}
    virtual void OnEndSkill();
    void EndSkill();

    GridPtr GetLocation() const { return m_grid_location; }
    int32_t GetRange() const { return m_range; }
    EnumAISkillType GetSkillType() const { return m_type; }
    bool InSkillScope(const AICharacterBase& unit) const;
    /// Within the circle round the target cell, its edge left out.
    bool InCircle(const AICharacterBase& unit) const;
    Vector3 LocationPosition() const;

    Ref<BattleSceneMgr> m_battle_mgr;
    GridPtr m_grid_location;
    EnumAISkillType m_type = EnumAISkillType::Cannon;
    int32_t m_range = 0;
    float m_duration = 0;
    float m_rate = 0;
    int32_t m_value = 0;
    std::string m_effect_name;
    Ref<Node> m_effect;
    float m_scale = 1;
    int32_t m_associate_skill_value = 0;
    float m_associate_skill_rate = 0;

protected:
    /// The skill's effect in the effect records, or nothing when they do not know it.
    const RTSEffectInfo* EffectInfo() const;
    /// Loads `m_effect_name` under a parent and keeps it as `m_effect`.
    void LoadEffect(Ref<Node> parent);
    /// Hands `m_effect` back to the effect manager.
    void ReleaseEffect();
    /// Shows a self-removing effect under a node.
    static void ShowEffect(const std::string& name, Ref<Node> parent);
};

/// Puts the skill of that kind on the node with its parameters and starts it; other kinds get nothing.
void AddSkillComponent(Ref<BattleSceneMgr> mgr, Ref<Node> node, EnumAISkillType kind, const SkillParams& params);
/// The parameters of a cast: from the skill record, or the built-in values of the simulator.
SkillParams SkillParamsFor(const BattleSceneMgr& mgr, EnumAISkillType kind, int32_t skill_id);

}  // namespace kavo::battle
