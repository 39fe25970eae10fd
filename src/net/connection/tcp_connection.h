#pragma once

#include <atomic>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "base/delegate.h"
#include "base/socket.h"
#include "core/containers/safe_queue.h"
#include "net/connection/base_connection.h"
#include "platform/engine/device.h"

namespace kavo {

/// A TCP link whose own thread connects, sends and receives. Packets, log lines and changes of status cross to the
/// main thread through queues, and are announced in `Update`.
class TCPConnection final : public BaseConnection {
public:
    using PacketQueue = SafeQueue<std::unique_ptr<NetPacket>>;

    static constexpr int32_t cMaxBufferSize = 65536;
    static constexpr int32_t cMaxFreePacketNum = 100;
    static constexpr int32_t kPacketsPerFrame = 5;
    /// While this many packets, or this many bytes of them, wait for the main thread, the thread reads no more: the
    /// peer's sending then waits in the network, and the client's memory stays level whatever it sends.
    static constexpr int32_t kMaxWaitingPackets = 200;
    static constexpr int64_t kMaxWaitingBytes = 16 << 20;

    explicit TCPConnection(int32_t id, std::shared_ptr<PacketQueue> shareFreePool = std::make_shared<PacketQueue>());

    bool IsConnected() const override { return m_running; }
    /// Until a success has been announced.
    bool IsConnecting() const;
    bool Connect(const std::string& host, int32_t port) override;
    /// Never waits for the network and raises no callback; nothing more comes from the old link.
    void Disconnect() override;
    std::unique_ptr<NetPacket> NewPacket() override;
    bool Send(std::unique_ptr<NetPacket>&& packet) override;
    void Update() override;

    /// Queues a line for `onLog`, from either thread.
    template <class... Args>
    void AddLog(fmt::format_string<Args...> format, Args&&... args) {
        m_logQueue.Push(fmt::format(format, std::forward<Args>(args)...));
    }

    Delegate<void(TCPConnection&)> onConnected;
    /// After a failed attempt or a broken link, and only when all that was received has been delivered.
    Delegate<void(TCPConnection&)> onDisconnected;
    /// The packet is reused as soon as the callback returns.
    Delegate<void(TCPConnection&, const NetPacket&)> onReceived;
    Delegate<void(TCPConnection&, std::string_view)> onLog;

private:
    /// What `Update` has yet to announce; `none` also stands for a link that is up.
    enum class StatusCode { none, connecting, connectSuccess, connectFailed, disconnected };

    struct Endpoint {
        std::string m_host;
        int32_t m_port;
        SocketSettings m_settings;
    };

    /// The thread's buffers and its half-finished packets.
    struct Transfer {
        Bytes m_received = Bytes(cMaxBufferSize, '\0');
        /// The part of the last receive that waits for room in the queue.
        BytesView m_unframed;
        std::unique_ptr<NetPacket> m_incoming;
        std::unique_ptr<NetPacket> m_outgoing;
        size_t m_sent = 0;
    };

    // The connection's thread. A step gives false when the link has broken.
    void Run(const std::stop_token& stop, const Endpoint& endpoint);
    std::optional<Socket> Open(const std::stop_token& stop, const Endpoint& endpoint);
    bool TryAddress(Socket& socket, const SocketAddress& address, const std::stop_token& stop, Milliseconds limit);
    void Configure(Socket& socket, const SocketSettings& settings);
    bool Exchange(Transfer& transfer);
    bool ReceiveStep(Transfer& transfer);
    bool SendStep(Transfer& transfer);
    /// Frames what is left of the last receive while the queue has room.
    bool Frame(Transfer& transfer);
    bool HasRoom() const;
    void Queue(std::unique_ptr<NetPacket> packet);

    int32_t DeliverPackets();
    void ReadBufferSizes();
    bool NetworkWasLeft();
    void Recycle(std::unique_ptr<NetPacket> packet);

    PacketQueue m_sendQueue;
    PacketQueue m_recvQueue;
    /// The buffer sizes of the packets in `m_recvQueue`.
    std::atomic<int64_t> m_recvBytes = 0;
    std::shared_ptr<PacketQueue> m_freeQueue;
    SafeQueue<std::string> m_logQueue;
    engine::Reachability m_netReachability = engine::Reachability::NotReachable;

    std::atomic<StatusCode> m_statusCode = StatusCode::none;
    std::atomic<bool> m_running = false;
    /// Set by the thread before `m_running`, and closed only after the thread has ended.
    std::optional<Socket> m_socket;
    Waker m_waker;
    std::jthread m_thread;
};

}  // namespace kavo
