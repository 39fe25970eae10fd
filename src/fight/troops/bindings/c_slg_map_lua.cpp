/*
 * Exposes the troop battle in two places: the creature and map classes go to the Lua module, while
 * the inspector is registered with the engine's class registry.
 */
#include "fight/troops/bindings/slg_bindings.h"
#include "fight/troops/c_slg_creature.h"
#include "fight/troops/c_slg_map.h"
#include "fight/troops/fight_slg_inspector.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"

namespace kavo {

void BindTroopBattle(script::Module& lua) {
    // The second template argument names the C++ base, so CCreature and CMap have to be bound
    // before this function runs.
    lua.Class<CSlgCreature, CCreature>("KavoGame.CSlgCreature");
    lua.Class<CSLGMap, CMap>("KavoGame.CSLGMap")
        .Constructor<int32_t, int32_t>()
        .Static("CreateInstance", &CSLGMap::CreateInstance)
        .Static("DestroyInstance", &CSLGMap::DestroyInstance)
        .Method("InitByLua", &CSLGMap::InitByLua)
        .Method("GetSlgCreatureList", &CSLGMap::GetSlgCreatureList)
        .Method("localPosToVector2d", &CSLGMap::localPosToVector2d)
        .Method("LocalPosToVec3", &CSLGMap::LocalPosToVec3)
        .Method("WorldPosToVec2d", &CSLGMap::WorldPosToVec2d)
        .Method("WorldPosToLocalPos", &CSLGMap::WorldPosToLocalPos);
    // The strings are the names callers look up, so renaming a C++ method must leave them
    // unchanged.
    engine::RegisterClass<FightSlgInspector>("FightSlgInspector")
        .Method("PlayRunAnimation", &FightSlgInspector::PlayRunAnimation)
        .Method("MoveTo", &FightSlgInspector::MoveTo)
        .Method("ReleaseSkill", &FightSlgInspector::ReleaseSkill);
}

}  // namespace kavo
