#include "app/bindings.h"
#include "app/manager.h"
#include "platform/script/module.h"
#include "platform/script/state.h"

namespace kavo {

void BindManager(script::Module& lua) {
    lua.Class<Manager, engine::Component>("Manager")
        .Static("Init", &Manager::Init)
        .Static("UnInit", &Manager::UnInit)
        .Static("ManagerInit", &Manager::ManagerInit)
        .Static("ManagerUnInit", &Manager::ManagerUnInit)
        .Static("RegistPlugin", &Manager::RegistPlugin)
        .Static("PluginRegister", &Manager::PluginRegister)
        .Static("GetManagerObj", &Manager::GetManagerObj)
        // As its table of globals: a script that held the state itself would keep it open across a restart.
        .StaticProperty("GameLua", [] { return Manager::GameLua() ? Manager::GameLua()->GetGlobal("_G") : Value(); })
        .Static("ResetLua", [] {});
}

}  // namespace kavo
