/*
 * Runs the registration function of each part of the game in a fixed order, on one shared Lua
 * module.
 */
#include "app/game.h"

namespace kavo {

void RegisterGame(script::Module& lua) {
    RegisterCore(lua);
    RegisterApp(lua);
    RegisterFramework(lua);
    RegisterResources(lua);
    RegisterNet(lua);
    RegisterFacade(lua);
    RegisterControls(lua);
    RegisterMap(lua);
    RegisterBattle(lua);
    RegisterFight(lua);
    RegisterServices(lua);
}

}  // namespace kavo
