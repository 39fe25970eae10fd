#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/script/function.h"

namespace kavo {

/// What the registry knows of a native plugin's class "<Name>Ctl".
struct PluginClass {
    /// Runs at each registration; this is where a feature hooks itself onto the bus.
    Action m_init;
    /// A system plugin's actions.
    TextMap<Delegate<Value(Params)>> m_methods;
};

/// One registration of a named feature that the message bus can route to.
class Plugin {
public:
    KAVO_MEMBER_ENUM(EnumPluginType, UI, SYSTEM, LUA, SCENE);
    /// The kind of a system plugin whose class does not exist, and "every kind" when unregistering.
    static constexpr auto kNoType = static_cast<EnumPluginType>(-1);

    Plugin(std::string plugin_name, EnumPluginType type);

    const std::string& GetPluginName() const { return m_plugin_name; }
    EnumPluginType GetPluginType() const { return m_plugin_type; }

    /// A window plugin's controller, or its script view. `force` creates the window.
    Ref<engine::Component> GetController(bool force) const;
    /// The global table of the plugin's name, kept once it has been found.
    script::Table GetScriptTable();
    /// A system plugin's action; nil when it has none of that name.
    Value CallMethod(std::string_view action, const Params& param) const;

private:
    std::string m_plugin_name;
    EnumPluginType m_plugin_type;
    const PluginClass* m_class = nullptr;
    script::Table m_plugin_obj;
};

/// The registry of plugins: for each name, at most one of each kind.
namespace PluginManager {

/// Makes a controller class known for the life of the process.
void DefineClass(std::string class_name, PluginClass plugin_class = {});

void Init();
void UnInit();
void RegistPlugin(std::string_view plg_name, Plugin::EnumPluginType type);
void UnregisterPlugin(std::string_view plugin_name, Plugin::EnumPluginType type);
/// The registration with the highest kind, or null.
std::shared_ptr<Plugin> GetPlugin(std::string_view plugin_name);

}  // namespace PluginManager
}  // namespace kavo
