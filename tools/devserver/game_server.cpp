/*
 * Runs a TCP server with one accepting thread and one thread for each connection. Received bytes
 * are cut into packets, each is answered through the handlers, and the answer goes into the
 * connection's outbox, from which the connection's own thread sends it when due. Pushes and
 * hang-ups from other threads take the same outbox, so a single thread writes to each socket. The
 * server's state mutex guards the account, the faults and the list of connections; each outbox has
 * its own mutex.
 */
#include "tools/devserver/game_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>

#include "base/arithmetic.h"
#include "base/console.h"

namespace kavo::devserver {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Milliseconds kPauseBetweenPieces{1};

Socket ListenOnLoopback(int32_t port) {
    const SocketAddress address = SocketAddress::Resolve(kLoopback, port).front();
    Socket listener = Socket::Tcp(address);
    // Lets a restarted server bind a port while connections of the previous run still linger in
    // TIME_WAIT.
    listener.SetOption(SOL_SOCKET, SO_REUSEADDR, 1);
    listener.Bind(address);
    listener.Listen();
    return listener;
}

}  // namespace

/// One client connection and its thread.
class GameServer::Connection {
public:
    // `m_thread` is declared last, so `Run` starts when all other members exist, and destruction
    // joins it before they go.
    Connection(GameServer& server, Socket socket, int32_t number)
        : m_number(number),
          m_server(server),
          m_socket(std::move(socket)),
          m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

    /// Delivers `bytes` in the manner that `answer` asks for.
    void Send(Bytes bytes, const Answer& answer) {
        const std::lock_guard lock(m_mutex);
        // Ordered by due time, so an answer without delay overtakes an earlier one delayed by 500
        // ms; equal times keep their order of insertion.
        m_outbox.emplace(Clock::now() + answer.m_delay, Outgoing{std::move(bytes), answer.m_split, answer.m_hang_up});
        // Cuts short a wait in `Receive` whose timeout was computed before this entry was added.
        m_waker.Wake();
    }

    const int32_t m_number;
    std::atomic<bool> m_open = true;
    std::atomic<bool> m_is_push = false;

private:
    struct Outgoing {
        Bytes m_bytes;
        size_t m_split = 0;
        bool m_hang_up = false;
    };

    void Run(const std::stop_token& stop) {
        const std::stop_callback wake_on_stop(stop, m_waker.WakeAction());
        try {
            m_socket.SetOption(IPPROTO_TCP, TCP_NODELAY, 1);
            while (!stop.stop_requested() && SendDue(stop) && Receive()) {
            }
        } catch (const SocketError&) {
            // A client may go away at any moment.
        } catch (const std::exception& error) {
            m_server.ReportFault(error);
        }
        // From here on the accepting thread may destroy this connection.
        m_open = false;
        console::Guarded([this] { m_socket.Shutdown(); });
    }

    bool Receive() {
        // A timeout or a wake-up is no end: returning true takes `Run` back to `SendDue`.
        if (!m_socket.Wait({.m_readable = true}, m_waker, TimeToNextSend()).m_readable)
            return true;
        std::array<char, 16384> buffer;
        const std::optional<BytesView> bytes = m_socket.Receive(buffer);
        // An empty view means that the client closed its side; no value means that nothing was
        // there to read.
        if (bytes && bytes->empty())
            return false;
        m_stream += bytes.value_or("");
        // TCP keeps no packet borders: one read may bring several packets or part of one, and an
        // incomplete rest stays in `m_stream`.
        while (std::optional<Bytes> packet = wire::TakePacket(m_stream))
            m_server.Serve(*this, std::move(*packet));
        return true;
    }

    Milliseconds TimeToNextSend() {
        const std::lock_guard lock(m_mutex);
        if (m_outbox.empty())
            return kNoTimeLimit;
        // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the entry is due.
        return std::max(Milliseconds(0), std::chrono::ceil<Milliseconds>(m_outbox.begin()->first - Clock::now()));
    }

    std::optional<Outgoing> TakeDue() {
        const std::lock_guard lock(m_mutex);
        if (m_outbox.empty() || m_outbox.begin()->first > Clock::now())
            return std::nullopt;
        return std::move(m_outbox.extract(m_outbox.begin()).mapped());
    }

    /// False when the connection is to end.
    bool SendDue(const std::stop_token& stop) {
        while (const std::optional<Outgoing> outgoing = TakeDue()) {
            // With a split of 4, ten bytes go out as 4, 4 and 2 if the socket takes each piece
            // whole; otherwise the next piece starts where the last send stopped.
            for (BytesView rest = outgoing->m_bytes; !rest.empty() && !stop.stop_requested();) {
                m_socket.Wait({.m_writable = true}, m_waker);
                rest.remove_prefix(m_socket.Send(outgoing->m_split > 0 ? rest.substr(0, outgoing->m_split) : rest));
                if (outgoing->m_split > 0)
                    std::this_thread::sleep_for(kPauseBetweenPieces);
            }
            // Checked after the bytes, so an entry without any, as from `HangUp`, closes at once.
            if (outgoing->m_hang_up || stop.stop_requested())
                return false;
        }
        return true;
    }

    GameServer& m_server;
    Socket m_socket;
    Waker m_waker;
    Bytes m_stream;
    std::mutex m_mutex;
    std::multimap<Clock::time_point, Outgoing> m_outbox;
    std::jthread m_thread;
};

GameServer::GameServer(int32_t port, wire::Secrets secrets)
    : m_secrets(std::move(secrets)), m_listener(ListenOnLoopback(port)) {
    // A default that a later `On("login", ...)` replaces.
    On("login", Answer{.m_tables = {{"account_user_node", R"({"rid":"dev-account"})"}}});
    m_thread =
        std::jthread([this](const std::stop_token& stop) { console::Guarded([&] { AcceptConnections(stop); }); });
}

GameServer::~GameServer() {
    // Assigning an empty thread stops and joins the accepting one, so no connection can be added
    // while the list is cleared.
    m_thread = {};
    m_connections.clear();
}

void GameServer::SetAccount(const wire::Account& account) {
    const std::lock_guard lock(m_state_mutex);
    m_account = account;
}

void GameServer::Push(int32_t service_type, const Answer& answer) {
    const auto open = Open();
    if (open.empty())
        throw Error("no client is connected");
    // Prefers the connection that sent "heart_beat_push", else takes the oldest open one.
    const auto push = std::ranges::find_if(open, [](const auto& connection) { return connection->m_is_push.load(); });
    (push != open.end() ? *push : open.front())->Send(WriteAnswer(service_type, 0, answer), answer);
}

void GameServer::HangUp() {
    for (const auto& connection : Open())
        connection->Send({}, {.m_hang_up = true});
}

int32_t GameServer::OpenConnections() const {
    return CountOf(Open());
}

int32_t GameServer::AcceptedConnections() const {
    const std::lock_guard lock(m_state_mutex);
    return m_accepted;
}

std::vector<std::string> GameServer::Faults() const {
    const std::lock_guard lock(m_state_mutex);
    return m_faults;
}

void GameServer::AcceptConnections(const std::stop_token& stop) {
    const Waker waker;
    const std::stop_callback wake_on_stop(stop, waker.WakeAction());
    while (!stop.stop_requested()) {
        m_listener.Wait({.m_readable = true}, waker);
        while (std::optional<Socket> socket = m_listener.Accept()) {
            const std::lock_guard lock(m_state_mutex);
            if (m_close_on_accept) {
                ++m_accepted;
                continue;
            }
            // Destroying a connection joins its thread while this lock is held, so that thread
            // must not take `m_state_mutex` after clearing `m_open`.
            std::erase_if(m_connections, [](const auto& connection) { return !connection->m_open; });
            m_connections.push_back(std::make_shared<Connection>(*this, std::move(*socket), ++m_accepted));
        }
    }
}

void GameServer::Serve(Connection& connection, Bytes packet) {
    Request request = wire::ReadRequest(std::move(packet), m_secrets);
    request.m_connection = connection.m_number;
    if (request.m_command == "heart_beat_push")
        connection.m_is_push = true;
    const Answer answer = AnswerTo(request);
    // Only queues the answer; `SendDue` delivers it on the next round of `Run`.
    connection.Send(WriteAnswer(wire::AnswerType(request.m_service_type), request.m_seq, answer), answer);
}

void GameServer::ReportFault(const std::exception& error) {
    console::LogError(fmt::format("[server] {}", error.what()));
    const std::lock_guard lock(m_state_mutex);
    m_faults.emplace_back(error.what());
}

Bytes GameServer::WriteAnswer(int32_t service_type, uint32_t seq, const Answer& answer) const {
    // The empty result is still queued, so a silent answer can hang up after its delay.
    if (answer.m_silent)
        return {};
    const std::lock_guard lock(m_state_mutex);
    // Raw bytes skip both envelope and compression, but are still repeated `m_copies` times.
    const Bytes packet = answer.m_raw ? *answer.m_raw
                                      : wire::WritePacket({wire::WriteEnvelope(service_type, seq, m_account, answer)},
                                                          answer.m_compress);
    Bytes copies;
    for (int32_t i = 0; i < answer.m_copies; ++i)
        copies += packet;
    return copies;
}

std::vector<std::shared_ptr<GameServer::Connection>> GameServer::Open() const {
    const std::lock_guard lock(m_state_mutex);
    // The copied pointers keep each connection alive for the caller even if the accepting thread
    // drops it meanwhile.
    auto open = m_connections;
    std::erase_if(open, [](const auto& connection) { return !connection->m_open; });
    return open;
}

}  // namespace kavo::devserver
