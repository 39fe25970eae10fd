#include "app/bindings.h"
#include "core/config/const_propety.h"
#include "app/game_main.h"
#include "net/log/log_manager.h"
#include "net/log/monitor_log_manager.h"
#include "resources/script/lua_manager.h"
#include "core/time/timer_manager.h"
#include "app/game.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/render/font.h"

namespace kavo {

void RegisterApp(script::Module& lua) {
    engine::RegisterClass<ConstPropety>("ConstPropety");
    engine::RegisterClass<GameMain>("GameMain").Field("base_font", &GameMain::m_base_font);
    engine::RegisterClass<LuaManager>("LuaManager");
    engine::RegisterClass<TestLuaClient>("TestLuaClient");
    engine::RegisterClass<LogManager>("LogManager");
    engine::RegisterClass<MonitorLogManager>("MonitorLogManager");
    engine::RegisterClass<TimerManager>("TimerManager");

    RegisterAnimationComponents(lua);
    RegisterAudio(lua);
    RegisterCameras(lua);
    RegisterDebugOverlays();
    RegisterEffects();
    RegisterLighting();
    RegisterPreviewTools();
    RegisterRecords(lua);
    RegisterSurfaceEffects();
    BindConst(lua);
    BindProfileMgr(lua);
    BindQZUtil(lua);
    BindSampleSettings(lua);
    BindTimerManager(lua);
    BindUtilUserData(lua);
}

}  // namespace kavo
