/*
 * Makes three component classes known to the engine by name, then passes the script module to four
 * binding functions, among them BindTimerManager, which opens the timers to scripts.
 */
#include "core/register.h"

#include "core/bindings.h"
#include "core/config/const_propety.h"
#include "core/crash/bugly_report_manager.h"
#include "core/time/timer_manager.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void RegisterCore(script::Module& lua) {
    engine::RegisterClass<ConstPropety>("ConstPropety");
    engine::RegisterClass<TimerManager>("TimerManager");
    engine::RegisterClass<BuglyReportHelper>("BuglyReportHelper");
    BindConst(lua);
    BindQZCountryCode(lua);
    BindTimerManager(lua);
    BindUtilUserData(lua);
}

}  // namespace kavo
