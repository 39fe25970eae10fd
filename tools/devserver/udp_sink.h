#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/socket.h"

namespace kavo::devserver {

/// The UDP log collector: it keeps every datagram.
class UdpSink {
public:
    /// Port 0 takes any free one.
    explicit UdpSink(int32_t port = 0);

    int32_t Port() const { return m_socket.LocalAddress().Port(); }
    std::vector<std::string> Lines() const;

private:
    void Run(const std::stop_token& stop);

    Socket m_socket;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::jthread m_thread;
};

}  // namespace kavo::devserver
