#include "net/legacy/net_socket.h"

#include "core/config/util_user_data.h"
#include "core/log/debuger.h"
#include "core/time/timer_manager.h"
#include "net/endpoint/net_selection_mgr.h"
#include "net/log/log_manager.h"
#include "net/log/monitor_log_manager.h"
#include "net/net_track.h"
#include "net/proto/client_netio_protocol.pb.h"
#include "net/udp/udp_sender.h"
#include "platform/engine/clock.h"

namespace kavo {
namespace {

constexpr float kReconnectInterval = 3;

/// A failed endpoint gives way to the next; one that was merely closed stays current.
void ChooseEndpointAfter(SocketStatus loss) {
    std::string host;
    int32_t port = 0;
    if (loss == SocketStatus::Error)
        QZ::NetSelection::NetSelectionMgr::GetNextEndPoint(host, port);
    else
        QZ::NetSelection::NetSelectionMgr::GetServerEndPoint(host, port);
    if (host.empty() || port == 0)
        return;
    ReportChosenEndpoint(host, port);
    NetSocket::SetConnectHostAndPort(host, port);
}

}  // namespace

NetSocket::NetSocket(const std::string& tag, std::shared_ptr<NetSocketHeartbeat> heartbeat)
    : m_tag(tag + "[NetSocket]"), m_heartbeat(std::move(heartbeat)), m_async_client(tag) {
    Require(m_heartbeat, "the heartbeat");
}

void NetSocket::Init() {
    UnInit();
    m_heartbeat->Init(NetSocketHeartbeat::kInterval);
    m_auto_reconnect = true;
    m_last_reconnect_time = 0;
    m_async_client.Init(m_host, m_port);
}

void NetSocket::UnInit() {
    m_async_client.Disconnect();
    m_need_reconnect = false;
    m_socket_status = SocketStatus::Closed;
    m_can_update = false;
}

void NetSocket::SetConnectHostAndPort(const std::string& host, int32_t port) {
    if (host.empty() || port == 0)
        return;
    m_host = host;
    m_port = port;
}

void NetSocket::Connect(bool with_heartbeat, const std::string& host, int32_t port) {
    if (host == m_host && port == m_port && m_socket_status == SocketStatus::Connecting) {
        Debuger::LogError(m_tag + "No need connect, cur state is: " + EnumName(m_socket_status));
        return;
    }
    m_connect_event();
    if (port != 0 || !host.empty()) {
        m_host = host;
        m_port = port;
    }
    m_heartbeat->CanSend = with_heartbeat;
    m_auto_reconnect = true;
    StartAttempt("connect");
}

void NetSocket::Reconnect() {
    m_connect_event();
    StartAttempt("reconnect");
}

void NetSocket::StartAttempt(std::string_view kind) {
    m_can_update = true;
    m_async_client.Init(m_host, m_port);

    const std::string text = fmt::format("{}start {}: {}:{}", m_tag, kind, m_host, m_port);
    Debuger::Log(text);
    LogManager::CBLog(CB_LOG_TYPE::OTHER, text, {}, true);
    UDPSender::sendMessage(text);

    ClearPackage();
    m_socket_status = SocketStatus::Closed;
    m_attempt_unseen = true;
    m_async_client.Reconnect();
}

void NetSocket::Disconnect() {
    m_auto_reconnect = false;
    m_need_reconnect = false;
    m_attempt_unseen = false;
    m_async_client.Disconnect();
    NetworkChanged(SocketStatus::Closed);
}

void NetSocket::OnUpdate() {
    if (!m_can_update)
        return;
    // A link that opens and closes between two updates would otherwise look like no change.
    const bool new_attempt = std::exchange(m_attempt_unseen, false);
    if (const SocketStatus status = m_async_client.Status(); new_attempt || status != m_socket_status)
        NetworkChanged(status);
    for (auto& [seq, package] : std::exchange(m_send_dic, {}))
        m_async_client.AddSendPackage(std::move(package));
    DeliverPackages();

    const float now = engine::Time::RealTime();
    m_heartbeat->CheckSendHeartBeat(now);
    if (m_need_reconnect && now - m_last_reconnect_time > kReconnectInterval) {
        Debuger::Log(m_tag + "reconnect!!");
        m_last_reconnect_time = now;
        Reconnect();
    }
}

void NetSocket::DeliverPackages() {
    while (const std::optional<Package> package = m_async_client.PopReceivePackage()) {
        if (package->HasResponses())
            m_receive_call_back(static_cast<int32_t>(package->m_response_list->front()->seq()), *package);
        else
            Debuger::LogError(m_tag + "Receive Empty Package");
    }
}

void NetSocket::NetworkChanged(SocketStatus status) {
    Debuger::LogError(fmt::format("{}State change:{}, {}", m_tag, EnumName(status), FormatBool(m_auto_reconnect)));
    m_socket_status = status;
    if (m_auto_reconnect) {
        m_need_reconnect = status == SocketStatus::Closed || status == SocketStatus::Error;
        if (m_need_reconnect)
            ChooseEndpointAfter(status);
    }
    if (status == SocketStatus::Error)
        MonitorLogManager::Log(
            MonitorLogType::ConnectErr,
            {TimerManager::UnixTime(), TimerManager::AccUnixTime() - m_async_client.ConnectBeginTime(),
             fmt::format("{}:{}", UtilUserData::State().SoctetIp.value_or(""), m_port)});
    if (status == SocketStatus::Connected)
        m_heartbeat->MakeDue();
    m_net_callback(status);
}

}  // namespace kavo
