#include "net/endpoint/endpoint_probe.h"

#include "base/socket.h"
#include "core/log/debuger.h"
#include "net/endpoint/net_selection_mgr.h"
#include "platform/engine/clock.h"

namespace kavo::QZ::NetSelection {
namespace {

constexpr Milliseconds kStepLimit{5000};
constexpr double kSecondsBetweenConnections = 1;
constexpr Milliseconds kPausePollInterval{5};

/// Round trips take real time whatever the engine's clock does.
int64_t Ticks() {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Tick>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Pause(const std::stop_token& stop) {
    const double end = engine::Time::PreciseRealTime() + kSecondsBetweenConnections;
    while (!stop.stop_requested() && engine::Time::PreciseRealTime() < end)
        std::this_thread::sleep_for(kPausePollInterval);
}

std::optional<SocketAddress> FirstAddress(const NetSelectionResult& endpoint, const std::stop_token& stop) {
    try {
        const auto addresses = SocketAddress::Resolve(endpoint.m_domain, endpoint.m_port, stop, kStepLimit);
        return addresses.empty() ? std::nullopt : std::optional(addresses.front());
    } catch (const SocketError&) {
        return std::nullopt;
    }
}

/// Any first bytes, or a close, count as the answer.
void Ping(Socket& socket, BytesView ping, const std::stop_token& stop) {
    const Waker waker;
    const std::stop_callback wake_on_stop(stop, waker.WakeAction());
    if (socket.Send(ping) != ping.size() || !socket.Wait({.m_readable = true}, waker, kStepLimit).m_readable)
        throw SocketError("the ping was not answered");
    std::array<char, 8192> answer;
    socket.Receive(answer);
}

void AddTestConnection(NetSelectionResult& sums, const SocketAddress& address, BytesView ping,
                       const std::stop_token& stop) {
    Socket socket = Socket::Tcp(address);
    const int64_t started = Ticks();
    if (const std::error_code error = socket.Connect(address, stop, kStepLimit))
        throw SocketError(error.message());
    const int64_t connected = Ticks();
    Ping(socket, ping, stop);
    sums.m_socket_connect_time += NetSelectionMgr::CalculateNetTime(started, connected);
    sums.m_socket_send_time += NetSelectionMgr::CalculateNetTime(connected, Ticks());
    socket.Shutdown();
}

}  // namespace

void MeasureEndpoint(NetSelectionResult& endpoint, int32_t count, BytesView ping, const std::stop_token& stop) {
    const std::optional<SocketAddress> address = FirstAddress(endpoint, stop);
    if (!address) {
        Debuger::LogError("[Error IPAddress]");
        return;
    }
    NetSelectionResult measured{endpoint.m_net_name, endpoint.m_domain, endpoint.m_port};
    try {
        for (int32_t i = 0; i < count && !stop.stop_requested(); ++i) {
            AddTestConnection(measured, *address, ping, stop);
            Pause(stop);
        }
        endpoint = measured;
    } catch (const SocketError&) {
        // The endpoint keeps the times of its last complete test.
    }
}

}  // namespace kavo::QZ::NetSelection
