/*
 * Connects the network code to the engine and to scripts at startup. RegisterNet first installs
 * the login hook, then registers the component classes under their names, and last lets each area
 * bind its own types to the script module it was given.
 */
#include "net/register.h"

#include "core/config/util_user_data.h"
#include "net/bindings.h"
#include "net/endpoint/net_selection_helper.h"
#include "net/endpoint/show_network.h"
#include "net/http/http_helpers.h"
#include "net/log/log_manager.h"
#include "net/log/monitor_log_manager.h"
#include "net/socket/socket_layer.h"
#include "net/tables/bin_database.h"
#include "net/udp/udp_sender_helper.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void RegisterNet(script::Module& lua) {
    // Stores the function for later use; it isn't called here.
    UtilUserData::s_login_over = BinDatabase::LoginOver;
    engine::RegisterClass<NetHttpHelper>("NetHttpHelper")
        .Method("StartGetIp", &NetHttpHelper::StartGetIp)
        .Method("StopAll", &NetHttpHelper::StopAll);
    engine::RegisterClass<NetHttpProtocolHelper>("NetHttpProtocolHelper");
    engine::RegisterClass<NetSocketProtocolHelper>("NetSocketProtocolHelper");
    // The registered name leaves out the C++ namespace, so the two must be kept in step by hand.
    engine::RegisterClass<QZ::NetSelection::NetSelectionHelper>("NetSelectionHelper");
    engine::RegisterClass<ShowNetwork>("ShowNetwork");
    engine::RegisterClass<UDPSenderHelper>("UDPSenderHelper");
    engine::RegisterClass<LogManager>("LogManager");
    engine::RegisterClass<MonitorLogManager>("MonitorLogManager");

    // A new set of script bindings needs its own call in this list to become visible to scripts.
    BindPackets(lua);
    BindNetReq(lua);
    BindNetSocketProtocol(lua);
    BindNetHttpProtocol(lua);
    BindBinDatabase(lua);
    BindEndpoints(lua);
    BindProfileMgr(lua);
}

}  // namespace kavo
