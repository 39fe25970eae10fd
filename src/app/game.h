#pragma once

#include "platform/engine/fwd.h"

/// Each folder of the game registers its components and script bindings in one function, in its register.cpp.
namespace kavo {

void RegisterApp(script::Module& lua);
void RegisterFramework(script::Module& lua);
void RegisterResources(script::Module& lua);
void RegisterNet(script::Module& lua);
void RegisterFacade(script::Module& lua);
void RegisterControls(script::Module& lua);
void RegisterMap(script::Module& lua);
void RegisterBattle(script::Module& lua);
void RegisterFight(script::Module& lua);
void RegisterServices(script::Module& lua);

/// All of the above. `RegisterPlatform` must have run before it.
void RegisterGame(script::Module& lua);

}  // namespace kavo
