#pragma once

#include <memory>
#include <string>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "net/legacy/asynchronous_client.h"
#include "net/socket/net_socket_heartbeat.h"

namespace kavo {

/// The older client for a single connection, which reconnects by itself every three seconds after a loss. The game
/// uses `NetSocketProtocol`; whoever makes one of these calls `Init`, `Connect` and then `OnUpdate` in each frame.
class NetSocket {
public:
    NetSocket(const std::string& tag, std::shared_ptr<NetSocketHeartbeat> heartbeat);

    void Init();
    void UnInit();

    /// The endpoint is shared by all objects of the class. An incomplete one is ignored.
    static std::string Host() { return m_host; }
    static int32_t Port() { return m_port; }
    static void SetConnectHostAndPort(const std::string& host, int32_t port);

    void Connect(bool with_heartbeat, const std::string& host, int32_t port);
    void Reconnect();
    /// No reconnection follows.
    void Disconnect();
    bool IsConnected() const { return m_socket_status == SocketStatus::Connected; }

    /// Packages wait here until the next update. Raises `RangeError` for a number that is already waiting.
    void AddPackage(int32_t seq, Package package) { m_send_dic.Add(seq, std::move(package)); }
    void RemovePackage(int32_t seq) { m_send_dic.Remove(seq); }
    void ClearPackage() { m_send_dic.Clear(); }

    void SetNetStatusEventCallback(Delegate<void(SocketStatus)> callback) { m_net_callback = std::move(callback); }
    /// Raised before every connect and reconnect.
    void SetNetConnectEventCallback(Action callback) { m_connect_event = std::move(callback); }
    void SetPackageReceiveCallback(Delegate<void(int32_t, const Package&)> callback) {
        m_receive_call_back = std::move(callback);
    }

    void OnUpdate();
    void NetworkChanged(SocketStatus status);

private:
    void StartAttempt(std::string_view kind);
    void DeliverPackages();

    static inline std::string m_host;
    static inline int32_t m_port = 9090;

    const std::string m_tag;
    const std::shared_ptr<NetSocketHeartbeat> m_heartbeat;
    AsynchronousClient m_async_client;
    OrderedMap<int32_t, Package> m_send_dic;

    /// As last seen.
    SocketStatus m_socket_status = SocketStatus::Closed;
    bool m_attempt_unseen = false;
    bool m_can_update = false;
    bool m_auto_reconnect = false;
    bool m_need_reconnect = false;
    float m_last_reconnect_time = 0;

    Delegate<void(SocketStatus)> m_net_callback;
    Action m_connect_event;
    Delegate<void(int32_t, const Package&)> m_receive_call_back;
};

}  // namespace kavo
