/*
 * Registers the debug components under the names by which the engine's class registry knows them,
 * with the fields that can be set from outside.
 */
#include "app/bindings.h"
#include "app/debug/debug_info.h"
#include "app/debug/game_info.h"
#include "app/debug/my_test.h"
#include "app/debug/profiler_panel.h"
#include "app/debug/show_fps.h"
#include "app/debug/show_lua_c_func_call.h"
#include "app/debug/show_lua_memory.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void RegisterDebugOverlays() {
    using engine::RegisterClass;
    RegisterClass<ShowFPS>("ShowFPS");
    RegisterClass<ShowLuaMemory>("ShowLuaMemory");
    RegisterClass<ShowLuaCFuncCall>("ShowLuaCFuncCall")
        .Field("scene_name", &ShowLuaCFuncCall::scene_name)
        .Field("show_general", &ShowLuaCFuncCall::show_general);
    // The interval is read at the start and after each measurement, so a new value counts from the
    // next interval.
    RegisterClass<ProfilerPanel>("ProfilerPanel").Field("updateInterval", &ProfilerPanel::updateInterval);
    RegisterClass<DebugInfo>("DebugInfo");
    RegisterClass<GameInfo>("GameInfo");
    // `go` is used as soon as the component starts, so it has to be set before then.
    RegisterClass<MyTest>("MyTest")
        .Field("image", &MyTest::image)
        .Field("go", &MyTest::go)
        .Field("Speed", &MyTest::Speed);
}

}  // namespace kavo
