#include "net/legacy/asynchronous_socket.h"

#include "base/console.h"
#include "base/number_format.h"
#include "core/config/util_user_data.h"
#include "core/log/debuger.h"
#include "core/util/game_util.h"
#include "net/udp/udp_sender.h"
#include "platform/engine/dispatcher.h"

namespace kavo {

AsynchronousSocket::AsynchronousSocket(const std::string& tag, std::string host, int32_t port, Handlers handlers)
    : m_tag(tag + "[AsynchronousSocket]"), m_host(std::move(host)), m_port(port), m_handlers(std::move(handlers)) {}

AsynchronousSocket::~AsynchronousSocket() {
    m_thread = {};
    if (!m_socket)
        return;
    Debuger::Log(fmt::format("{}{}Disconnect!", m_tag, m_socket->Handle()));
    try {
        m_socket->Shutdown();
    } catch (const SocketError& error) {
        Debuger::LogError(fmt::format("{}Disconnect Exception!{}", m_tag, error.what()));
    }
}

void AsynchronousSocket::Connect(std::vector<std::string>& tried) {
    NetWorkChanged(SocketStatus::Connecting);
    m_thread =
        std::jthread([this, &tried](const std::stop_token& stop) { console::Guarded([&] { Run(stop, tried); }); });
}

void AsynchronousSocket::Send(Bytes packet) {
    m_outbox.Push(std::move(packet));
    m_waker.Wake();
}

void AsynchronousSocket::Run(const std::stop_token& stop, std::vector<std::string>& tried) {
    const std::optional<SocketAddress> address = ChooseAddress(stop, tried);
    if (!address || !Open(stop, *address))
        return;
    const std::stop_callback wake_on_stop(stop, m_waker.WakeAction());
    while (!stop.stop_requested() && GameUtil::IsPlaying)
        if (const std::optional<SocketStatus> end = Exchange())
            return NetWorkChanged(*end);
}

std::optional<SocketAddress> AsynchronousSocket::ChooseAddress(const std::stop_token& stop,
                                                               std::vector<std::string>& tried) {
    try {
        const std::vector<SocketAddress> addresses = SocketAddress::Resolve(m_host, m_port, stop);
        if (addresses.empty())
            throw SocketError("can not parse host : " + m_host);
        return NextAddress(addresses, tried);
    } catch (const SocketError& error) {
        if (!stop.stop_requested())
            ReportFailure("dns exception!", error);
        return std::nullopt;
    }
}

const SocketAddress& AsynchronousSocket::NextAddress(const std::vector<SocketAddress>& addresses,
                                                     std::vector<std::string>& tried) {
    auto fresh = std::ranges::find_if(
        addresses, [&](const SocketAddress& address) { return std::ranges::count(tried, address.Text()) == 0; });
    if (fresh == addresses.end()) {
        tried.clear();
        fresh = addresses.begin();
    }
    tried.push_back(fresh->Text());
    return *fresh;
}

bool AsynchronousSocket::Open(const std::stop_token& stop, const SocketAddress& address) {
    engine::Dispatcher::Post([ip = address.Text()] { UtilUserData::State().SoctetIp = ip; });
    UDPSender::sendMessageOnlyDeviceid("parse address suc, ip:" + address.Text());
    try {
        m_socket = Socket::Tcp(address);
        Debuger::Log(fmt::format("{}BeginConnect:{}:{}", m_tag, address.Text(), m_port));
        if (m_socket->Connect(address, stop)) {
            NetWorkChanged(SocketStatus::Error);
            return false;
        }
    } catch (const SocketError& error) {
        ReportFailure("connect exception!", error);
        return false;
    }
    Debuger::Log(m_tag + "connect success!");
    UDPSender::sendMessageOnlyDeviceid("connect suc, is_ipv4:" + FormatBool(address.IsIPv4()));
    NetWorkChanged(SocketStatus::Connected);
    return true;
}

std::optional<SocketStatus> AsynchronousSocket::Exchange() {
    if (m_unsent.empty())
        m_unsent = m_outbox.Pop();
    const Socket::Readiness ready = m_socket->Wait({.m_readable = true, .m_writable = !m_unsent.empty()}, m_waker);
    const std::optional<SocketStatus> end = ready.m_readable ? Receive() : std::nullopt;
    return !end && ready.m_writable ? SendPending() : end;
}

std::optional<SocketStatus> AsynchronousSocket::Receive() {
    try {
        const std::optional<BytesView> bytes = m_socket->Receive(m_socket_buffer);
        if (bytes && bytes->empty())
            return SocketStatus::Closed;
        return ProcessBytes(bytes.value_or("")) ? std::nullopt : std::optional(SocketStatus::Error);
    } catch (const SocketError& error) {
        Debuger::LogError(fmt::format("{}receive Exception!{}", m_tag, error.what()));
        return SocketStatus::Closed;
    }
}

std::optional<SocketStatus> AsynchronousSocket::SendPending() {
    try {
        m_unsent.erase(0, m_socket->Send(m_unsent));
        return std::nullopt;
    } catch (const SocketError& error) {
        Debuger::LogError(fmt::format("{}send Exception!{}", m_tag, error.what()));
        return SocketStatus::Closed;
    }
}

bool AsynchronousSocket::ProcessBytes(BytesView bytes) {
    for (int32_t written = 0; !bytes.empty(); bytes.remove_prefix(static_cast<size_t>(written))) {
        if (!m_incoming.Recv(bytes, written)) {
            m_socket->Shutdown();
            return false;
        }
        if (m_incoming.IsRecvComplete()) {
            m_handlers.m_message_processor(m_incoming.Data());
            m_incoming.Reset();
        }
    }
    return true;
}

void AsynchronousSocket::ReportFailure(std::string_view what, const std::exception& error) {
    const std::string text = fmt::format("{}{}{}", m_tag, what, error.what());
    Debuger::LogError(text);
    UDPSender::sendMessageOnlyDeviceid(text);
    NetWorkChanged(SocketStatus::Error);
}

void AsynchronousSocket::NetWorkChanged(SocketStatus status) {
    Debuger::Log(fmt::format("{}NetWorkChanged status!{}", m_tag, EnumName(status)));
    if (std::exchange(m_socket_status, status) != status)
        m_handlers.m_network_event(status);
}

}  // namespace kavo
