#include "game.h"
#include "ui/framework/plugins/game_plugin.h"

namespace kavo {

void BindManager(script::Module& lua);
namespace BTGuide {
void RegisterTutorial(script::Module& lua);
}

void RegisterFramework(script::Module& lua) {
    BindManager(lua);
    GamePlugin::DefineClasses();
    BTGuide::RegisterTutorial(lua);
}

}  // namespace kavo
