#include "game.h"
#include "platform/engine/class_registry.h"
#include "services/crash/bugly_report_manager.h"

namespace kavo {

void RegisterServices([[maybe_unused]] script::Module& lua) {
    engine::RegisterClass<BuglyReportHelper>("BuglyReportHelper");
}

}  // namespace kavo
