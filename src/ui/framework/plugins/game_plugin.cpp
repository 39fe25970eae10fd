/*
 * Declares the native plugins: a system plugin that passes text to the operation log, and the
 * windows. Classes have to be defined before the plugins are registered, because a plugin looks up
 * its class, and runs its init, while it is being built.
 */
#include "ui/framework/plugins/game_plugin.h"

#include "core/bus/msg_manager.h"
#include "core/manager/manager_base.h"
#include "net/log/log_util.h"
#include "ui/framework/plugins/plugin_manager.h"

namespace kavo {
namespace {

namespace LogUtilCtl {

Value action_send_operate_log(const Params& hash_param) {
    LogUtil::OperateLog(hash_param.Get("log_content").ToString());
    return {};
}

void Init() {
    MsgManager::AddListener("system:action_send_operate_log", [](Params param) { action_send_operate_log(param); });
}

}  // namespace LogUtilCtl
}  // namespace

void GamePlugin::DefineClasses() {
    PluginManager::DefineClass("LogUtilCtl",
                               {LogUtilCtl::Init, {{"action_send_operate_log", LogUtilCtl::action_send_operate_log}}});
}

void GamePlugin::PluginRegister() {
    ManagerBase::RegistPlugin("LogUtil", static_cast<int32_t>(Plugin::EnumPluginType::SYSTEM));
    // As UI plugins, these receive routed messages through the controller of their window.
    for (const char* window : {"Error", "ZUdiz", "Loading", "AccountLoginPop", "PrivacyAsk"})
        ManagerBase::RegistPlugin(window, static_cast<int32_t>(Plugin::EnumPluginType::UI));
}

}  // namespace kavo
