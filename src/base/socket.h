#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <system_error>
#include <vector>

#include <sys/socket.h>

#include "base/bytes.h"
#include "base/error.h"

/// The operating system's sockets. They never block and never raise SIGPIPE; every wait can be ended by another thread.
namespace kavo {

struct SocketError : Error {
    explicit SocketError(const std::string& message) : Error("SocketError", message) {}
};

using Milliseconds = std::chrono::milliseconds;
inline constexpr Milliseconds kNoTimeLimit{-1};

/// An IPv4 or IPv6 address with a port.
class SocketAddress {
public:
    /// The addresses of `host` in the resolver's order. Raises `SocketError` when the lookup fails, takes longer than
    /// `limit` or is stopped, and for a port outside 0 to 65535.
    static std::vector<SocketAddress> Resolve(const std::string& host, int32_t port, std::stop_token stop = {},
                                              Milliseconds limit = kNoTimeLimit);

    bool IsIPv4() const { return m_storage.ss_family == AF_INET; }
    /// The address without the port.
    std::string Text() const;
    int32_t Port() const;

private:
    friend class Socket;
    static std::vector<SocketAddress> Lookup(const std::string& host, int32_t port, int flags);

    const sockaddr* Raw() const { return reinterpret_cast<const sockaddr*>(&m_storage); }

    sockaddr_storage m_storage{};
    socklen_t m_size = sizeof(m_storage);
};

/// Owns a file descriptor.
class Descriptor {
public:
    /// Takes the result of a system call, and raises `SocketError` when that failed.
    explicit Descriptor(int descriptor);
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

/// Ends a `Socket::Wait` from any thread. A wake-up that comes early ends the next wait.
class Waker {
public:
    Waker();
    void Wake() const;

    /// For a `std::stop_callback`.
    auto WakeAction() const {
        return [this] { Wake(); };
    }

private:
    friend class Socket;
    Descriptor m_event;
};

/// Failures raise `SocketError`, except those of connecting, which are an everyday result.
class Socket {
public:
    struct Readiness {
        /// Also set when the link has been closed or has failed: the next `Receive` tells which.
        bool m_readable = false;
        bool m_writable = false;
    };

    /// A socket of the address's family.
    static Socket Tcp(const SocketAddress& address);
    static Socket Udp(const SocketAddress& address);

    /// Gives no error once connected, `operation_canceled` when stopped, and `operation_in_progress` when `limit` ran
    /// out; the attempt then goes on, and `FinishConnect` waits for it again.
    std::error_code Connect(const SocketAddress& address, std::stop_token stop, Milliseconds limit = kNoTimeLimit);
    std::error_code FinishConnect(std::stop_token stop, Milliseconds limit = kNoTimeLimit);

    void Bind(const SocketAddress& address);
    void Listen();
    /// Nothing when no peer waits.
    std::optional<Socket> Accept();
    SocketAddress LocalAddress() const;

    /// Waits for one of the `wanted` states. Neither is set after a wake-up or when `limit` ran out.
    Readiness Wait(Readiness wanted, const Waker& waker, Milliseconds limit = kNoTimeLimit) const;

    /// The bytes read into `buffer`: empty when the peer has closed, nothing when none have arrived yet.
    std::optional<BytesView> Receive(std::span<char> buffer);
    /// How many bytes were taken: 0 while the send buffer is full.
    size_t Send(BytesView bytes);
    size_t SendTo(BytesView datagram, const SocketAddress& address);
    /// Tells the peer that nothing more will be sent or read.
    void Shutdown();

    template <class Option>
    void SetOption(int level, int name, const Option& value) {
        SetRawOption(level, name, &value, sizeof(value));
    }
    template <class Option>
    Option GetOption(int level, int name) const {
        Option value{};
        GetRawOption(level, name, &value, sizeof(value));
        return value;
    }

    int Handle() const { return m_descriptor.Get(); }

private:
    explicit Socket(int descriptor) : m_descriptor(descriptor) {}
    void SetRawOption(int level, int name, const void* value, socklen_t size);
    void GetRawOption(int level, int name, void* value, socklen_t size) const;

    Descriptor m_descriptor;
};

}  // namespace kavo
