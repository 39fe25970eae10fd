/*
 * Checks how the client keeps its connections alive against a game server run by the test: steady
 * heartbeats, rebuilding after a loss, growing pauses between attempts, and an overlay that shows
 * the state. Time moves by frames of a chosen length, so long waits pass quickly. What happened is
 * read from the server's record, the log and the status messages meant for scripts.
 */
#include "app/manager.h"
#include "core/bus/msg_manager.h"
#include "net/endpoint/show_network.h"
#include "net/socket/socket_status.h"
#include "net/socket_test.h"
#include "platform/engine/clock.h"
#include "platform/engine/gui/gui.h"

namespace kavo::test {
namespace {

class Upkeep : public SocketTest {
protected:
    /// Until the server has seen that many heartbeats of each kind, and has answered them.
    [[nodiscard]] bool AwaitHeartbeats(int count) {
        // There are two kinds, one for each connection, and the count is their sum.
        return RunUntil([&] { return m_answered >= 2 * count; });
    }

    void StartHeartbeats() {
        NetReq::State().onFinished = [this](const NetReqPtr& request) {
            // The prefix matches both heart_beat and heart_beat_push, and only answers without an
            // error count.
            m_answered += request->m_command.starts_with("heart_beat") && request->m_err_code == 0;
        };
        NetSocketProtocol::InitPush();
        // The push connection has to be up before the heartbeats start, or its first beat would
        // have nowhere to go.
        ASSERT_TRUE(RunUntil([&] { return m_log.Contains("OnConnected, Id=[1]"); }));
        NetSocketProtocol::HeartBeatStart();
        ASSERT_TRUE(AwaitHeartbeats(1));
    }

    int m_answered = 0;
};

TEST_F(Upkeep, EachConnectionBeatsAtOnceAndEveryFortySeconds) {
    StartHeartbeats();
    Frame(39);
    ASSERT_TRUE(Await(Send("marker")));
    // The two first heartbeats and the marker. The marker's answer shows that the server has read
    // all that was sent up to 39 s; the next frame passes 40.
    EXPECT_EQ(m_game.Requests().size(), 3u);
    Frame(1.5);
    ASSERT_TRUE(AwaitHeartbeats(2));

    const devserver::Request main = m_game.Requests("heart_beat").at(1);
    const devserver::Request push = m_game.Requests("heart_beat_push").at(1);
    EXPECT_EQ(std::pair(main.m_service_type, main.m_connection), std::pair(2001, 1));
    EXPECT_EQ(std::pair(push.m_service_type, push.m_connection), std::pair(36080, 2));
}

TEST_F(Upkeep, LosingThePushConnectionRebuildsBoth) {
    StartHeartbeats();
    m_game.Push(2008, {.m_silent = true, .m_hang_up = true});

    ASSERT_TRUE(RunUntil([&] { return m_log.Contains("OnDisconnected(1), trigger reconnect"); }));
    ASSERT_TRUE(AwaitReconnection());
    Frame(0.5);
    ASSERT_TRUE(AwaitHeartbeats(2));
    // Two connections at the start and two more after the loss, although only one was hung up.
    EXPECT_EQ(m_game.AcceptedConnections(), 4);
}

TEST_F(Upkeep, WithoutANetworkTheNextAttemptWaitsThreeSeconds) {
    Frame();
    settings::Set("device.reachability", "NotReachable");
    Frame();
    ASSERT_FALSE(NetSocketProtocol::IsConnected());
    m_log.Clear();

    // After 2.9 s no attempt has begun; another 0.3 s passes the three seconds and brings exactly
    // one.
    for (const auto& [seconds, attempts] : {std::pair(2.9, 0), {0.3, 1}}) {
        Frame(seconds);
        Frame();
        EXPECT_EQ(m_log.Count("Connecting to the network"), attempts);
    }
}

TEST_F(Upkeep, AServerThatClosesEachConnectionAtOnceIsTriedASecondLaterThenTwiceAsLongEachTime) {
    // Each attempt of the main connection ends in one notice of its loss. Once two attempts have failed, the
    // connection's own lines are folded into one report, so the notices are what counts the attempts. An attempt
    // goes before its loss is noticed, so the k-th loss comes no sooner than the pauses before it add up to.
    std::vector<double> losses;
    MsgManager::SetMsgToLuaCbk([&](const std::string& key, const std::string& status) {
        if (key == "net:action_net_status_update" &&
            status == std::to_string(static_cast<int32_t>(SocketStatus::Error)))
            losses.push_back(engine::Time::RealTime());
    });
    const double start = engine::Time::RealTime();
    // Must come before the hang-up, or the first reconnection could find a server that keeps it.
    m_game.CloseOnAccept();
    m_game.HangUp();
    ASSERT_TRUE(RunUntil([&] { return losses.size() >= 6; }, 0.05)) << losses.size();

    double due = start;
    // The first loss is the hang-up itself. The pauses add up to 1, 3, 7, 15 and 31 s, the
    // earliest times for the losses after it. These are lower bounds only, as a busy machine may
    // be later.
    for (const auto& [attempt, pause] : {std::pair(1, 1.0), {2, 2.0}, {3, 4.0}, {4, 8.0}, {5, 16.0}}) {
        due += pause;
        EXPECT_GE(losses[attempt], due - 0.01) << attempt;
    }
    // The original connection and the five attempts after it.
    EXPECT_GE(m_game.AcceptedConnections(), 6);
}

TEST_F(Upkeep, DisconnectCancelsAReconnection) {
    NetSocketProtocol::Reconnect();
    NetSocketProtocol::Disconnect();
    // Drops what Reconnect itself may have logged, so only attempts made after Disconnect count.
    m_log.Clear();
    Frame(5);
    Frame(5);
    EXPECT_FALSE(m_log.Contains("Connecting to the network"));
}

TEST_F(Upkeep, TheOverlayShowsTheNetworkAndTheConnection) {
    Manager::GetManagerObj()->AddComponent<ShowNetwork>();
    const auto lines = [&] {
        Frame();
        std::vector<std::string> texts;
        // A text colour without green is taken as red.
        for (const engine::Gui::Command& command : engine::Gui::Commands())
            texts.push_back(command.m_text + (command.m_color.g == 0 ? " in red" : ""));
        return texts;
    };
    // The texts read "network: WIFI" and "TCP: connected", and further down "TCP: disconnected".
    EXPECT_THAT(lines(), ElementsAre("网络：WIFI", "TCP：已连接"));
    settings::Set("device.reachability", "NotReachable");
    EXPECT_THAT(lines(), ElementsAre("网络：NULL in red", "TCP：已断开 in red"));
}

}  // namespace
}  // namespace kavo::test
