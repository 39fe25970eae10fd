/*
 * Runs the registration of each map area in turn, then adds AnimCurve to both the engine and Lua.
 */
#include "map/register.h"

#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "ui/controls/animations/anim_curve.h"

namespace kavo {

// Declared here without a header, so a definition whose signature differs fails at link time, not
// when compiling.
void RegisterTerritory(script::Module& lua);
void RegisterWorldMap(script::Module& lua);
void BindSceneCamera(script::Module& lua);
void RegisterPlacement(script::Module& lua);
void RegisterCity(script::Module& lua);
void RegisterChapter(script::Module& lua);

void RegisterMap(script::Module& lua) {
    RegisterTerritory(lua);
    RegisterWorldMap(lua);
    BindSceneCamera(lua);
    RegisterPlacement(lua);
    RegisterCity(lua);
    RegisterChapter(lua);
    engine::RegisterClass<AnimCurve>("AnimCurve").Field("curve", &AnimCurve::curve);
    lua.Class<AnimCurve, engine::Component>("AnimCurve").Field("curve", &AnimCurve::curve);
}

}  // namespace kavo
