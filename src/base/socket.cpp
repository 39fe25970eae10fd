#include "base/socket.h"

#include <cerrno>
#include <future>

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace kavo {
namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr Milliseconds kLookupPollInterval{2};

[[noreturn]] void RaiseSystemError() {
    throw SocketError(std::generic_category().message(errno));
}

template <class Result>
Result Checked(Result result) {
    if (result < 0)
        RaiseSystemError();
    return result;
}

bool WouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

bool IsLiteralAddress(const std::string& host) {
    addrinfo hints{.ai_flags = AI_NUMERICHOST};
    addrinfo* list = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0)
        return false;
    freeaddrinfo(list);
    return true;
}

}  // namespace

std::vector<SocketAddress> SocketAddress::Lookup(const std::string& host, int32_t port, int flags) {
    addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* list = nullptr;
    if (const int code = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list))
        throw SocketError(gai_strerror(code));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(list, &freeaddrinfo);

    std::vector<SocketAddress> addresses;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET && entry->ai_family != AF_INET6)
            continue;
        SocketAddress& address = addresses.emplace_back();
        address.m_size = entry->ai_addrlen;
        std::memcpy(&address.m_storage, entry->ai_addr, entry->ai_addrlen);
    }
    return addresses;
}

std::vector<SocketAddress> SocketAddress::Resolve(const std::string& host, int32_t port, std::stop_token stop,
                                                  Milliseconds limit) {
    if (!std::in_range<uint16_t>(port))
        throw SocketError(fmt::format("{} is not a port", port));
    if (IsLiteralAddress(host))
        return Lookup(host, port, AI_NUMERICHOST);

    // The resolver cannot be interrupted, so it gets a thread that nobody has to wait for.
    std::packaged_task lookup([host, port] { return Lookup(host, port, 0); });
    auto result = lookup.get_future();
    std::thread(std::move(lookup)).detach();

    const auto start = std::chrono::steady_clock::now();
    while (result.wait_for(kLookupPollInterval) != std::future_status::ready) {
        if (stop.stop_requested())
            throw SocketError("the lookup was cancelled");
        if (limit != kNoTimeLimit && std::chrono::steady_clock::now() - start > limit)
            throw SocketError("the lookup timed out");
    }
    return result.get();
}

std::string SocketAddress::Text() const {
    std::array<char, NI_MAXHOST> text{};
    getnameinfo(Raw(), m_size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
    return text.data();
}

int32_t SocketAddress::Port() const {
    return ntohs(IsIPv4() ? reinterpret_cast<const sockaddr_in*>(&m_storage)->sin_port
                          : reinterpret_cast<const sockaddr_in6*>(&m_storage)->sin6_port);
}

Descriptor::Descriptor(int descriptor) : m_descriptor(Checked(descriptor)) {}

Descriptor::Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

Descriptor::~Descriptor() {
    if (m_descriptor >= 0)
        close(m_descriptor);
}

Waker::Waker() : m_event(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

void Waker::Wake() const {
    eventfd_write(m_event.Get(), 1);
}

Socket Socket::Tcp(const SocketAddress& address) {
    return Socket(socket(address.m_storage.ss_family, SOCK_STREAM | kSocketFlags, 0));
}

Socket Socket::Udp(const SocketAddress& address) {
    return Socket(socket(address.m_storage.ss_family, SOCK_DGRAM | kSocketFlags, 0));
}

std::error_code Socket::Connect(const SocketAddress& address, std::stop_token stop, Milliseconds limit) {
    if (connect(Handle(), address.Raw(), address.m_size) == 0)
        return {};
    if (errno != EINPROGRESS)
        return {errno, std::generic_category()};
    return FinishConnect(std::move(stop), limit);
}

std::error_code Socket::FinishConnect(std::stop_token stop, Milliseconds limit) {
    const Waker waker;
    const std::stop_callback wake_on_stop(stop, waker.WakeAction());
    const Readiness ready = Wait({.m_writable = true}, waker, limit);
    if (stop.stop_requested())
        return std::make_error_code(std::errc::operation_canceled);
    if (!ready.m_writable && !ready.m_readable)
        return std::make_error_code(std::errc::operation_in_progress);
    return {GetOption<int>(SOL_SOCKET, SO_ERROR), std::generic_category()};
}

void Socket::Bind(const SocketAddress& address) {
    Checked(bind(Handle(), address.Raw(), address.m_size));
}

void Socket::Listen() {
    Checked(listen(Handle(), SOMAXCONN));
}

std::optional<Socket> Socket::Accept() {
    const int peer = accept4(Handle(), nullptr, nullptr, kSocketFlags);
    if (peer < 0 && (WouldBlock() || errno == ECONNABORTED))
        return std::nullopt;
    return Socket(peer);
}

SocketAddress Socket::LocalAddress() const {
    SocketAddress address;
    Checked(getsockname(Handle(), reinterpret_cast<sockaddr*>(&address.m_storage), &address.m_size));
    return address;
}

Socket::Readiness Socket::Wait(Readiness wanted, const Waker& waker, Milliseconds limit) const {
    const auto events = static_cast<int16_t>((wanted.m_readable ? POLLIN : 0) | (wanted.m_writable ? POLLOUT : 0));
    std::array<pollfd, 2> watched{{{Handle(), events, 0}, {waker.m_event.Get(), POLLIN, 0}}};
    while (poll(watched.data(), watched.size(), static_cast<int>(limit.count())) < 0)
        if (errno != EINTR)
            RaiseSystemError();
    if (eventfd_t count = 0; watched[1].revents != 0)
        eventfd_read(watched[1].fd, &count);
    return {.m_readable = (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0,
            .m_writable = (watched[0].revents & POLLOUT) != 0};
}

std::optional<BytesView> Socket::Receive(std::span<char> buffer) {
    const ssize_t count = recv(Handle(), buffer.data(), buffer.size(), 0);
    if (count < 0 && WouldBlock())
        return std::nullopt;
    return BytesView(buffer.data(), static_cast<size_t>(Checked(count)));
}

size_t Socket::Send(BytesView bytes) {
    const ssize_t count = send(Handle(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return count < 0 && WouldBlock() ? 0 : static_cast<size_t>(Checked(count));
}

size_t Socket::SendTo(BytesView datagram, const SocketAddress& address) {
    return static_cast<size_t>(
        Checked(sendto(Handle(), datagram.data(), datagram.size(), MSG_NOSIGNAL, address.Raw(), address.m_size)));
}

void Socket::Shutdown() {
    if (shutdown(Handle(), SHUT_RDWR) < 0 && errno != ENOTCONN)
        RaiseSystemError();
}

void Socket::SetRawOption(int level, int name, const void* value, socklen_t size) {
    Checked(setsockopt(Handle(), level, name, value, size));
}

void Socket::GetRawOption(int level, int name, void* value, socklen_t size) const {
    Checked(getsockopt(Handle(), level, name, value, &size));
}

}  // namespace kavo
