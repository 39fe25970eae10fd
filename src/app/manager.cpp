/*
 * Starts and stops the client's managers, in two pairs: `Init` with `UnInit` for the full set, and
 * `ManagerInit` with `ManagerUnInit` for the reduced one. The managers are reached through static
 * calls, so the order of the lines is what expresses their dependencies. Both starts create the
 * helper first and register the native plugins once the plugin, timer, resource and window
 * managers are up. Both stops destroy the helper near the end and then collect the scripts'
 * garbage.
 */
#include "app/manager.h"

#include "app/audio/music_manager.h"
#include "app/qz_util/environment.h"
#include "core/bus/msg_manager.h"
#include "core/config/url_replace_model.h"
#include "core/crash/bugly_report_manager.h"
#include "core/time/timer_manager.h"
#include "net/http/net_http.h"
#include "net/http/net_http_protocol.h"
#include "net/log/log_manager.h"
#include "net/socket/net_socket_protocol.h"
#include "net/tables/bin_database.h"
#include "net/tables/database.h"
#include "net/tables/svr_meta_manager.h"
#include "net/udp/udp_sender.h"
#include "platform/engine/assets/resources.h"
#include "platform/sdk/text_plugin.h"
#include "resources/audio/sound_manager.h"
#include "resources/facade/res_mgr.h"
#include "resources/legacy/resource_manager.h"
#include "resources/script/lua_manager.h"
#include "resources/update/asset_update_manager.h"
#include "services/ads/max_sdk_util.h"
#include "services/analytics/stat_adjust.h"
#include "services/links/proxy_deep_link_manager.h"
#include "ui/framework/plugins/game_plugin.h"
#include "ui/framework/plugins/plugin_manager.h"
#include "ui/framework/tutorial/tutorial_hooks.h"
#include "ui/framework/windows/window_manager.h"

namespace kavo {

void Manager::Init() {
    CreateHelper();
    LogManager::Init();
    // Not to be confused with `Manager::PluginRegister` further down, which is a separate step and
    // hands over the recorded plugins.
    GamePlugin::PluginRegister();
    PluginManager::Init();
    BinDatabase::Init();
    Database::Init();
    NetHttpProtocol::Init();
    NetHttp::Init();
    NetSocketProtocol::Init();
    TimerManager::Init();
    ResourceManager::Init();
    ResMgr::Init();
    WindowManager::Init();
    SvrMetaManager::Init();
    // Native plugins hook themselves onto the bus here, so the managers above must be running.
    PluginRegister();
    UrlReplaceModel::Init();
    UDPSender::Init();
    BuglyReportManager::Init();
    SoundManager::Init();
    ProxyDeepLinkManager::Init();
    GetManagerObj()->GetOrAddComponent<sdk::TextPlugin::PluginMsgHandler>();
}

// This is not `Init` read backwards. It also stops some that `Init` does not start: `MsgManager`,
// `AssetUpdateManager`, `StatAdjust`, `MaxSDKUtil` and `BTGuide`.
void Manager::UnInit() {
    ProxyDeepLinkManager::UnInit();
    BinDatabase::UnInit();
    Database::UnInit();
    MsgManager::UnInit();
    TimerManager::UnInit();
    UrlReplaceModel::UnInit();
    NetSocketProtocol::UnInit();
    WindowManager::UnInit();
    ResourceManager::UnInit();
    ResMgr::UnInit();
    AssetUpdateManager::UnInit();
    // After the windows, whose "action_uninit" still needs the default route.
    PluginManager::UnInit();
    SoundManager::UnInit();
    StatAdjust::UnInit();
    MaxSDKUtil::UnInit();
    BTGuide::UnInit();
    DestroyHelperAndNames();
    // Does nothing when there is no script host, so it can stand here whether or not one was
    // running.
    QZUtil::ReleaseMemory();
}

// Compared with `Init` this leaves out the log, the databases, the network protocols, `ResMgr`,
// `SvrMetaManager`, the sound, the deep links and the text plugin's handler, but adds
// `MusicManager` and `AssetUpdateManager`.
void Manager::ManagerInit() {
    CreateHelper();
    GamePlugin::PluginRegister();
    PluginManager::Init();
    TimerManager::Init();
    ResourceManager::Init();
    WindowManager::Init();
    MusicManager::Init();
    AssetUpdateManager::Init();
    PluginRegister();
    UrlReplaceModel::Init();
    UDPSender::Init();
    BuglyReportManager::Init();
}

// Leaves alone the databases, the sockets, `ResMgr`, the sound and the deep links, which
// `ManagerInit` does not start either.
void Manager::ManagerUnInit() {
    MsgManager::UnInit();
    TimerManager::UnInit();
    UrlReplaceModel::UnInit();
    WindowManager::UnInit();
    ResourceManager::UnInit();
    AssetUpdateManager::UnInit();
    PluginManager::UnInit();
    StatAdjust::UnInit();
    MaxSDKUtil::UnInit();
    DestroyHelperAndNames();
    // After the helper node, so that what only its components held is unused.
    engine::Resources::UnloadUnusedAssets();
    QZUtil::ReleaseMemory();
}

void Manager::PluginRegister() {
    // The type is recorded as a plain value and becomes the enum only here.
    for (const auto& [name, type] : OrderedMap(RecordedPlugins()))
        PluginManager::RegistPlugin(name, static_cast<Plugin::EnumPluginType>(type));
}

// The caller shares ownership: a kept pointer keeps the state alive, so take it for the moment of
// use.
std::shared_ptr<script::State> Manager::GameLua() {
    return LuaManager::GameLua();
}

}  // namespace kavo
