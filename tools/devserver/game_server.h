#pragma once

#include <atomic>
#include <thread>

#include "tools/devserver/answers.h"
#include "tools/devserver/wire.h"

namespace kavo::devserver {

/// The game socket. It accepts any number of connections, checks each request and answers it as `On` says; a request
/// that fails a check is logged and closes its connection.
///
///     GameServer server;
///     server.On("init", Answer{.m_tables = {{"op_new_maintain", "{}"}}});
class GameServer : public Answers {
public:
    /// Port 0 takes any free one.
    explicit GameServer(int32_t port = 0, wire::Secrets secrets = wire::Secrets::FromSettings());
    ~GameServer();

    int32_t Port() const { return m_listener.LocalAddress().Port(); }
    void SetAccount(const wire::Account& account);

    /// Sends an unasked packet on the push connection or, while none has shown itself, on the oldest one.
    void Push(int32_t service_type, const Answer& answer = {});
    /// Closes every connection; new ones are still accepted.
    void HangUp();
    /// Closes each new connection as soon as it is accepted.
    void CloseOnAccept() { m_close_on_accept = true; }

    int32_t OpenConnections() const;
    int32_t AcceptedConnections() const;
    /// Why requests were refused.
    std::vector<std::string> Faults() const;

private:
    class Connection;

    void AcceptConnections(const std::stop_token& stop);
    void Serve(Connection& connection, Bytes packet);
    void ReportFault(const std::exception& error);
    Bytes WriteAnswer(int32_t service_type, uint32_t seq, const Answer& answer) const;
    std::vector<std::shared_ptr<Connection>> Open() const;

    const wire::Secrets m_secrets;
    Socket m_listener;

    mutable std::mutex m_state_mutex;
    wire::Account m_account;
    int32_t m_accepted = 0;
    std::vector<std::string> m_faults;
    std::vector<std::shared_ptr<Connection>> m_connections;
    std::atomic<bool> m_close_on_accept = false;

    std::jthread m_thread;
};

}  // namespace kavo::devserver
