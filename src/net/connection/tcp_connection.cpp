#include "net/connection/tcp_connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>

#include "base/console.h"

namespace kavo {
namespace {

timeval ToTimeval(int32_t milliseconds) {
    return {.tv_sec = milliseconds / 1000, .tv_usec = milliseconds % 1000 * 1000};
}

}  // namespace

TCPConnection::TCPConnection(int32_t id, std::shared_ptr<PacketQueue> shareFreePool)
    : BaseConnection(EConnType::TCP, id), m_freeQueue(std::move(shareFreePool)) {}

bool TCPConnection::IsConnecting() const {
    const StatusCode status = m_statusCode;
    return status == StatusCode::connecting || status == StatusCode::connectSuccess;
}

bool TCPConnection::Connect(const std::string& host, int32_t port) {
    if (host.empty() || port < 1) {
        AddLog("[NET_TRACK]: can not connect Host=[{}], Port=[{}]", host, port);
        return false;
    }
    if (host == Host && port == Port && (IsConnecting() || IsConnected())) {
        AddLog("[NET_TRACK]: Do not repeat connect， Id=[{}], Type=[{}], Host=[{}], Port=[{}]", Id, EnumName(Type),
               host, port);
        return false;
    }
    Host = host;
    Port = port;
    Disconnect();
    AddLog("[NET_TRACK]: Connecting to the network... Id=[{}], Type=[{}], Host=[{}], Port=[{}]", Id, EnumName(Type),
           host, port);
    m_statusCode = StatusCode::connecting;
    try {
        m_thread = std::jthread(
            [this, endpoint = Endpoint{host, port, *this}](const std::stop_token& stop) { Run(stop, endpoint); });
    } catch (const std::system_error& error) {
        m_statusCode = StatusCode::connectFailed;
        AddLog("[NET_TRACK]: Start thread failed, id=[{}], error={}", Id, error.what());
    }
    return true;
}

void TCPConnection::Disconnect() {
    m_thread = {};
    m_statusCode = StatusCode::none;
    m_socket.reset();
    m_sendQueue.Clear();
    m_recvQueue.Clear();
    m_recvBytes = 0;
}

std::unique_ptr<NetPacket> TCPConnection::NewPacket() {
    std::unique_ptr<NetPacket> packet = m_freeQueue->Pop();
    if (!packet)
        return std::make_unique<NetPacket>();
    packet->Reset();
    return packet;
}

void TCPConnection::Recycle(std::unique_ptr<NetPacket> packet) {
    m_freeQueue->LimitPush(std::move(packet), cMaxFreePacketNum);
}

bool TCPConnection::Send(std::unique_ptr<NetPacket>&& packet) {
    if (!IsConnected()) {
        AddLog("[NET_TRACK]: Send failed, network not connected, Id=[{}]", Id);
        return false;
    }
    if (!packet || packet->DataLength() == 0) {
        AddLog("[NET_TRACK]: Send failed, data is null, Id=[{}]", Id);
        return false;
    }
    m_sendQueue.Push(std::move(packet));
    m_waker.Wake();
    return true;
}

void TCPConnection::Update() {
    // Read first: once the thread has ended, the queues hold all that it will ever say.
    const StatusCode status = m_statusCode;
    while (const std::optional<std::string> line = m_logQueue.TryPop())
        if (!line->empty())
            onLog(*this, *line);
    const int32_t delivered = DeliverPackets();

    // The thread or a callback may have moved on meanwhile; that is the next frame's news.
    if (m_statusCode != status)
        return;
    if (StatusCode expected = StatusCode::connectSuccess;
        status == expected && m_statusCode.compare_exchange_strong(expected, StatusCode::none)) {
        ReadBufferSizes();
        onConnected(*this);
        return;
    }
    // The owner gets a frame to complete the last answers before the loss fails whatever is open.
    if (status == StatusCode::connectFailed || (status == StatusCode::disconnected && delivered == 0) ||
        (status == StatusCode::none && NetworkWasLeft() && IsConnected())) {
        Disconnect();
        onDisconnected(*this);
    }
}

int32_t TCPConnection::DeliverPackets() {
    int32_t delivered = 0;
    for (; delivered < kPacketsPerFrame; ++delivered) {
        std::unique_ptr<NetPacket> packet = m_recvQueue.Pop();
        if (!packet)
            break;
        m_recvBytes -= CountOf(packet->DataBuffer());
        console::Guarded([&] { onReceived(*this, *packet); });
        Recycle(std::move(packet));
    }
    // The thread may be waiting for room.
    if (delivered > 0)
        m_waker.Wake();
    return delivered;
}

void TCPConnection::ReadBufferSizes() {
    ReceiveBufferSize = m_socket->GetOption<int32_t>(SOL_SOCKET, SO_RCVBUF);
    SendBufferSize = m_socket->GetOption<int32_t>(SOL_SOCKET, SO_SNDBUF);
}

bool TCPConnection::NetworkWasLeft() {
    const engine::Reachability now = engine::Device::NetworkReachability();
    const engine::Reachability before = std::exchange(m_netReachability, now);
    return before != now && before != engine::Reachability::NotReachable;
}

void TCPConnection::Run(const std::stop_token& stop, const Endpoint& endpoint) {
    m_socket = Open(stop, endpoint);
    if (!m_socket) {
        m_statusCode = StatusCode::connectFailed;
        return;
    }
    m_running = true;
    m_statusCode = StatusCode::connectSuccess;

    const std::stop_callback wake_on_stop(stop, m_waker.WakeAction());
    console::Guarded([&] {
        for (Transfer transfer; !stop.stop_requested() && Exchange(transfer);) {
        }
    });
    m_running = false;
    m_statusCode = StatusCode::disconnected;
}

std::optional<Socket> TCPConnection::Open(const std::stop_token& stop, const Endpoint& endpoint) {
    std::vector<SocketAddress> addresses;
    try {
        addresses = SocketAddress::Resolve(endpoint.m_host, endpoint.m_port, stop);
    } catch (const std::exception& error) {
        AddLog("[NET_TRACK]: parse DNS failed, error={}", error.what());
        return std::nullopt;
    }
    AddLog("[NET_TRACK]: parse DNS success, number={}", addresses.size());

    try {
        for (const SocketAddress& address : addresses) {
            AddLog("[NET_TRACK]: Create socket[{}] by address={}, port={} ", Id, address.Text(), endpoint.m_port);
            Socket socket = Socket::Tcp(address);
            Configure(socket, endpoint.m_settings);
            const bool connected = TryAddress(socket, address, stop, Milliseconds(endpoint.m_settings.ConnectTimeOut));
            if (stop.stop_requested())
                break;
            AddLog("[NET_TRACK]: Socket[{}].Connected={}", Id, connected ? "True" : "False");
            if (connected)
                return socket;
        }
    } catch (const SocketError& error) {
        AddLog("[NET_TRACK]: Socket[{}] connect Error : {}", Id, error.what());
    }
    return std::nullopt;
}

bool TCPConnection::TryAddress(Socket& socket, const SocketAddress& address, const std::stop_token& stop,
                               Milliseconds limit) {
    const std::error_code outcome = socket.Connect(address, stop, limit);
    if (outcome != std::errc::operation_in_progress)
        return !outcome;

    // A slow attempt is still awaited; if it fails, no further address is tried.
    if (const std::error_code late = socket.FinishConnect(stop); late && !stop.stop_requested())
        throw SocketError(late.message());
    AddLog("[NET_TRACK]: Socket[{}] WaitOne() return False", Id);
    return true;
}

void TCPConnection::Configure(Socket& socket, const SocketSettings& settings) {
    try {
        socket.SetOption(IPPROTO_TCP, TCP_NODELAY, 1);
        socket.SetOption(SOL_SOCKET, SO_LINGER, linger{});
        if (settings.ReceiveBufferSize > 0)
            socket.SetOption(SOL_SOCKET, SO_RCVBUF, settings.ReceiveBufferSize);
        if (settings.SendBufferSize > 0)
            socket.SetOption(SOL_SOCKET, SO_SNDBUF, settings.SendBufferSize);
        if (settings.ReceiveTimeout > 0)
            socket.SetOption(SOL_SOCKET, SO_RCVTIMEO, ToTimeval(settings.ReceiveTimeout));
        if (settings.SendTimeout > 0)
            socket.SetOption(SOL_SOCKET, SO_SNDTIMEO, ToTimeval(settings.SendTimeout));
    } catch (const SocketError& error) {
        AddLog("[NET_TRACK]: Id=[{}] config socket error : {}", Id, error.what());
    }
}

bool TCPConnection::Exchange(Transfer& transfer) {
    if (!transfer.m_outgoing)
        transfer.m_outgoing = m_sendQueue.Pop();
    if (!transfer.m_unframed.empty() && !Frame(transfer))
        return false;
    // Only what the main thread has made room for is read; a wake-up comes when it takes packets.
    const auto may_read = [&] { return transfer.m_unframed.empty() && HasRoom(); };
    const Socket::Readiness ready =
        m_socket->Wait({.m_readable = may_read(), .m_writable = transfer.m_outgoing != nullptr}, m_waker);
    if (ready.m_readable && !ReceiveStep(transfer))
        return false;
    if (!ready.m_writable || SendStep(transfer))
        return true;
    // A peer that answers and closes makes the next send fail; its answers still count.
    while (may_read() && m_socket->Wait({.m_readable = true}, m_waker, Milliseconds(0)).m_readable &&
           ReceiveStep(transfer)) {
    }
    return false;
}

bool TCPConnection::HasRoom() const {
    return m_recvQueue.Count() < kMaxWaitingPackets && m_recvBytes < kMaxWaitingBytes;
}

void TCPConnection::Queue(std::unique_ptr<NetPacket> packet) {
    m_recvBytes += CountOf(packet->DataBuffer());
    m_recvQueue.Push(std::move(packet));
}

bool TCPConnection::ReceiveStep(Transfer& transfer) {
    try {
        const std::optional<BytesView> bytes = m_socket->Receive(transfer.m_received);
        if (bytes && bytes->empty()) {
            AddLog("[NET_TRACK]: Server disconnected, Id=[{}]", Id);
            return false;
        }
        if (!bytes)
            return true;
        transfer.m_unframed = *bytes;
        return Frame(transfer);
    } catch (const SocketError& error) {
        AddLog("[NET_TRACK]: Socket[{}] recv data error : {}", Id, error.what());
        return false;
    }
}

bool TCPConnection::Frame(Transfer& transfer) {
    BytesView& bytes = transfer.m_unframed;
    for (int32_t written = 0; !bytes.empty() && HasRoom(); bytes.remove_prefix(static_cast<size_t>(written))) {
        if (!transfer.m_incoming)
            transfer.m_incoming = NewPacket();
        if (!transfer.m_incoming->Recv(bytes, written)) {
            AddLog("[NET_TRACK]: Recv packet failed, Id=[{}]", Id);
            return false;
        }
        if (transfer.m_incoming->IsRecvComplete())
            Queue(std::move(transfer.m_incoming));
    }
    return true;
}

bool TCPConnection::SendStep(Transfer& transfer) {
    const BytesView packet = transfer.m_outgoing->Data();
    try {
        transfer.m_sent += m_socket->Send(packet.substr(transfer.m_sent));
    } catch (const SocketError& error) {
        AddLog("[NET_TRACK]: Socket[{}] send data error : {}", Id, error.what());
        AddLog("[NET_TRACK]: Send failed, Id=[{}]", Id);
        return false;
    }
    if (transfer.m_sent == packet.size()) {
        transfer.m_sent = 0;
        Recycle(std::move(transfer.m_outgoing));
    }
    return true;
}

}  // namespace kavo
