#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/containers/safe_queue.h"
#include "net/legacy/asynchronous_socket.h"
#include "net/packet/package.h"

namespace kavo {

/// The transport of `NetSocket`: one connection whose packages are encoded and decoded off the main thread. Its owner
/// polls the status and the received packages.
class AsynchronousClient {
public:
    explicit AsynchronousClient(const std::string& tag);

    /// Closes the link and sets the endpoint of the next `Reconnect`.
    void Init(const std::string& host, int32_t port);
    /// These two drop all queued packages.
    void Reconnect();
    void Disconnect();

    /// The package must not change afterwards.
    void AddSendPackage(Package pkg) { m_send_pack_list.Push(std::move(pkg)); }
    std::optional<Package> PopReceivePackage() { return m_receive_pack_list.TryPop(); }
    void ClearAllPackage();

    SocketStatus Status() const { return m_socket_status; }
    /// Unix milliseconds at which the current attempt began.
    int64_t ConnectBeginTime() const { return m_connect_b_time; }

private:
    void CloseSocket();
    void SyncSendPackage(const std::stop_token& stop);
    void SendOldest();
    void ProcessMessage(BytesView packet);
    void NetWorkChanged(SocketStatus status);

    const std::string m_type_tag;
    const std::string m_tag;
    std::string m_host;
    int32_t m_port = 0;
    int64_t m_connect_b_time = 0;
    std::vector<std::string> m_last_address_list;

    SafeQueue<Package> m_send_pack_list;
    SafeQueue<Package> m_receive_pack_list;
    /// Atomic, not locked: the socket's thread sets it while the holder of the lock waits for that thread to end.
    std::atomic<SocketStatus> m_socket_status = SocketStatus::Closed;
    std::mutex m_socket_lock;
    std::unique_ptr<AsynchronousSocket> m_async_socket;
    std::jthread m_send_thread;
};

}  // namespace kavo
