#include "battle/bindings.h"
#include "battle/units/ai_character_kinds.h"
#include "battle/units/ai_character_rider.h"
#include "platform/engine/class_registry.h"

namespace kavo::battle {

void RegisterBattleUnits() {
    engine::RegisterClass<AICharacterBase>("AICharacterBase");
    engine::RegisterClass<AICharacterTroop, AICharacterBase>("AICharacterTroop");
    engine::RegisterClass<AICharacterSolider, AICharacterTroop>("AICharacterSolider");
    engine::RegisterClass<AICharacterRocket, AICharacterTroop>("AICharacterRocket");
    engine::RegisterClass<AICharacterPlane, AICharacterTroop>("AICharacterPlane");
    engine::RegisterClass<AICharacterRider, AICharacterTroop>("AICharacterRider");
}

}  // namespace kavo::battle
