/*
 * Follows table deliveries from the network to their readers. BinDatabase queues them for each
 * table by number, Database keeps a record that takes them over one at a time, and DataOp parses
 * the operation tables. These stores are static, so what one call leaves behind is what the next
 * one sees. The last tests cover the game clock, the user id during login and the field numbers of
 * protobuf records.
 */
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/time/timer_manager.h"
#include "net/net_test.h"
#include "net/proto/game_tables.pb.h"
#include "net/proto/op_tables.pb.h"
#include "net/tables/bin_database.h"
#include "net/tables/data_op.h"
#include "net/tables/database.h"

namespace kavo::test {
namespace {

using Tables = NetTest;

// Puts a delivery into the table "t". The store multiplies the number by ten, so 5 reads back as
// 50, while 0 reads back as 10, just as 1 does.
void Deliver(int64_t seq, const Bytes& data, uint32_t node_type = 0) {
    BinDatabase::AddTable("t", 0, data, seq, node_type);
}

Bytes Drain() {
    Bytes bodies;
    for (const auto& item : BinDatabase::PopTables("t").value_or(std::vector<BinDatabase::Item>()))
        bodies += item->m_data.value();
    return bodies;
}

TEST_F(Tables, DeliveriesSortByNumberAndOnlyTheNewestIsAnnounced) {
    std::vector<int64_t> announced;
    Deliver(5, "a");
    BinDatabase::SetTableSeqCbk([&](const std::string&, int64_t seq) { announced.push_back(seq); });
    Deliver(3, "b");
    Deliver(5, "c");
    Deliver(0, "d");

    EXPECT_THAT(announced, ElementsAre(50, 50));
    EXPECT_THAT(BinDatabase::GetUpdateTableNameList(), ElementsAre("t"));
    EXPECT_EQ(BinDatabase::PopTable("t")->m_data_seq, 10);
    EXPECT_EQ(BinDatabase::GetSeqNo("t"), 30);
    // The pop above took "d", whose 0 became 10. Then come "b" with 30 and the two with 50, the
    // later "c" ahead of "a".
    EXPECT_EQ(Drain(), "bca");
    EXPECT_EQ(BinDatabase::GetSeqNo("t"), 0);
    EXPECT_FALSE(BinDatabase::GetTable("t"));
}

TEST_F(Tables, AStartEmptiesTheStoreButKeepsTheSequenceCallback) {
    std::vector<int64_t> announced;
    BinDatabase::SetTableSeqCbk([&](const std::string&, int64_t seq) { announced.push_back(seq); });
    Deliver(5, "a");
    BinDatabase::Init();
    EXPECT_FALSE(BinDatabase::GetTable("t"));
    Deliver(0, "b");
    EXPECT_THAT(announced, ElementsAre(50, 10));

    BinDatabase::UnInit();
    Deliver(0, "c");
    EXPECT_THAT(announced, ElementsAre(50, 10));
}

TEST_F(Tables, ScriptsSeeTheNamesOfUpdatedTablesAsTheyAreNow) {
    // The script takes the list before a delivery exists and reads the same object afterwards, so
    // it must be a live view and not a copy. A name delivered twice is listed once.
    RunLua("names = BinDatabase.GetUpdateTableNameList()");
    BinDatabase::AddTable("a", 0, "1", 0, 0);
    BinDatabase::AddTable("b", 0, "2", 0, 0);
    BinDatabase::AddTable("a", 0, "3", 0, 0);
    RunLua(R"(assert(names.Count == 2 and names[0] == "a" and names[1] == "b"))");
    BinDatabase::ClearUpdateTableNameList();
    RunLua("assert(#names == 0 and not pcall(function() return names[0] end))");
}

TEST_F(Tables, ANodeTypeCanLoseItsNumbersOrItsDeliveries) {
    Deliver(1, "a", 7);
    BinDatabase::AddTable("other", 0, "x", 1, 8);
    EXPECT_THAT(BinDatabase::ClearTableNameListSeqByNodeType(7), ElementsAre("t"));
    Deliver(2, "b", 7);
    EXPECT_EQ(Database::GetTable("t", false)->m_data, "b");

    EXPECT_THAT(BinDatabase::RemoveTableNameListByNodeType(7), ElementsAre("t"));
    EXPECT_EQ(Drain(), "");
    EXPECT_EQ(BinDatabase::GetSeqNo("other"), 10);
}

// Past 1,000 unread deliveries, or 64 MB of them, the client says so once with the count and the bytes, until the
// backlog is read; it drops none.
TEST_F(Tables, ABacklogOfUnreadDeliveriesIsReportedOnceAndKept) {
    const auto reports = [&] { return m_log.Count("wait to be read"); };
    for (int32_t i = 0; i < 1000; ++i)
        Deliver(0, "abcd");
    // The limit itself is still quiet. Delivery 1,001 is the first one past it, hence 1001 * 4 =
    // 4004 bytes in the message, and delivery 1,002 adds no second line.
    EXPECT_EQ(reports(), 0);
    Deliver(0, "abcd");
    Deliver(0, "abcd");
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(m_log.Count("[BinDatabase]1001 table deliveries (4004 bytes) wait to be read; all are kept"), 1);
    EXPECT_EQ(Drain().size(), 1002u * 4);

    BinDatabase::AddTable("large", 0, Bytes(size_t{65} << 20, 'x'), 0, 0);
    EXPECT_EQ(reports(), 2) << "read, the backlog is news again";
    BinDatabase::AddTable("large", 0, "y", 0, 0);
    EXPECT_EQ(reports(), 2);
    // These two share the number 0 and come out in order of arrival, unlike the two fives in the
    // first test.
    EXPECT_EQ(BinDatabase::PopTable("large")->m_data->size(), size_t{65} << 20);
    EXPECT_EQ(BinDatabase::PopTable("large")->m_data, "y");
}

TEST_F(Tables, ARecordAdvancesOnlyWhileTheHeadIsNewer) {
    const auto record = Database::GetTable("t", true);
    EXPECT_FALSE(record->m_data);
    Deliver(4, "a");
    Deliver(5, "b");

    // A read moves the record on by one delivery and takes that one off the queue. So "b" is now
    // the head, PopTable drops it, and the next read finds "c".
    EXPECT_EQ(Database::GetTable("t", false), record);
    EXPECT_EQ(record->m_data, "a");
    BinDatabase::PopTable("t");
    Deliver(6, "c");
    EXPECT_EQ(Database::GetTable("t", true)->m_data, "c");

    Deliver(3, "late");
    Deliver(7, "d");
    // The record looks at the head alone: "late" has 30 against the record's 60, so nothing moves,
    // and "d" with 70 has to wait behind it.
    EXPECT_EQ(Database::GetTable("t", true)->m_data, "c");
    EXPECT_EQ(Drain(), "lated");
}

TEST_F(Tables, OperationTablesAreParsedOnceTheyArriveAndThenKept) {
    // An empty answer must not be cached, or the tables that arrive next would go unseen.
    EXPECT_FALSE(DataOp::GetMaintainDict());
    EXPECT_EQ(DataOp::GetUserPrivacyValueByKey("title"), "");
    BinDatabase::AddTable("op_new_maintain", 0, R"({"status":3})", 0, 0);
    BinDatabase::AddTable("op_client_doc_privacy_policy", 0, R"({"title":"Hi"})", 0, 0);
    EXPECT_EQ(DataOp::GetMaintainDict()["status"].n1(), 3);
    EXPECT_EQ(DataOp::GetUserPrivacyValueByKey("title"), "Hi");

    BinDatabase::Init();
    Database::Init();
    BinDatabase::AddTable("op_new_maintain", 0, R"({"status":0})", 0, 0);
    EXPECT_EQ(DataOp::GetMaintainDict()["status"].n1(), 3);
}

// The clock becomes the server's time plus half the round trip: 5000 + 100 / 2 = 5050. The longer
// trip of 120 is ignored and the shorter one of 80 gives 5040. A longer trip counts again once its
// estimate is 2000 ms ahead: 6939 + 100 is 1999 ahead and ignored, 6940 + 100 = 7040 is taken.
TEST_F(Tables, TheClockFollowsTheShortestRoundTripUnlessItFallsBehind) {
    const std::array<int64_t, 3> samples[] = {
        // The server's time, the round trip, and the game clock afterwards.
        {5000, 100, 5050}, {6000, 120, 5050}, {5000, 80, 5040}, {6939, 200, 5040}, {6940, 200, 7040}, {100, 300, 7040}};
    for (const auto& [server_ms, cost, expected] : samples) {
        BinDatabase::SyncGameTime("a", server_ms * 1000, TimerManager::AccUnixTime() - cost);
        EXPECT_EQ(TimerManager::GameTimeMs(), expected) << server_ms << " " << cost;
    }
}

TEST_F(Tables, QuickLoginReplacesTheUserOnlyInDevelopmentAndUntilTheLoginIsOver) {
    ConfigUtil::ModifyField(ConfigType::USE_QUICK_LOGIN, JSONObject(true));
    ConfigUtil::ModifyField(ConfigType::QUICK_LOGIN_KEY, JSONObject(77));
    BinDatabase::State().s_curr_uid = 5;
    for (const auto& [release, over, expected] : {std::tuple(true, false, 5), {false, false, 77}, {false, true, 5}}) {
        Const::State().IS_RELEASE = release;
        BinDatabase::State().s_login_over = over;
        EXPECT_EQ(BinDatabase::UserId(), expected);
    }
}

TEST(TableRecords, ReadTheServersFieldNumbers) {
    using namespace std::string_literals;
    game_main::game_battle_const constants;
    // The suffix keeps the literal's full length; without it the text would end at the first zero
    // byte. Protobuf also accepts unknown field numbers, so a successful parse proves little and
    // the values are compared.
    ASSERT_TRUE(constants.ParseFromString("\xa5\x01\0\0\xc0\x3f\xfa\x01\x01x\xa8\x04\x07\xaa\x04\x02\x08\x09"s));
    EXPECT_EQ(constants.a19(), 1.5f);
    EXPECT_EQ(constants.a30(), "x");
    EXPECT_THAT(constants.a68(), ElementsAre(7, 8, 9));

    game_main::game_card_skill skills;
    ASSERT_TRUE(skills.ParseFromString("\x0a\x04\x08\x01\x28\x2a"));
    EXPECT_EQ(skills.list(0).id(), 42);

    game_main::op_skill_show shows;
    ASSERT_TRUE(shows.ParseFromString("\x0a\x07\x62\x01s\x6a\x02\x38\x01"));
    EXPECT_EQ(shows.list(0).id(), "s");
    EXPECT_TRUE(shows.list(0).cast_effect().follow());
}

}  // namespace
}  // namespace kavo::test
