#pragma once

#include "net/connection/connect_pacer.h"
#include "net/net_test.h"
#include "net/socket/net_socket_protocol.h"

namespace kavo::test {

/// The socket layer, connected to the development server, which never answers the command "silent".
class SocketTest : public NetTest {
protected:
    SocketTest() { m_game.On("silent", Answer{.m_silent = true}); }

    void SetUp() override {
        NetSocketProtocol::Connect(devserver::kLoopback, m_game.Port());
        ASSERT_TRUE(RunUntil([&] { return m_log.Contains("OnConnected, Id=[0]") && m_game.OpenConnections() == 1; }));
    }

    NetReqPtr Send(const std::string& command, int32_t request_type = 0) {
        NetReqPtr request = Request(command, request_type);
        NetSocketProtocol::AddRequest(request);
        return request;
    }

    [[nodiscard]] bool Await(const NetReqPtr& request) {
        return RunUntil([&] { return request->isDone(); });
    }
    [[nodiscard]] bool ServerSees(std::string_view command, size_t times = 1) {
        return RunUntil([&] { return m_game.Requests(command).size() >= times; });
    }
    /// The attempts to one address are a second apart at least.
    [[nodiscard]] static bool AwaitReconnection() {
        Frame(ConnectPacer::kFirstPause + 0.25);
        return RunUntil(&NetSocketProtocol::IsConnected);
    }
};

}  // namespace kavo::test
