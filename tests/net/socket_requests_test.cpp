/*
 * Follows socket requests from filing to their single end. Requests of one type share a queue in
 * which an awaited request holds back those behind it, so the command "silent", which gets no
 * answer, serves to block a queue. The fixture records ends in m_ends as command and code, with
 * 10000 for requests that end without an answer. Time moves only through Frame, which lets the
 * tests step to just before and just after the 15-second limit.
 */
#include "core/bus/msg_manager.h"
#include "core/config/util_user_data.h"
#include "core/json/json_object.h"
#include "core/time/timer_manager.h"
#include "net/socket_test.h"
#include "net/tables/bin_database.h"
#include "tools/devserver/wire.h"

namespace kavo::test {
namespace {

using SocketRequests = SocketTest;

TEST_F(SocketRequests, ALoginAnswerIsTakenOverBeforeItsCallbackAndAnnouncedAfter) {
    m_game.SetAccount({.m_uid = 42, .m_sid = 7, .m_login_time = 555});
    // Table "a" comes twice, to show that each occurrence is announced. Table "b" carries an
    // explicit 0 and ends with sequence number 1230, while "a" ends with 10.
    m_game.On("init", Answer{.m_tables = {{"a", "1"}, {"b", "2", 0}, {"a", "3"}},
                             .m_packet_seq = 100'000'000'000'123,
                             .m_compress = true});
    std::vector<std::string> order;
    const auto request = std::make_shared<NetReq>("init", PackageType::CLIENT__LOGIN_REQ, REQUEST_TYPE::INIT);
    // Formatting the ids and sequence numbers inside the callback captures what was already stored
    // when it ran; reading them after Await would prove nothing about the order.
    request->m_suc_callback = [&](const NetReqPtr&) {
        order.push_back(fmt::format("{} {} {} {}", BinDatabase::UserId(), BinDatabase::ServerId(),
                                    BinDatabase::GetSeqNo("a"), BinDatabase::GetSeqNo("b")));
    };
    NetSocketProtocol::onDataTableUpdates = [&](const std::vector<std::string>& names) {
        order.insert(order.end(), names.begin(), names.end());
    };
    MsgManager::AddListener("data:action_a_update", [&](const Params&) { order.emplace_back("message"); });

    NetSocketProtocol::AddRequest(request);
    ASSERT_TRUE(Await(request));

    // The update event lists all the names first; the message for "a" follows, once for each time
    // the table came.
    EXPECT_THAT(order, ElementsAre("42 7 10 1230", "a", "b", "a", "message", "message"));
    EXPECT_EQ(UtilUserData::State().LoginTime, 555);
    EXPECT_NEAR(TimerManager::GameTime(), std::time(nullptr), 30);
}

TEST_F(SocketRequests, ARefusalPassesTheCodeOnDropsItsTablesAndFreesTheQueue) {
    m_game.On("refused", Answer{.m_ret_code = 42004, .m_err_msg = "no", .m_tables = {{"t", "1"}}});
    const NetReqPtr refused = Send("refused");
    // "next" waits in the same queue, so its end proves that the refusal released it.
    ASSERT_TRUE(Await(Send("next")));

    EXPECT_THAT(m_ends, ElementsAre("refused:42004", "next:0"));
    EXPECT_EQ(refused->m_err_msg, "no");
    EXPECT_EQ(BinDatabase::GetSeqNo("t"), 0);
}

TEST_F(SocketRequests, OnlyTheFirstAnswerToARequestInFlightCounts) {
    const NetReqPtr first = Request("first");
    // Both requests are built before either is filed, because the handler for "first" needs the
    // sequence number of "second" to forge an answer to it.
    const NetReqPtr second = Request("second");
    const auto second_seq = static_cast<uint32_t>(second->m_seq_num);
    m_game.On("first", [second_seq](const devserver::Request& request) {
        const int32_t type = devserver::wire::AnswerType(request.m_service_type);
        const auto packet = [&](uint32_t seq, const Answer& answer) {
            return devserver::wire::WritePacket({devserver::wire::WriteEnvelope(type, seq, {}, answer)});
        };
        // A repeat that would refuse it, then an answer to the request that waits behind it in its queue.
        return Answer{.m_raw = packet(request.m_seq, {}) + packet(request.m_seq, {.m_ret_code = 42004}) +
                               packet(second_seq, {.m_tables = {{"forged", "1"}}})};
    });
    // The real answer carries code 7, so "second:7" shows that the forged success was not taken.
    m_game.On("second", Answer{.m_ret_code = 7});
    NetSocketProtocol::AddRequest(first);
    NetSocketProtocol::AddRequest(second);
    ASSERT_TRUE(Await(second));

    EXPECT_THAT(m_ends, ElementsAre("first:0", "second:7"));
    EXPECT_THAT(Commands(m_game), ElementsAre("first", "second"));
    // One drop for the repeated answer and one for the forged answer to a request not yet sent.
    EXPECT_EQ(m_log.Count("dropped an answer that no request in flight awaits"), 2);
}

TEST_F(SocketRequests, OnlyRemovingTheRequestInFlightFreesItsQueue) {
    const NetReqPtr in_flight = Send("silent");
    const NetReqPtr waiting = Send("removed");
    const NetReqPtr last = Send("last");
    // Until the server has seen it, "silent" might still be waiting, and removing it would test
    // the wrong case.
    ASSERT_TRUE(ServerSees("silent"));

    NetSocketProtocol::RemoveRequest(waiting->m_seq_num);
    // A round trip in another queue gives "last" the chance to be sent by mistake; it must still
    // wait, as removing a waiting request leaves the one in flight in charge.
    ASSERT_TRUE(Await(Send("other_queue", 5)));
    EXPECT_EQ(last->m_status, REQUEST_STATUS::WAIT_SEND);

    NetSocketProtocol::RemoveRequest(in_flight->m_seq_num);
    ASSERT_TRUE(Await(last));
    EXPECT_THAT(m_ends, ElementsAre("removed:10000", "other_queue:0", "silent:10000", "last:0"));
    EXPECT_THAT(Commands(m_game), ElementsAre("silent", "other_queue", "last"));
}

TEST_F(SocketRequests, AbandonRulesFailWaitingRequestsButNeverTheOneInFlight) {
    Send("silent");
    ASSERT_TRUE(ServerSees("silent"));
    // Files a request with one flag set and returns the ends this caused. The exchange empties
    // m_ends, so each expectation below sees only its own step.
    const auto file = [&](const std::string& command, bool NetReq::* flag) {
        const NetReqPtr request = Request(command);
        (*request).*flag = true;
        NetSocketProtocol::AddRequest(request);
        return std::exchange(m_ends, {});
    };

    EXPECT_THAT(file("weak1", &NetReq::m_can_abandon), IsEmpty());
    // A newcomer that can be abandoned replaces the waiting one of the same kind.
    EXPECT_THAT(file("weak2", &NetReq::m_can_abandon), ElementsAre("weak1:10000"));
    EXPECT_THAT(file("a", &NetReq::m_sync), ElementsAre("weak2:10000"));
    // With the sync request "a" waiting, the newcomer itself is ended instead.
    EXPECT_THAT(file("weak3", &NetReq::m_can_abandon), ElementsAre("weak3:10000"));
    EXPECT_THAT(file("b", &NetReq::m_abandon_by_commond), IsEmpty());
    // Only the waiting request with the same command goes; "b" stays.
    EXPECT_THAT(file("a", &NetReq::m_abandon_by_commond), ElementsAre("a:10000"));
    // This flag ends everything that still waits, in filing order, yet "silent" is in flight and
    // never appears among the ends.
    EXPECT_THAT(file("c", &NetReq::m_abandon_other), ElementsAre("b:10000", "a:10000"));
}

TEST_F(SocketRequests, PoppingARequestFailsItsTwinsAtOnce) {
    const NetReqPtr first = Send("twin");
    Send("twin");
    const NetReqPtr other = Send("other");

    // The popped request goes back to the caller without its failure callback, so the single
    // "twin:10000" below belongs to the other one.
    EXPECT_EQ(NetSocketProtocol::PopWaitRequestByCommand("twin"), first);
    ASSERT_TRUE(Await(other));
    // Twenty seconds exceed the time-out, so a twin left behind would add an end and cost the
    // connection.
    Frame(20);

    EXPECT_THAT(m_ends, ElementsAre("twin:10000", "other:0"));
    EXPECT_THAT(Commands(m_game), ElementsAre("other"));
    EXPECT_TRUE(NetSocketProtocol::IsConnected());
}

TEST_F(SocketRequests, ARequestThatAwaitsNoAnswerNeverBlocksAndNeitherDoesAQueueThatItMade) {
    const auto send_and_forget = [&](int32_t request_type) {
        const NetReqPtr request = Request("log", request_type);
        // No answer is awaited, so no end is recorded for "log" either.
        request->m_need_response = false;
        NetSocketProtocol::AddRequest(request);
    };
    Send("first");
    send_and_forget(0);
    ASSERT_TRUE(Await(Send("second")));

    // The first request of type 12 creates its queue without awaiting an answer. After that the
    // queue does not block: "third" is answered although "silent" before it never is.
    send_and_forget(12);
    Send("silent", 12);
    ASSERT_TRUE(Await(Send("third", 12)));
    EXPECT_THAT(m_ends, ElementsAre("first:0", "second:0", "third:0"));
}

TEST_F(SocketRequests, AnEarlyAnswerIsHeldForTheWaitTime) {
    const NetReqPtr request = Send("confirm");
    // Set after filing, but before the answer can arrive. The answer then leaves the request in
    // RECEIVED, and the callback runs once 1.9 + 0.2 seconds have passed the limit of 2.
    request->m_wait_time = 2;
    ASSERT_TRUE(RunUntil([&] { return request->m_status == REQUEST_STATUS::RECEIVED; }));
    Frame(1.9);
    EXPECT_THAT(m_ends, IsEmpty());
    Frame(0.2);
    EXPECT_THAT(m_ends, ElementsAre("confirm:0"));
}

TEST_F(SocketRequests, ThePushQueueSendsOnlyItsHeartbeatAndAnythingElseThereTimesOut) {
    NetSocketProtocol::InitPush();
    ASSERT_TRUE(RunUntil([&] { return m_log.Contains("OnConnected, Id=[1]"); }));
    const NetReqPtr stray = Send("stray", static_cast<int32_t>(REQUEST_TYPE::HEART_BEAT_PUSH));
    NetSocketProtocol::HeartBeatStart();
    ASSERT_TRUE(ServerSees("heart_beat"));
    // Though never sent, "stray" is still subject to the 15-second limit: it waits at 14.9 and has
    // ended at 15.1.
    Frame(14.9);

    EXPECT_EQ(stray->m_status, REQUEST_STATUS::WAIT_SEND);
    EXPECT_THAT(m_game.Requests("heart_beat_push"), IsEmpty());
    Frame(0.2);
    EXPECT_THAT(m_ends, ElementsAre("stray:10000"));
    EXPECT_THAT(m_game.Requests("stray"), IsEmpty());
    ASSERT_TRUE(AwaitReconnection());
}

TEST_F(SocketRequests, ATimeOutFailsEverythingOpenAndReconnects) {
    const NetReqPtr request = Send("silent");
    // "waiting" is filed at 10 seconds, so it is only 5.1 seconds old when "silent" expires, yet
    // it fails too because the time-out ends everything open.
    Frame(10);
    Send("waiting");
    Frame(4.9);
    EXPECT_THAT(m_ends, IsEmpty());
    Frame(0.2);

    EXPECT_THAT(m_ends, ElementsAre("silent:10000", "waiting:10000"));
    EXPECT_TRUE(request->m_is_time_out);
    EXPECT_EQ(m_log.Count("Force Time out before reconnect"), 1);
    // The cost is the limit in milliseconds, although 15.1 seconds went by on the test clock.
    EXPECT_EQ(NetReq::GetLastNetCost(), 15000);
    ASSERT_TRUE(AwaitReconnection());
}

TEST_F(SocketRequests, ARequestFiledAgainTimesOutAgain) {
    const NetReqPtr request = Send("first");
    ASSERT_TRUE(Await(request));
    // The same object is filed again under another command, so the done state of its first round
    // must be reset or it could not time out.
    request->m_command = "silent";
    NetSocketProtocol::AddRequest(request);
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(ServerSees("silent"));
    // The limit counts from the second filing.
    Frame(15.1);
    EXPECT_THAT(m_ends, ElementsAre("first:0", "silent:10000"));
    EXPECT_TRUE(request->m_is_time_out);
}

TEST_F(SocketRequests, CallbacksMayReconnectFileRequestsAndRaise) {
    NetReqPtr retry;
    // Adding with += keeps the recording callback, so m_ends still notes this end. The two
    // "silent" requests have different types and are therefore in flight together.
    Send("silent", 1)->m_fail_callback += [&](const NetReqPtr&) {
        // This files a request while the reconnect is still failing the open ones; the new request
        // must survive that and go out on the new link.
        retry = Send("retry", 1);
        // The exception must not keep the second "silent" from being ended.
        throw Error("a script's mistake");
    };
    Send("silent", 2);
    const NetReqPtr request = Send("reconnecting");
    request->m_suc_callback += [](const NetReqPtr&) { NetSocketProtocol::Reconnect(); };

    ASSERT_TRUE(Await(request));
    ASSERT_TRUE(AwaitReconnection());
    // retry stays null until the first "silent" has failed, so it can only be awaited after the
    // reconnection.
    ASSERT_TRUE(Await(retry));
    EXPECT_THAT(m_ends, ElementsAre("reconnecting:0", "silent:10000", "silent:10000", "retry:0"));
}

TEST_F(SocketRequests, ADataPushStoresTablesWithoutTableMessages) {
    std::string pushed;
    NetSocketProtocol::onReceivePushData = [&](const std::string& names) { pushed = names; };
    // Fails the test if called: a data push reports its tables through onReceivePushData alone.
    MsgManager::AddListener("data:action_x_update", [](const Params&) { ADD_FAILURE(); });

    m_game.Push(2008, {.m_tables = {{"x", "1"}, {"y", "2"}}});

    ASSERT_TRUE(RunUntil([&] { return !pushed.empty(); }));
    EXPECT_EQ(pushed, "x;y;");
    EXPECT_EQ(BinDatabase::GetTable("y")->m_data, "2");
}

TEST_F(SocketRequests, RefreshPushesAskForTheDataAgain) {
    size_t count = 0;
    for (const auto& [push, all] : {std::pair(2014, 0), {2015, 1}}) {
        m_game.Push(push);
        // The server's record of requests grows over both rounds, so the second round has to wait
        // for the second "login_get".
        ASSERT_TRUE(ServerSees("login_get", ++count));
        const JSONObject json(m_game.Requests().back().m_json);
        EXPECT_EQ(json["request"]["param"].ToString(),
                  fmt::format(R"({{"all":{},"list":[],"login_get_type":"svr_push_{}"}})", all, push));
        EXPECT_EQ(json["header"]["rtype"].n1(), all);
    }
}

// One faulty way to answer a request, with the single entry that it must leave in m_ends.
struct Misbehaviour {
    const char* m_name;
    Answer m_answer;
    const char* m_end;
    /// What the client logs before it is left to wait for the time-out; null when the request ends by itself.
    const char* m_then_waits = nullptr;
};

class MisbehavingServer : public SocketTest, public testing::WithParamInterface<Misbehaviour> {};

TEST_P(MisbehavingServer, EndsARequestExactlyOnce) {
    m_game.On("a", GetParam().m_answer);
    int finished = 0;
    // Only "a" is counted, as "b" finishes through the same hook.
    NetReq::State().onFinished = [&](const NetReqPtr& request) { finished += request->m_command == "a"; };
    const NetReqPtr request = Send("a");

    if (const char* line = GetParam().m_then_waits) {
        // Both conditions must hold before time moves: the client has logged the line and the
        // server has received the request. The 16 seconds then pass the 15-second limit; in the
        // other cases the clock stands still and the request must end without it.
        ASSERT_TRUE(RunUntil([&] { return m_log.Contains(line) && !m_game.Requests().empty(); }));
        Frame(16);
    }
    ASSERT_TRUE(Await(request));
    // A request that was still open after its end would be failed again by this reconnect and show
    // up as an extra entry before "b:0".
    NetSocketProtocol::Reconnect();
    ASSERT_TRUE(AwaitReconnection());
    ASSERT_TRUE(Await(Send("b")));

    EXPECT_THAT(m_ends, ElementsAre(GetParam().m_end, "b:0"));
    EXPECT_EQ(finished, 1);
}

// BadFraming needs no time-out: its first four bytes read as a size of 2021161080, far above the
// limit, which closes the link. BadEnvelope is framed correctly, so the link stays open and only
// the time-out ends the request. Each m_name becomes part of a test name and so must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    , MisbehavingServer,
    testing::Values(Misbehaviour{"Silence", {.m_silent = true}, "a:10000", "ToUrl"},
                    Misbehaviour{"Split", {.m_split = 3}, "a:0"}, Misbehaviour{"Joined", {.m_copies = 7}, "a:0"},
                    Misbehaviour{"CloseAfterAnswer", {.m_hang_up = true}, "a:0"},
                    Misbehaviour{"CloseInsteadOfAnswer", {.m_silent = true, .m_hang_up = true}, "a:10000"},
                    Misbehaviour{"BadFraming", {.m_raw = Bytes(40, 'x')}, "a:10000"},
                    Misbehaviour{
                        "BadEnvelope", {.m_raw = devserver::wire::WritePacket({"\xff"})}, "a:10000", "解密数据包失败"}),
    [](const auto& parameter) { return parameter.param.m_name; });

}  // namespace
}  // namespace kavo::test
