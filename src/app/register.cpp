#include "app/bindings.h"
#include "app/const_propety.h"
#include "app/log/log_manager.h"
#include "app/log/monitor_log_manager.h"
#include "app/time/timer_manager.h"
#include "game.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void RegisterApp(script::Module& lua) {
    engine::RegisterClass<ConstPropety>("ConstPropety");
    engine::RegisterClass<LogManager>("LogManager");
    engine::RegisterClass<MonitorLogManager>("MonitorLogManager");
    engine::RegisterClass<TimerManager>("TimerManager");

    BindConst(lua);
    BindProfileMgr(lua);
    BindQZUtilDevice(lua);
    BindTimerManager(lua);
    BindUtilUserData(lua);
}

}  // namespace kavo
