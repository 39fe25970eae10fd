#include "app/game.h"
#include "ui/framework/bindings.h"
#include "ui/framework/plugins/game_plugin.h"

namespace kavo {

void RegisterFramework(script::Module& lua) {
    BindManager(lua);
    GamePlugin::DefineClasses();
    RegisterWindows(lua);
    RegisterLoadingWindow();
    RegisterErrorWindow();
    RegisterAccountLoginWindow();
    RegisterPrivacyWindow();
    RegisterDeveloperMenu();
    BTGuide::RegisterTutorial(lua);
}

}  // namespace kavo
