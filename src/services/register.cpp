#include "game.h"
#include "platform/engine/class_registry.h"
#include "services/bindings.h"
#include "services/crash/bugly_report_manager.h"

namespace kavo {

void RegisterServices(script::Module& lua) {
    engine::RegisterClass<BuglyReportHelper>("BuglyReportHelper");

    BindAIHelpUtil(lua);
    BindQZCountryCode(lua);
}

}  // namespace kavo
