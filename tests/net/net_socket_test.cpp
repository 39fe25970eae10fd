/*
 * Runs one NetSocket against the loopback development server, and the address rotation of
 * AsynchronousSocket by itself. The socket's callbacks store the latest status and the received
 * sequence numbers, and the tests wait on those records. UpdateUntil calls OnUpdate in each round,
 * while a plain RunUntil leaves that call out, so a test can let something happen on the server
 * side before the socket is next updated.
 */
#include "net/legacy/net_socket.h"

#include "net/endpoint/net_selection_mgr.h"
#include "net/legacy/asynchronous_socket.h"
#include "net/net_test.h"
#include "net/packet/big_endian.h"

namespace kavo::test {
namespace {

class SingleConnection : public NetTest {
protected:
    SingleConnection() {
        m_socket.SetNetStatusEventCallback([this](SocketStatus status) { m_status = status; });
        m_socket.SetPackageReceiveCallback([this](int32_t seq, const Package&) { m_received.push_back(seq); });
        m_socket.Init();
    }

    [[nodiscard]] bool UpdateUntil(const std::function<bool()>& done) {
        // The comma operator updates the socket first, so done() judges the state that this very
        // update left behind.
        return RunUntil([&] { return m_socket.OnUpdate(), done(); });
    }
    [[nodiscard]] bool AwaitStatus(SocketStatus status) {
        return UpdateUntil([&] { return m_status == status; });
    }

    int32_t Send(const std::string& command) {
        const NetReq request(command, 2003, 0);
        Package package;
        package.ParseNetReq(request);
        m_socket.AddPackage(request.m_seq_num, package);
        return request.m_seq_num;
    }

    // Empty until a status event arrives; a test that connects again resets it, or the old status
    // would satisfy AwaitStatus at once.
    std::optional<SocketStatus> m_status;
    std::vector<int32_t> m_received;
    // Declared last and therefore destroyed first, while the records that its callbacks write to
    // still exist.
    NetSocket m_socket{"[test]", std::make_shared<NetSocketHeartbeat>()};
};

TEST_F(SingleConnection, DeliversSplitAndJoinedPacketsAndSkipsBrokenOnes) {
    m_game.On("split", Answer{.m_split = 7});
    // The packet is framed correctly and only its content fails to parse, so the stream stays in
    // step and "joined" can still be read after it.
    m_game.On("broken", Answer{.m_raw = devserver::wire::WritePacket({"\xff"})});
    m_game.On("joined", Answer{.m_compress = true, .m_copies = 2});
    m_socket.Connect(false, devserver::kLoopback, m_game.Port());
    const int32_t split = Send("split");
    Send("broken");
    const int32_t joined = Send("joined");

    ASSERT_TRUE(UpdateUntil([&] { return m_received.size() == 3; }));
    EXPECT_THAT(m_received, ElementsAre(split, joined, joined));
    EXPECT_EQ(m_log.Count("m_is_invalid_pkg!!!"), 1);
}

TEST_F(SingleConnection, ASizeOutOfBoundsClosesTheLinkWithAnError) {
    for (const int32_t size : {16, 1 << 30}) {
        m_status.reset();
        // Four size bytes and 13 zeros make a bare 17-byte header: 16 is less than the header
        // itself, 1 << 30 far above the largest packet.
        m_game.On("a", Answer{.m_raw = ToBigEndian(size) + Bytes(13, '\0')});
        m_socket.Connect(false, devserver::kLoopback, m_game.Port());
        Send("a");
        ASSERT_TRUE(AwaitStatus(SocketStatus::Error));
        ASSERT_TRUE(RunUntil([&] { return m_game.OpenConnections() == 0; }));
    }
}

TEST_F(SingleConnection, ALinkThatClosesBeforeTheFirstUpdateIsNoticed) {
    m_socket.Connect(false, devserver::kLoopback, m_game.Port());
    ASSERT_TRUE(RunUntil([&] { return m_game.OpenConnections() == 1; }));
    m_game.HangUp();
    ASSERT_TRUE(RunUntil([&] { return m_log.Contains("[AsynchronousClient]NetWorkChanged status!Closed"); }));
    ASSERT_TRUE(AwaitStatus(SocketStatus::Closed));
}

TEST_F(SingleConnection, ReconnectsToTheSelectedEndpointUntilToldToStop) {
    using namespace QZ::NetSelection;
    // Connect gets a dead port and only the ranking names the live one, so reaching Connected
    // proves that the reconnect took the ranked endpoint.
    NetSelectionMgr::SetRanking(NetSelectionResultObj{{{"good", devserver::kLoopback, m_game.Port()}}});
    m_socket.Connect(false, devserver::kLoopback, DeadPort());
    ASSERT_TRUE(AwaitStatus(SocketStatus::Error));
    EXPECT_EQ(m_log.Count("reconnect!!"), 0);
    Frame(3.1);
    ASSERT_TRUE(AwaitStatus(SocketStatus::Connected));

    ASSERT_TRUE(RunUntil([&] { return m_game.OpenConnections() == 1; }));
    m_game.HangUp();
    ASSERT_TRUE(AwaitStatus(SocketStatus::Closed));
    m_socket.Disconnect();
    Frame(3.1);
    m_socket.OnUpdate();
    EXPECT_EQ(m_log.Count("[NetSocket]reconnect!!"), 1);
}

TEST(AddressRotation, EachConnectTakesTheNextAddressOfTheHostAndStartsOverWhenAllWereTried) {
    std::vector<SocketAddress> addresses = SocketAddress::Resolve("127.0.0.1", 4000);
    addresses.push_back(SocketAddress::Resolve("::1", 4000).front());
    std::vector<std::string> tried;
    std::vector<std::string> chosen;
    for (int attempt = 0; attempt < 3; ++attempt)
        chosen.push_back(AsynchronousSocket::NextAddress(addresses, tried).Text());
    // On the third attempt both addresses are in the tried list, so it is emptied and the first
    // address is chosen again.
    EXPECT_THAT(chosen, ElementsAre("127.0.0.1", "::1", "127.0.0.1"));
    EXPECT_THAT(tried, ElementsAre("127.0.0.1")) << "the list started over";

    // An address tried for the host before is passed over even when it comes first.
    tried = {"::1"};
    EXPECT_EQ(AsynchronousSocket::NextAddress(addresses, tried).Text(), "127.0.0.1");
    EXPECT_THAT(tried, ElementsAre("::1", "127.0.0.1"));
}

}  // namespace
}  // namespace kavo::test
