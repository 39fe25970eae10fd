/*
 * Sends text down the operate-log path and reads back what the test server received. A line comes
 * from a direct call, a bus message or a track file in the monitor_log folder. The tests wait
 * until a request has arrived before they read its content, and a track file counts as delivered
 * once it is gone from disk.
 */
#include "core/bus/msg_manager.h"
#include "core/json/json_object.h"
#include "net/log/log_util.h"
#include "net/log/monitor_log_manager.h"
#include "net/socket_test.h"
#include "net/tables/bin_database.h"

namespace kavo {
namespace {

struct OperateLog : test::SocketTest {
    std::string Content(size_t index) const {
        return JSONObject(m_game.Requests("operate_log").at(index).m_json)["request"]["param"]["content"].AsString();
    }
    bool HasFile(int number) const { return std::filesystem::exists(m_data / FileName(number)); }
    static std::string FileName(int number) { return fmt::format("monitor_log/log_{:03}.txt", number); }
};

TEST_F(OperateLog, CutsALongText) {
    LogUtil::OperateLog(std::string(200'000, '7'));
    ASSERT_TRUE(ServerSees("operate_log"));
    // The limit is 100 * 1024 characters, so 97,600 of the 200,000 are dropped.
    EXPECT_EQ(Content(0).size(), 102'400u);
}

TEST_F(OperateLog, ScriptsSendALineByTheSystemKeyOrByTheLogPluginsMethod) {
    MsgManager::Broadcast("LogUtil:action_send_operate_log", {{"log_content", "by method"}});
    MsgManager::Broadcast("system:action_send_operate_log", {{"log_content", "by key"}});
    ASSERT_TRUE(RunUntil([&] { return m_game.Requests("operate_log").size() >= 2; }, 0.02));
    EXPECT_EQ(Content(0), "by method");
    EXPECT_EQ(Content(1), "by key");
}

TEST_F(OperateLog, TakesTheNewestHundredTrackFilesAfterTheLoginAndKeepsARefusedOne) {
    // Files 0 to 104 are written, so the newest hundred are 5 to 104. Four seconds without a login
    // leave file 0 in place; after the login file 4 goes unsent and file 5 is the first to be
    // uploaded.
    for (int i = 0; i < 105; ++i)
        m_data.Write(FileName(i), std::to_string(i));
    MonitorLogManager::Init();
    RunFor(4);
    EXPECT_TRUE(HasFile(0));

    m_game.On("operate_log", test::Answer{.m_ret_code = 1});
    BinDatabase::State().s_login_over = true;
    ASSERT_TRUE(RunUntil([&] { return m_game.Requests("operate_log").size() >= 2; }, 0.02));
    EXPECT_FALSE(HasFile(4));
    // Both requests carry file 5, because a refused file stays on disk and is tried again before
    // its successors.
    EXPECT_EQ(Content(0), "5");
    EXPECT_EQ(Content(1), "5");

    m_game.On("operate_log", test::Answer{});
    EXPECT_TRUE(RunUntil([&] { return !HasFile(5); }, 0.02));
}

TEST_F(OperateLog, ATrackUploadThatTheRequestsForgetIsSentAgain) {
    m_data.Write(FileName(1), "1");
    m_game.On("operate_log", test::Answer{.m_silent = true});
    BinDatabase::State().s_login_over = true;
    MonitorLogManager::Init();
    RunFor(4);
    ASSERT_TRUE(ServerSees("operate_log"));

    // Dropped without an answer or a failure, as a script may drop every pending request.
    NetSocketProtocol::ClearRequest();
    m_game.On("operate_log", test::Answer{});
    ASSERT_TRUE(RunUntil([&] { return !HasFile(1); }, 0.02));
    EXPECT_EQ(Content(1), "1");
}

}  // namespace
}  // namespace kavo
