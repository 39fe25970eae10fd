#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/socket.h"
#include "core/containers/safe_queue.h"
#include "net/packet/net_packet.h"
#include "net/socket/socket_status.h"

namespace kavo {

/// One connection attempt of `AsynchronousClient` and the link that it opens. Its own thread resolves, connects, sends
/// and frames, and calls the handlers; none is called once it has been destroyed.
class AsynchronousSocket {
public:
    struct Handlers {
        /// Gets the bytes of one whole packet.
        std::function<void(BytesView)> m_message_processor;
        std::function<void(SocketStatus)> m_network_event;
    };

    AsynchronousSocket(const std::string& tag, std::string host, int32_t port, Handlers handlers);
    ~AsynchronousSocket();

    /// Connects to the first of the host's addresses that is not in `tried`, so that attempts rotate through them. The
    /// list belongs to this socket for as long as it lives.
    void Connect(std::vector<std::string>& tried);
    void Send(Bytes packet);

    /// The first of `addresses` whose text is not in `tried`, added to it; once every one has been tried the list
    /// starts over with the first. `addresses` must not be empty.
    static const SocketAddress& NextAddress(const std::vector<SocketAddress>& addresses,
                                            std::vector<std::string>& tried);

private:
    static constexpr size_t kSocketBufferSize = 102400;

    void Run(const std::stop_token& stop, std::vector<std::string>& tried);
    std::optional<SocketAddress> ChooseAddress(const std::stop_token& stop, std::vector<std::string>& tried);
    bool Open(const std::stop_token& stop, const SocketAddress& address);
    /// These give the status that ends the link, or nothing while it lives.
    std::optional<SocketStatus> Exchange();
    std::optional<SocketStatus> Receive();
    std::optional<SocketStatus> SendPending();
    bool ProcessBytes(BytesView bytes);

    void ReportFailure(std::string_view what, const std::exception& error);
    void NetWorkChanged(SocketStatus status);

    const std::string m_tag;
    const std::string m_host;
    const int32_t m_port;
    const Handlers m_handlers;

    SocketStatus m_socket_status = SocketStatus::Closed;
    std::optional<Socket> m_socket;
    Bytes m_socket_buffer = Bytes(kSocketBufferSize, '\0');
    NetPacket m_incoming;
    Bytes m_unsent;
    SafeQueue<Bytes> m_outbox;
    Waker m_waker;
    std::jthread m_thread;
};

}  // namespace kavo
