#include "app/bindings.h"
#include "app/debug/show_fps.h"
#include "app/debug/show_lua_memory.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void RegisterDebugOverlays() {
    engine::RegisterClass<ShowFPS>("ShowFPS");
    engine::RegisterClass<ShowLuaMemory>("ShowLuaMemory");
}

}  // namespace kavo
