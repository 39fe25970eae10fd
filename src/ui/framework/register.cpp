#include "ui/framework/register.h"
#include "ui/framework/bindings.h"
#include "ui/framework/plugins/game_plugin.h"

namespace kavo {

void RegisterFramework(script::Module& lua) {
    GamePlugin::DefineClasses();
    RegisterWindows(lua);
    RegisterAccountLoginWindow();
    RegisterPrivacyWindow();
    BTGuide::RegisterTutorial(lua);
}

}  // namespace kavo
