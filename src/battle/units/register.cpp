/*
 * Enters the battle's unit classes into the engine's class registry under their names, together
 * with the class each derives from. `RegisterBattleUnits` does it in one pass, with each base
 * entered before the classes that name it.
 */
#include "battle/bindings.h"
#include "battle/units/ai_character_building.h"
#include "battle/units/ai_character_field.h"
#include "battle/units/ai_character_kinds.h"
#include "battle/units/ai_character_rider.h"
#include "battle/units/ai_character_tank.h"
#include "battle/units/ai_character_tower.h"
#include "platform/engine/class_registry.h"

namespace kavo::battle {

// A new unit class needs a line here, placed below that of its base, with the base as second
// template argument and the name spelled like the type.
void RegisterBattleUnits() {
    engine::RegisterClass<AICharacterBase>("AICharacterBase");
    engine::RegisterClass<AICharacterTroop, AICharacterBase>("AICharacterTroop");
    engine::RegisterClass<AICharacterSolider, AICharacterTroop>("AICharacterSolider");
    engine::RegisterClass<AICharacterRocket, AICharacterTroop>("AICharacterRocket");
    engine::RegisterClass<AICharacterPlane, AICharacterTroop>("AICharacterPlane");
    engine::RegisterClass<AICharacterRider, AICharacterTroop>("AICharacterRider");
    engine::RegisterClass<AICharacterTank, AICharacterTroop>("AICharacterTank");
    // Its registered base is `AICharacterTroop`, not `AICharacterTank`, despite the name.
    engine::RegisterClass<AICharacterTankKanone, AICharacterTroop>("AICharacterTankKanone");
    engine::RegisterClass<AICharacterTower, AICharacterBase>("AICharacterTower");
    engine::RegisterClass<AICharacterBuilding, AICharacterBase>("AICharacterBuilding");
    engine::RegisterClass<AICharacterWall, AICharacterBase>("AICharacterWall");
    engine::RegisterClass<AICharacterBush, AICharacterBase>("AICharacterBush");
    engine::RegisterClass<AICharacterLandMine, AICharacterBase>("AICharacterLandMine");
    engine::RegisterClass<AICharacterOilDrum, AICharacterBase>("AICharacterOilDrum");
}

}  // namespace kavo::battle
