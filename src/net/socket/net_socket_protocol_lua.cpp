/*
 * Exposes the request layer to scripts under one namespace, together with the enums its calls and
 * requests use. The calls go straight to the native functions, so scripts share the queues and
 * connections with native callers.
 */
#include "net/bindings.h"
#include "net/socket/net_socket_protocol.h"
#include "net/socket/socket_status.h"
#include "platform/script/module.h"

namespace kavo {

void BindNetSocketProtocol(script::Module& lua) {
    using namespace NetSocketProtocol;
    // Two of the enums get names inside the namespace, while `SocketStatus` stands by itself.
    lua.Enum<SocketStatus>("SocketStatus");
    lua.Enum<NetChannel>("NetSocketProtocol.NetChannel");
    lua.Enum<REQUEST_STATUS>("NetSocketProtocol.REQUEST_STATUS");

    // `Connect` has two overloads, so its plain address would be ambiguous: each is wrapped in a
    // lambda that picks one, and both are bound under the same name. They differ in the leading
    // `with_heartbeat`.
    lua.Namespace("NetSocketProtocol")
        .Constant("NET_ERR", NET_ERR)
        .StaticEvent("onReceivePushData", &onReceivePushData)
        .StaticEvent("onDataTableUpdates", &onDataTableUpdates)
        .Static("Init", &Init)
        .Static("UnInit", &UnInit)
        .Static("AddRequest", &AddRequest)
        .Static("RemoveRequest", &RemoveRequest)
        .Static("ClearRequest", &ClearRequest)
        .Static("HasRequestFinish", &HasRequestFinish)
        .Static("SetCanRequest", &SetCanRequest)
        .Static("GetWaitRequestByCommand", &GetWaitRequestByCommand)
        .Static("PopWaitRequestByCommand", &PopWaitRequestByCommand)
        .Static("OnUpdate", &OnUpdate)
        .Static("SendPkg", &SendPkg)
        .Static("HandleCanProcessReq", &HandleCanProcessReq)
        .Static("ProcessReqTimeOut", &ProcessReqTimeOut)
        .Static("Connect", [](const std::string& host, int32_t port) { Connect(host, port); })
        .Static("Connect",
                [](bool with_heartbeat, const std::string& host, int32_t port) { Connect(with_heartbeat, host, port); })
        .Static("InitPush", &InitPush)
        .Static("HeartBeatStart", &HeartBeatStart)
        .Static("IsConnected", &IsConnected)
        .Static("Reconnect", &Reconnect)
        .Static("Disconnect", &Disconnect);
}

}  // namespace kavo
