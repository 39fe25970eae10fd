/*
 * Checks the client's HTTP requests: how the bytes of an answer are split into a header and
 * tables, and how queued requests are sent, timed out, removed and finished. Parsing runs directly
 * on texts, while the queue talks to a web server in the same process. Ended requests are listed
 * as command and code, such as "rank:0". One request is in flight at a time, so several tests
 * block the queue with a command that gets no answer and watch what waits behind it.
 */
#include "core/config/external_lib.h"
#include "core/config/util_user_data.h"
#include "core/json/json_object.h"
#include "net/http/http_answer.h"
#include "net/http/http_package.h"
#include "net/http/net_http_protocol.h"
#include "net/net_test.h"
#include "net/tables/bin_database.h"

namespace kavo::test {
namespace {

using devserver::wire::WriteBlock;

// The leading space belongs to the format: without it the same text is refused with HEADER_NULL. A
// code of 0 also needs ret_time_s.
const std::string kSuccess = R"( {"ret_code":0,"ret_time_s":1})";

using HttpAnswers = NetTest;

/// The result and the tables, as "0 a=1 b=2".
std::string Parse(const Bytes& answer) {
    HttpPackage package;
    const NetHttp::ParseResult result = NetHttp::ParseData(answer, package);
    // The result holds either the server's code or the reason why the answer could not be read.
    std::string text = result.index() == 0 ? std::to_string(std::get<0>(result)) : EnumName(std::get<1>(result));
    for (const auto& [name, data] : package.m_data_list)
        text += fmt::format(" {}={}", name, data);
    return text;
}

TEST_F(HttpAnswers, AreReadOrRefusedByTheirHeaderAndBlocks) {
    // A group is a block whose content is itself a row of blocks, one for each table.
    const Bytes group = WriteBlock("g", WriteBlock("a", "[1]") + WriteBlock("b", "2"));
    // Stray brackets between groups are skipped, and a later table replaces an earlier one of the
    // same name, so a becomes 3. A zero byte ends the reading. A group with a broken end is
    // dropped whole, even the sound table before the break. With a code other than 0 tables count
    // only if refresh_code is set. The last cases give sizes that are missing, not numbers,
    // negative or beyond the data; the largest 64-bit value would overflow if it were added to a
    // position.
    const std::pair<Bytes, const char*> cases[] = {
        {kSuccess + group, "0 a=[1] b=2"},
        {kSuccess + "][]" + group + WriteBlock("h", WriteBlock("a", "3")), "0 a=3 b=2"},
        {kSuccess + Bytes(1, '\0') + group, "0"},
        {kSuccess + group + WriteBlock("h", WriteBlock("a", "lost") + "[x:y]"), "0 a=[1] b=2"},
        {R"( {"ret_code":3})" + group, "3"},
        {R"( {"ret_code":3,"refresh_code":1,"ret_time_s":1})" + group, "3 a=[1] b=2"},
        {R"( {"ret_code":-2})", "-2"},
        {"", "PARSE_NULL"},
        {kSuccess.substr(1), "HEADER_NULL"},
        {" {nonsense}", "HEADER_NULL"},
        {R"( {"ret_code":0,"inner":{"x":1}})", "NO_RET_CODE"},
        {R"( {"ret_code":0})", "NO_RET_TIME"},
        {kSuccess + "[g:0:0:0]", "PARSE_NULL"},
        {kSuccess + "[g:0:0:0:x]123456789", "PARSE_NULL"},
        {kSuccess + "[g:0:0:0:0]", "PARSE_NULL"},
        {kSuccess + "[g:0:0:0:-1]123456789", "PARSE_NULL"},
        {kSuccess + "[g:0:0:1:1]123456789x", "PARSE_NULL"},
        {kSuccess + "[g:0:0:0:9223372036854775807]123456789x", "PARSE_NULL"},
    };
    for (const auto& [answer, expected] : cases)
        EXPECT_EQ(Parse(answer), expected) << answer;
}

TEST_F(HttpAnswers, SkipAGroupThatCannotBeDeciphered) {
    const auto enciphered = [](const char* name, const Bytes& data) {
        std::string cipher;
        EXPECT_GE(ExternalLib::EncryptContent(WriteBlock(name, data), cipher, 1 << 20), 0);
        return WriteBlock(name, cipher, true);
    };
    // The first block is no cipher text at all. The second is enciphered properly and differs from
    // the third only in its name and its 102,400 bytes, yet it is refused too. Both are logged,
    // and the reading goes on to the good one.
    EXPECT_EQ(Parse(kSuccess + WriteBlock("bad", "rubbish", true) + enciphered("large", Bytes(102400, 'x')) +
                    enciphered("good", "1")),
              "0 good=1");
    EXPECT_EQ(m_log.Count("decrypt failed: ["), 2);
}

class HttpRequests : public NetTest {
protected:
    HttpRequests() {
        settings::Set("net.http_url", m_server.m_web.Url("/api/"));
        m_api.On("silent", Answer{.m_silent = true});
    }

    NetReqPtr Send(const std::string& command, int32_t request_type = 0) {
        NetReqPtr request = Request(command, request_type);
        // The quote, space, ampersand, plus, percent sign and slash all have a meaning in JSON or
        // URLs, so they show whether the text is escaped properly on its way. The password must
        // not turn up in the log.
        request->json_param = R"({"password":"hunter2 &+%/"})";
        NetHttpProtocol::AddRequest(request);
        return request;
    }
    [[nodiscard]] bool Await(const NetReqPtr& request) {
        return RunUntil([&] { return request->isDone(); });
    }

    devserver::Answers& m_api = m_server.m_web.Api();
};

TEST_F(HttpRequests, TablesAreStoredAfterTheCallback) {
    m_api.On("rank", Answer{.m_tables = {{"ranks", "[1]"}}});
    const NetReqPtr request = Send("rank");
    // Runs before the tables are stored, so the sequence number is still 0 here; a callback that
    // needs the new data cannot read it from the database yet.
    request->m_suc_callback += [](const NetReqPtr&) { EXPECT_EQ(BinDatabase::GetSeqNo("ranks"), 0); };

    ASSERT_TRUE(Await(request));

    EXPECT_THAT(m_ends, ElementsAre("rank:0"));
    EXPECT_EQ(BinDatabase::GetTable("ranks")->m_data, "[1]");
    EXPECT_EQ(JSONObject(m_api.Requests().at(0).m_json)["request"]["param"].ToString(), request->json_param);
}

TEST_F(HttpRequests, EveryKindOfFailureReachesTheFailureCallback) {
    m_api.On("refused", Answer{.m_ret_code = 3});
    m_api.On("negative", Answer{.m_ret_code = -2});
    m_api.On("garbage", Answer{.m_raw = "<html>"});
    m_api.On("cut", Answer{.m_hang_up = true});
    for (const char* command : {"refused", "negative", "garbage", "cut"})
        Send(command);
    const NetReqPtr nowhere = Send("nowhere");
    // Still takes effect, because the request waits in the queue behind the other four.
    nowhere->m_host = "";

    ASSERT_TRUE(Await(nowhere));

    // Codes sent by the server are passed on as they are, while an unreadable answer, a cut
    // connection and a missing host all end as 10000. The order is that of the queue.
    EXPECT_THAT(m_ends, ElementsAre("refused:3", "negative:-2", "garbage:10000", "cut:10000", "nowhere:10000"));
    EXPECT_EQ(m_log.Count(":[Net error]: "), 1);
    EXPECT_FALSE(m_log.Contains("hunter2"));
}

TEST_F(HttpRequests, RequestsThatEndWhileWaitingAreNotSentAndFreeNothing) {
    // Holds the only place in flight while the others wait.
    const NetReqPtr in_flight = Send("silent");
    ASSERT_TRUE(RunUntil([&] { return !m_api.Requests().empty(); }));
    Send("impatient")->m_time_out = 1;
    NetHttpProtocol::RemoveRequest(Send("removed")->m_seq_num);
    const NetReqPtr superseded = Send("superseded");
    // Lets the next request added push this one out. It gets an error code, but no callback
    // reports its end.
    superseded->m_can_abandon = true;
    const NetReqPtr last = Send("last");
    // Passes the one-second limit of "impatient", the only waiting request whose end is reported.
    Frame(2);
    Frame();
    // None of the three that ended held the place in flight, so "last" must not have moved up.
    EXPECT_EQ(last->m_status, REQUEST_STATUS::WAIT_SEND);

    NetHttpProtocol::RemoveRequest(in_flight->m_seq_num);
    ASSERT_TRUE(Await(last));

    EXPECT_THAT(m_ends, ElementsAre("impatient:10000", "last:0"));
    EXPECT_THAT(Commands(m_api), ElementsAre("silent", "last"));
    EXPECT_EQ(superseded->m_err_code, NET_ERR);
}

TEST_F(HttpRequests, ASilentServerTimesTheRequestOutOnceAndFreesTheQueue) {
    Send("silent");
    ASSERT_TRUE(RunUntil([&] { return !m_api.Requests().empty(); }));
    // Long enough for the silent request to reach its time limit, which frees the queue for the
    // next.
    Frame(16);
    ASSERT_TRUE(Await(Send("next")));
    EXPECT_THAT(m_ends, ElementsAre("silent:10000", "next:0"));
}

TEST_F(HttpRequests, ARequestFiledAgainWaitsItsTurnAndEndsAgain) {
    const NetReqPtr request = Send("again");
    ASSERT_TRUE(Await(request));
    const NetReqPtr in_flight = Send("silent");
    ASSERT_TRUE(RunUntil([&] { return m_api.Requests().size() == 2; }));

    // Adding a finished request again clears its done state at once. It then queues like a new
    // one, and its callbacks run a second time.
    NetHttpProtocol::AddRequest(request);
    EXPECT_FALSE(request->isDone());
    Frame();
    NetHttpProtocol::RemoveRequest(in_flight->m_seq_num);
    ASSERT_TRUE(Await(request));
    EXPECT_THAT(m_ends, ElementsAre("again:0", "again:0"));
}

TEST_F(HttpRequests, ThePublicAddressIsAskedForEveryFiveMinutesAndKeptOnFailure) {
    settings::Set("net.operate_log_url", m_server.m_web.Url());
    ASSERT_TRUE(RunUntil([] { return UtilUserData::State().ip == "127.0.0.1"; }));

    m_server.m_web.On("/get_ip", devserver::WebReply{.m_stall = true});
    // 3100 frames of 0.1 s make 310 s: one repeat falls due after 300 s, and the rest is time for
    // it to give up on the stalled reply.
    for (int frame = 0; frame < 3100; ++frame)
        Frame(0.1);
    EXPECT_EQ(m_log.Count(" request get url time out, cost: "), 1);
    EXPECT_EQ(UtilUserData::State().ip, "127.0.0.1");
}

}  // namespace
}  // namespace kavo::test
