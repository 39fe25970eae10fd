/*
 * Drives a TCP connection against a bare listening socket on loopback, with the test playing the
 * server by hand. The connection's callbacks append one letter each to a shared string, so the
 * order of connects, packets and losses can be compared as text. Tests pump Update and then read
 * that string. The last test drives a client's timed waits instead, frame by frame.
 */
#include <filesystem>

#include <arpa/inet.h>
#include <sys/socket.h>

#include "net/connection/net_client.h"
#include "net/connection/tcp_connection.h"
#include "net/net_test.h"

namespace kavo::test {
namespace {

using devserver::kLoopback;

/// A connection to a bare socket that does only what the test says.
class Connection : public NetTest {
protected:
    Connection() {
        m_listener.Bind(Loopback());
        m_listener.Listen();
        m_connection.onConnected = [this](TCPConnection&) { m_events += "C"; };
        m_connection.onDisconnected = [this](TCPConnection&) { m_events += "D"; };
        m_connection.onReceived = [this](TCPConnection&, const NetPacket&) { m_events += "p"; };
        m_connection.onLog = [](TCPConnection&, std::string_view line) { console::Log(line); };
    }

    // Port 0 lets the system pick a free port, which Port() reads back from the bound listener.
    static SocketAddress Loopback() { return SocketAddress::Resolve(kLoopback, 0).front(); }
    int32_t Port() const { return m_listener.LocalAddress().Port(); }

    // The comma runs Update before the events are looked at. The letter must be the latest event,
    // so one that is followed by another within the same Update is missed.
    bool UpdateUntil(char event) {
        return RunUntil([&] { return m_connection.Update(), m_events.ends_with(event); });
    }

    // The kernel completes the handshake in the listener's backlog, so the client can report its
    // connection before the test accepts it. The result is the server's end of the link, and a
    // caller that drops it closes the link.
    Socket Open() {
        m_connection.Connect(kLoopback, Port());
        EXPECT_TRUE(UpdateUntil('C'));
        m_listener.Wait({.m_readable = true}, m_never);
        return m_listener.Accept().value();
    }

    Socket m_listener = Socket::Tcp(Loopback());
    Waker m_never;
    // Declared before the connection and so destroyed after it, because the callbacks write here.
    std::string m_events;
    TCPConnection m_connection{0};
};

TEST_F(Connection, DeliversFivePacketsAFrameAndReportsACloseAfterThem) {
    Bytes packets;
    // One packet more than a single Update delivers.
    for (int i = 0; i < 6; ++i)
        packets += devserver::wire::WritePacket({"x"});
    // The accepted socket is a temporary, so it closes at the end of this statement, right behind
    // the six packets.
    Open().Send(packets);
    // Waits without calling Update, so the packets and the close have all arrived before the first
    // is delivered. Open left "C"; the next Update adds five packets, the one after it the sixth,
    // and the loss comes last.
    ASSERT_TRUE(RunUntil([&] { return !m_connection.IsConnected(); }));

    for (const char* expected : {"Cppppp", "Cpppppp"}) {
        m_connection.Update();
        EXPECT_EQ(m_events, expected);
    }
    ASSERT_TRUE(UpdateUntil('D'));
    EXPECT_TRUE(m_log.Contains("[NET_TRACK]: Server disconnected, Id=[0]"));
}

TEST_F(Connection, AFullSendBufferOnlyDelaysPackets) {
    // Far smaller than one packet of 300,000 bytes, and the peer reads nothing until all three are
    // queued, so a packet has to go out in pieces. The three fillers make a mix-up of the order
    // visible.
    m_connection.SendBufferSize = 4096;
    Socket peer = Open();
    Bytes sent;
    for (const char filler : {'a', 'b', 'c'}) {
        auto packet = m_connection.NewPacket();
        packet->WriteBytes(Bytes(300000, filler));
        // Copied before the send, which takes the packet away.
        sent += packet->Data();
        ASSERT_TRUE(m_connection.Send(std::move(packet)));
    }

    Bytes received;
    std::array<char, 65536> buffer;
    ASSERT_TRUE(RunUntil([&] {
        // Nothing to read yet counts as an empty piece. The check of the link ends the wait early
        // if the connection is lost.
        received += peer.Receive(buffer).value_or("");
        return received.size() >= sent.size() || !m_connection.IsConnected();
    }));
    // Compared inside EXPECT_TRUE, so a mismatch does not print 900,000 bytes twice.
    EXPECT_TRUE(received == sent);
}

TEST_F(Connection, FailedAttemptsAreReportedAndPointlessOnesNotStarted) {
    EXPECT_FALSE(m_connection.Connect("", 80));
    EXPECT_FALSE(m_connection.Connect(kLoopback, 0));
    // Port 70000 lies above 65535, yet the attempt starts like the one to a dead port, and its
    // failure arrives later as a loss without a connect before it.
    for (const int32_t port : {DeadPort(), 70000}) {
        m_events.clear();
        EXPECT_TRUE(m_connection.Connect(kLoopback, port));
        ASSERT_TRUE(UpdateUntil('D'));
        EXPECT_EQ(m_events, "D");
    }
    EXPECT_TRUE(m_log.Contains("Socket[0].Connected=False"));

    auto packet = m_connection.NewPacket();
    EXPECT_FALSE(m_connection.Send(std::move(packet)));
    // A refused Send leaves the packet with its caller, since std::move alone takes nothing.
    EXPECT_TRUE(packet);

    const Socket peer = Open();
    EXPECT_FALSE(m_connection.Connect(kLoopback, Port()));
}

/// The descriptor of the connection's own socket, which the test may break.
int ClientSocketTo(int32_t port) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename());
        sockaddr_storage peer{};
        socklen_t size = sizeof(peer);
        // Files, listeners and unconnected sockets have no peer and drop out here. The accepted
        // end has the client's own port as its peer, so only the client's end matches the
        // listener's port.
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.ss_family == AF_INET &&
            ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port) == port)
            return descriptor;
    }
    return -1;
}

TEST_F(Connection, ASendErrorEndsTheLink) {
    const Socket peer = Open();
    const int own = ClientSocketTo(Port());
    ASSERT_GE(own, 0);
    ASSERT_EQ(shutdown(own, SHUT_WR), 0);

    auto packet = m_connection.NewPacket();
    packet->WriteBytes("x");
    // Still accepted although the write half is shut: the failure shows only when the bytes are
    // sent.
    ASSERT_TRUE(m_connection.Send(std::move(packet)));
    ASSERT_TRUE(UpdateUntil('D'));
    EXPECT_TRUE(m_log.Contains("[NET_TRACK]: Socket[0] send data error"));
    EXPECT_FALSE(m_connection.IsConnected());
}

TEST_F(Connection, FindsAHostByName) {
    m_connection.Connect("localhost", Port());
    ASSERT_TRUE(UpdateUntil('C'));
    EXPECT_TRUE(m_log.Contains("Create socket[0] by address=127.0.0.1"));
}

TEST_F(Connection, DisconnectCancelsAnAttemptThatHangs) {
    // With its backlog full, a listener ignores further peers.
    listen(m_listener.Handle(), 0);
    // On Linux a backlog of 0 still admits one finished connection. This socket takes that place
    // and must live until the test ends.
    Socket first = Socket::Tcp(Loopback());
    ASSERT_FALSE(first.Connect(m_listener.LocalAddress(), {}));
    m_connection.Connect(kLoopback, Port());
    ASSERT_TRUE(RunUntil([&] { return m_connection.Update(), m_log.Contains("Create socket[0]"); }));
    ASSERT_TRUE(m_connection.IsConnecting());

    const auto start = std::chrono::steady_clock::now();
    m_connection.Disconnect();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    m_connection.Update();
    EXPECT_EQ(m_events, "");
}

TEST_F(Connection, LeavingANetworkDropsTheLinkButFindingOneDoesNot) {
    settings::Set("device.reachability", "NotReachable");
    const Socket peer = Open();
    for (const auto& [network, expected] : {std::pair("LocalNetwork", "C"), {"MobileData", "CD"}}) {
        // Lets the connection note the present network before it changes. From none to
        // LocalNetwork nothing is left, so the link stays; from there to MobileData it drops.
        m_connection.Update();
        settings::Set("device.reachability", network);
        m_connection.Update();
        EXPECT_EQ(m_events, expected);
    }
}

using Waits = NetTest;

TEST_F(Waits, FireOnceAndATagReplacesItsPredecessor) {
    NetClient client;
    std::string fired;
    bool ready = false;
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame(0.25);
            client.Update();
        }
        return fired;
    };
    // Would be due in the first frame if the next wait with the same tag did not replace it.
    client.WaitTime(0.25f, [&] { fired += "replaced"; }, "a");
    client.WaitTime(1, [&] { fired += "a"; }, "a");
    // The condition is looked at every 0.75 s: at 0.75 it is still false, at 1.0 only "a" fires,
    // and at 1.5 the condition holds and "b" follows.
    client.WaitUntil(0.75f, [&] { return ready; }, [&] { fired += "b"; });
    client.WaitTime(10, [&] { fired += "dropped"; });

    EXPECT_EQ(run(3), "");
    ready = true;
    EXPECT_EQ(run(2), "a");
    EXPECT_EQ(run(1), "ab");
    client.DisconnectAll();
    // 50 frames are 12.5 s, well past the ten seconds of the dropped wait.
    EXPECT_EQ(run(50), "ab");
}

}  // namespace
}  // namespace kavo::test
