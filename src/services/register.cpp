#include "game.h"
#include "platform/engine/class_registry.h"
#include "services/bindings.h"
#include "services/crash/bugly_report_manager.h"
#include "services/iap/pay_helper.h"

namespace kavo {

void RegisterServices(script::Module& lua) {
    engine::RegisterClass<BuglyReportHelper>("BuglyReportHelper");
    engine::RegisterClass<IIapHelper>("IIapHelper");
    engine::RegisterClass<PayHelper, IIapHelper>("PayHelper");

    BindAIHelpUtil(lua);
    BindIap(lua);
    BindQZCountryCode(lua);
}

}  // namespace kavo
