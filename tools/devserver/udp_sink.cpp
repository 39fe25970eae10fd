#include "tools/devserver/udp_sink.h"

#include "base/console.h"
#include "tools/devserver/answers.h"

namespace kavo::devserver {
namespace {

constexpr size_t kLargestDatagram = 65536;

Socket BindToLoopback(int32_t port) {
    const SocketAddress address = SocketAddress::Resolve(kLoopback, port).front();
    Socket socket = Socket::Udp(address);
    socket.Bind(address);
    return socket;
}

}  // namespace

UdpSink::UdpSink(int32_t port)
    : m_socket(BindToLoopback(port)),
      m_thread([this](const std::stop_token& stop) { console::Guarded([&] { Run(stop); }); }) {}

std::vector<std::string> UdpSink::Lines() const {
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

void UdpSink::Run(const std::stop_token& stop) {
    const Waker waker;
    const std::stop_callback wake_on_stop(stop, waker.WakeAction());
    Bytes buffer(kLargestDatagram, '\0');
    while (!stop.stop_requested()) {
        m_socket.Wait({.m_readable = true}, waker);
        while (const std::optional<BytesView> line = m_socket.Receive(buffer)) {
            const std::lock_guard lock(m_mutex);
            m_lines.emplace_back(*line);
        }
    }
}

}  // namespace kavo::devserver
