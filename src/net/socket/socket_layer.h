#pragma once

#include <optional>

#include "net/connection/connect_pacer.h"
#include "net/connection/net_client.h"
#include "net/request/request_book.h"
#include "net/socket/net_socket_heartbeat.h"
#include "net/socket/net_socket_protocol.h"
#include "platform/engine/component.h"

namespace kavo {

/// Runs the socket layer once in each frame, and shuts it down when the application quits.
class NetSocketProtocolHelper : public engine::Component {
public:
    void OnUpdate() override { NetSocketProtocol::OnUpdate(); }
    void OnQuit() override { NetSocketProtocol::UnInit(); }
};

/// What the three files of the socket layer (requests, dispatch, upkeep) share.
namespace NetSocketProtocol {

inline constexpr auto kMain = static_cast<int32_t>(NetChannel::Main);
inline constexpr auto kPush = static_cast<int32_t>(NetChannel::Push);

struct Layer {
    RequestBook m_book;
    NetClient m_netClient;
    /// The automatic attempts of each connection to each address.
    ConnectPacer m_pacer;
    std::optional<NetSocketHeartbeat> m_main_heartbeat;
    std::optional<NetSocketPushHeartbeat> m_push_heartbeat;
    Ref<NetSocketProtocolHelper> m_netHelper;
};

Layer& State();

/// Fails every open request as timed out and drops the queues.
void SetAllReqTimeOut();
void CheckHeartbeats();

void OnConnected(int32_t id);
void OnDisconnected(int32_t id);
void OnReceived(int32_t id, const NetPacket& packet);

}  // namespace NetSocketProtocol
}  // namespace kavo
