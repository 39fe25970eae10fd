#include "net/legacy/asynchronous_client.h"

#include "core/log/debuger.h"
#include "core/time/timer_manager.h"
#include "core/util/game_util.h"
#include "net/packet/package_protocol.h"

namespace kavo {
namespace {

constexpr Milliseconds kSendInterval{10};

}  // namespace

AsynchronousClient::AsynchronousClient(const std::string& tag) : m_type_tag(tag), m_tag(tag + "[AsynchronousClient]") {}

void AsynchronousClient::Init(const std::string& host, int32_t port) {
    CloseSocket();
    if (host != m_host)
        m_last_address_list.clear();
    m_host = host;
    m_port = port;
    if (m_send_thread.joinable())
        return;
    Debuger::Log(m_tag + "start thread!");
    m_send_thread = std::jthread([this](const std::stop_token& stop) { SyncSendPackage(stop); });
}

void AsynchronousClient::Reconnect() {
    Debuger::Log(m_tag + "Reconnect!!!");
    Disconnect();
    const std::lock_guard lock(m_socket_lock);
    m_async_socket = std::make_unique<AsynchronousSocket>(
        m_type_tag, m_host, m_port,
        AsynchronousSocket::Handlers{std::bind_front(&AsynchronousClient::ProcessMessage, this),
                                     std::bind_front(&AsynchronousClient::NetWorkChanged, this)});
    m_connect_b_time = TimerManager::AccUnixTime();
    m_async_socket->Connect(m_last_address_list);
}

void AsynchronousClient::Disconnect() {
    CloseSocket();
    ClearAllPackage();
}

void AsynchronousClient::CloseSocket() {
    const std::lock_guard lock(m_socket_lock);
    m_async_socket.reset();
    m_socket_status = SocketStatus::Closed;
}

void AsynchronousClient::ClearAllPackage() {
    m_send_pack_list.Clear();
    m_receive_pack_list.Clear();
}

void AsynchronousClient::SyncSendPackage(const std::stop_token& stop) {
    Debuger::Log(m_tag + "thread running!");
    while (GameUtil::IsPlaying && !stop.stop_requested()) {
        try {
            SendOldest();
        } catch (const std::exception& error) {
            Debuger::LogError(fmt::format("send package thread error: {}", error.what()));
        }
        std::this_thread::sleep_for(kSendInterval);
    }
    Debuger::Log(m_tag + "sending thread stop!!!");
}

void AsynchronousClient::SendOldest() {
    const std::lock_guard lock(m_socket_lock);
    if (m_socket_status != SocketStatus::Connected)
        return;
    if (const std::optional<Package> package = m_send_pack_list.TryPop())
        if (std::optional<Bytes> packet = PackageProtocol::encode(*package))
            m_async_socket->Send(std::move(*packet));
}

void AsynchronousClient::ProcessMessage(BytesView packet) {
    if (std::optional<Package> package = PackageProtocol::decode(packet); package && package->m_is_invalid_pkg)
        m_receive_pack_list.Push(std::move(*package));
    else
        Debuger::LogError(m_tag + "m_is_invalid_pkg!!!");
}

void AsynchronousClient::NetWorkChanged(SocketStatus status) {
    Debuger::Log(fmt::format("{}NetWorkChanged status!{}", m_tag, EnumName(status)));
    m_socket_status = status;
}

}  // namespace kavo
