/*
 * Keeps the registry of named plugins and carries bus messages to them. Registering a plugin finds
 * its class by name, runs the class's init and installs the default route of the messenger. From
 * then on a key is split at its colon, the name selects the plugin of the highest kind, and that
 * kind decides whether a window, a native method or a script function gets the action.
 * Registrations are dropped at a restart while class definitions stay, so classes must be defined
 * before plugins are registered.
 */
#include "ui/framework/plugins/plugin_manager.h"

#include <fmt/format.h>

#include "base/regex.h"
#include "base/restart_state.h"
#include "core/bus/messenger.h"
#include "core/bus/msg_manager.h"
#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "resources/script/lua_manager.h"
#include "ui/framework/windows/base_controller.h"
#include "ui/framework/windows/view_base.h"
#include "ui/framework/windows/window_manager.h"

namespace kavo {
namespace {

constexpr std::string_view CONTROLLER_END = "Ctl";

// Plugins keep pointers to these entries, so an entry must stay in place while a plugin uses it.
TextMap<PluginClass> s_classes;
/// The plugins of one start; the classes that make them are registered once for the process.
struct Registry {
    /// Each list is ordered from the highest kind to the lowest.
    TextMap<std::vector<std::shared_ptr<Plugin>>> s_plugin_table;
};
RestartState<Registry> s_state;

void RouteToWindow(Plugin& plugin, std::string_view action, const Params& param, bool force) {
    // Matches an index in brackets, so that one method serves every index: "action_slot[12]" is
    // delivered as "action_slot_d_".
    static const Regex actionPattern(R"(\[[^\]]*\])");
    const Ref<engine::Component> controller = plugin.GetController(force);
    if (!controller)
        return;
    const Ref<Node> window = controller->GetNode();
    // A hidden window drops the action unless `force` is set; then it is shown before the action
    // is delivered.
    if (!window->ActiveSelf()) {
        if (!force)
            return;
        Util::SetActive(window, true);
    }

    const Params execute{{"action", actionPattern.Replace(action, "_d_")}};
    if (param) {
        execute.Set("param", param);
        // With a parameter the message goes to the window's node, without one straight to the
        // controller found above.
        window->SendMessage("action_execute", execute);
    } else {
        controller->StartRoutine("action_execute", execute);
    }
}

void RouteToScript(Plugin& plugin, std::string_view action, const Params& param) {
    // Looked up at each call, so a function that the script has since replaced takes effect.
    const script::Function member(plugin.GetScriptTable().Get(action));
    if (param)
        member.Call(param);
    else
        member.Call();
}

// The bus calls this for every key; "Name:action" reaches the plugin of that name.
Value RouteToPlugin(std::string_view key, const Params& param) {
    // "a:b:c" and a key without a colon name no plugin and are ignored.
    if (std::ranges::count(key, ':') != 1)
        return {};
    const size_t colon = key.find(':');
    const std::shared_ptr<Plugin> plugin = PluginManager::GetPlugin(key.substr(0, colon));
    if (!plugin)
        return {};

    const std::string_view action = key.substr(colon + 1);
    // Only a system plugin hands a value back to the caller. A plugin of kNoType matches no case,
    // so its messages end here with nil.
    switch (plugin->GetPluginType()) {
        case Plugin::EnumPluginType::UI:
        case Plugin::EnumPluginType::SCENE:
            RouteToWindow(*plugin, action, param, MsgManager::ForceGetController(key));
            break;
        case Plugin::EnumPluginType::SYSTEM:
            return plugin->CallMethod(action, param);
        case Plugin::EnumPluginType::LUA:
            RouteToScript(*plugin, action, param);
            break;
    }
    return {};
}

}  // namespace

Plugin::Plugin(std::string plugin_name, EnumPluginType type)
    : m_plugin_name(std::move(plugin_name)), m_plugin_type(type) {
    // A LUA plugin has no native class; its table is fetched on first use by GetScriptTable.
    if (type != EnumPluginType::UI && type != EnumPluginType::SCENE && type != EnumPluginType::SYSTEM)
        return;
    // "LogUtil" looks for "LogUtilCtl".
    const auto found = s_classes.find(m_plugin_name + std::string(CONTROLLER_END));
    if (found == s_classes.end()) {
        Debuger::LogError("[Plugin System not exist.]: " + m_plugin_name);
        // A system plugin can do nothing without its methods, so it loses its kind. A window
        // plugin keeps its own, as GetController works without the class.
        if (type == EnumPluginType::SYSTEM)
            m_plugin_type = kNoType;
        return;
    }
    m_class = &found->second;
    // Runs while the plugin is still being built, so the init cannot yet find it through
    // GetPlugin.
    m_class->m_init();
}

Ref<engine::Component> Plugin::GetController(bool force) const {
    // Only the UI kind leads to a window; for a SCENE plugin the result is empty and RouteToWindow
    // returns.
    const Ref<Node> window =
        m_plugin_type == EnumPluginType::UI ? WindowManager::GetPluginTrans(m_plugin_name, force) : nullptr;
    if (!window)
        return {};
    if (const Ref<BaseController> controller = window->GetComponent<BaseController>())
        return controller;
    return window->GetComponent<ViewBase>();
}

script::Table Plugin::GetScriptTable() {
    // The script state is asked only while no table is held, so a table that was missing is looked
    // for again at the next call.
    if (const auto lua = m_plugin_obj ? nullptr : LuaManager::GameLua())
        m_plugin_obj = lua->GetTable(m_plugin_name);
    return m_plugin_obj;
}

Value Plugin::CallMethod(std::string_view action, const Params& param) const {
    if (!m_class)
        return {};
    const auto method = m_class->m_methods.find(action);
    return method == m_class->m_methods.end() ? Value() : method->second(param);
}

namespace PluginManager {

void DefineClass(std::string class_name, PluginClass plugin_class) {
    // Defining a name again overwrites the entry, and plugins already pointing to it use the new
    // methods.
    s_classes[std::move(class_name)] = std::move(plugin_class);
}

void Init() {
    s_state.Reset();
}

void UnInit() {
    s_state.Reset();
}

void RegistPlugin(std::string_view plg_name, Plugin::EnumPluginType type) {
    const std::string name(plg_name);
    // Checked before the plugin is built, because building a duplicate would run the class's init
    // again. The lookup may leave an empty list behind, which GetPlugin treats as no plugin.
    if (std::ranges::count(s_state->s_plugin_table[name], type, &Plugin::GetPluginType) > 0)
        return Debuger::LogError(
            fmt::format("[RegistPlugin]: plugin of this type has exist. {} , {}", name, EnumName(type)));

    Messenger::SetDefaultRoute(RouteToPlugin);
    const auto plugin = std::make_shared<Plugin>(name, type);
    // Fetched after the plugin is built, since an init that registers another plugin may change
    // the table.
    auto& plugins = s_state->s_plugin_table[name];
    plugins.push_back(plugin);
    // The front entry is the one GetPlugin returns. LUA ranks above UI, so a name registered as
    // both is routed to the script.
    std::ranges::stable_sort(plugins, std::greater(), &Plugin::GetPluginType);
}

void UnregisterPlugin(std::string_view plugin_name, Plugin::EnumPluginType type) {
    if (const auto found = s_state->s_plugin_table.find(plugin_name); found != s_state->s_plugin_table.end())
        std::erase_if(found->second, [type](const auto& plugin) {
            return type == Plugin::kNoType || plugin->GetPluginType() == type;
        });
}

std::shared_ptr<Plugin> GetPlugin(std::string_view plugin_name) {
    const auto found = s_state->s_plugin_table.find(plugin_name);
    return found == s_state->s_plugin_table.end() || found->second.empty() ? nullptr : found->second.front();
}

}  // namespace PluginManager
}  // namespace kavo
