/*
 * Makes the battle skill classes known to the engine's class registry, each under a string equal
 * to its C++ class name. AISkillBase goes in first with no parent, and the later calls give it as
 * their second template argument. A new skill class in this family needs its own call here to be
 * registered too.
 */
#include "battle/bindings.h"
#include "battle/skills/ai_skill_signal.h"
#include "battle/skills/ai_skill_strike.h"
#include "battle/skills/ai_skill_support.h"
#include "platform/engine/class_registry.h"

namespace kavo::battle {

void RegisterBattleSkills() {
    engine::RegisterClass<AISkillBase>("AISkillBase");
    engine::RegisterClass<AISkillCannon, AISkillBase>("AISkillCannon");
    engine::RegisterClass<AISkillMissle, AISkillBase>("AISkillMissle");
    engine::RegisterClass<AISkillHeal, AISkillBase>("AISkillHeal");
    engine::RegisterClass<AISkillShield, AISkillBase>("AISkillShield");
    engine::RegisterClass<AISkillPalsy, AISkillBase>("AISkillPalsy");
    engine::RegisterClass<AISkillTaunt, AISkillBase>("AISkillTaunt");
    engine::RegisterClass<AISkillSignal, AISkillBase>("AISkillSignal");
    engine::RegisterClass<AISkillSoliderAddAtkSpeed, AISkillBase>("AISkillSoliderAddAtkSpeed");
    engine::RegisterClass<AISkillTankAddAtkSpeed, AISkillBase>("AISkillTankAddAtkSpeed");
    engine::RegisterClass<AISkillPlaneAddAtkSpeed, AISkillBase>("AISkillPlaneAddAtkSpeed");
}

}  // namespace kavo::battle
