/*
 * Turns a skill kind into the matching component on the cast node and starts it. AddSkillComponent
 * picks the class and decides which of the parameters that class receives; Start then finds the
 * cell under the node, adds the component, initialises it and calls Begin. The node must already
 * stand at the cast point, since the cell is taken from its position. A failure while starting
 * removes the component again and reaches the caller as the same exception.
 */
#include "battle/controller/battle_scene_mgr.h"
#include "battle/skills/ai_skill_signal.h"
#include "battle/skills/ai_skill_strike.h"
#include "battle/skills/ai_skill_support.h"
#include "platform/engine/node.h"

namespace kavo::battle {
namespace {

template <class Skill>
void Start(Ref<BattleSceneMgr> mgr, Ref<Node> node, EnumAISkillType kind, const SkillParams& p, int32_t value,
           float scale, int32_t associate_value, float associate_rate) {
    // Without a map the cell is null, and LocationPosition then answers with the node's own
    // position.
    const GridPtr cell = mgr->NavigateMap() ? mgr->NavigateMap()->GetGridByPosition(node->Position()) : nullptr;
    const Ref<Skill> skill = node->AddComponent<Skill>();
    // A skill that cannot start does not stay on its node, half set up.
    try {
        // Strike skills go through InitStrike because they also need the damage coefficients,
        // which the common Init has no parameter for. The choice is made at compile time, so a new
        // class derived from AISkillStrike takes this path by itself.
        if constexpr (std::is_base_of_v<AISkillStrike, Skill>)
            skill->InitStrike(mgr, cell, p.range, p.duration, p.rate, kind, p.coefficients, value, scale,
                              associate_value, associate_rate);
        else
            skill->Init(mgr, cell, p.range, p.duration, p.rate, kind, value, scale, associate_value, associate_rate);
        skill->Begin();
    } catch (const std::exception&) {
        // Only the component is removed; the node stays and is left to the caller, who gets the
        // exception rethrown.
        DestroyNow(skill);
        throw;
    }
}

}  // namespace

// Only the cannon and the three boosts are given the scale from the parameters, and only the
// boosts the associated value and rate; the rest get 1, 0 and 0. A kind without a case leaves the
// node untouched.
void AddSkillComponent(Ref<BattleSceneMgr> mgr, Ref<Node> node, EnumAISkillType kind, const SkillParams& p) {
    switch (kind) {
        case EnumAISkillType::Cannon:
            return Start<AISkillCannon>(mgr, node, kind, p, p.value, p.scale, 0, 0);
        case EnumAISkillType::Palsy:
            return Start<AISkillPalsy>(mgr, node, kind, p, p.value, 1, 0, 0);
        case EnumAISkillType::Heal:
            return Start<AISkillHeal>(mgr, node, kind, p, p.value, 1, 0, 0);
        case EnumAISkillType::Shield:
            return Start<AISkillShield>(mgr, node, kind, p, p.value, 1, 0, 0);
        case EnumAISkillType::Missle:
            return Start<AISkillMissle>(mgr, node, kind, p, p.value, 1, 0, 0);
        case EnumAISkillType::Signal:
            return Start<AISkillSignal>(mgr, node, kind, p, p.value, 1, 0, 0);
        case EnumAISkillType::TauntEnemy:
            return Start<AISkillTaunt>(mgr, node, kind, p, p.value, 1, 0, 0);
        case EnumAISkillType::SoliderAddAtkSpeed:
            return Start<AISkillSoliderAddAtkSpeed>(mgr, node, kind, p, p.value, p.scale, p.associate_skill_value,
                                                    p.associate_skill_rate);
        case EnumAISkillType::TankAddAtkSpeed:
            return Start<AISkillTankAddAtkSpeed>(mgr, node, kind, p, p.value, p.scale, p.associate_skill_value,
                                                 p.associate_skill_rate);
        case EnumAISkillType::PlaneAddAtkSpeed:
            return Start<AISkillPlaneAddAtkSpeed>(mgr, node, kind, p, p.value, p.scale, p.associate_skill_value,
                                                  p.associate_skill_rate);
        default:
            return;
    }
}

}  // namespace kavo::battle
