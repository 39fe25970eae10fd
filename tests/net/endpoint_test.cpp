/*
 * Checks how the client ranks server endpoints by pinging them, stores the ranking and picks the
 * endpoint to connect to. A configuration text names the endpoints and the ones each region may
 * use. A test run goes on while frames pass and raises a flag at its end; its ranking is kept in a
 * file that a later Init reads. The ranking is static state, which tests may replace while a run
 * is under way.
 */
#include "app/manager.h"
#include "core/config/const.h"
#include "core/config/url_replace_model.h"
#include "net/endpoint/net_selection_mgr.h"
#include "net/net_test.h"
#include "net/socket/net_socket_protocol.h"

namespace kavo::test {
namespace {

using namespace QZ::NetSelection;

class Endpoints : public NetTest {
protected:
    Endpoints() {
        // In release mode the "online" section of the configuration applies, which is the default
        // of Config below.
        Const::State().IS_RELEASE = true;
        NetSelectionMgr::Init("DE");
    }

    /// Endpoints on loopback, named "a", "b", ... in this order.
    static std::string Config(const std::vector<int32_t>& ports, std::string_view environment = "online") {
        std::string groups;
        // Config({1, 2}) gives "a" port 1 and "b" port 2. The country lists stay the same, so they
        // may name a "c" that has no endpoint; it is passed over.
        for (char name = 'a'; const int32_t port : ports)
            groups +=
                fmt::format(R"({}"{}":{{"domain":"127.0.0.1","port":"{}"}})", groups.empty() ? "" : ",", name++, port);
        return fmt::format(R"({{"{}":{{"net_group":{{{}}},"country_conf":{{"default":["a","b","c"],"FR":["b"]}},)"
                           R"("net_refresh":{{"interval":100000,"req_count":1}}}}}})",
                           environment, groups);
    }

    // The names in order of rank, joined: "cba" means that c is best.
    static std::string Ranking() {
        std::string names;
        for (const NetSelectionResult& entry : NetSelectionMgr::GetNetSelectionResultList())
            names += entry.m_net_name;
        return names;
    }

    [[nodiscard]] bool AwaitTestRun() {
        Frame();
        return RunUntil([] { return NetSelectionMgr::has_finish.load(); }, 0.1);
    }
};

TEST_F(Endpoints, TheFasterRanksFirstAndTheNextStartConnectsThere) {
    devserver::GameServer slow;
    slow.On("ping_network", Answer{.m_delay = Milliseconds(700)});
    // In the order a, b, c: a port nobody listens on, a server that answers after 700 ms, and a
    // quick one. The expected ranking is the exact reverse, so it cannot be the configured order
    // left as it was.
    const std::vector<int32_t> ports = {DeadPort(), slow.Port(), m_game.Port()};
    NetSelectionMgr::CheckAndUpdateNetWorkSelection("DE", Config(ports));
    ASSERT_TRUE(AwaitTestRun());
    EXPECT_EQ(Ranking(), "cba");
    const devserver::Request ping = m_game.Requests("ping_network").at(0);
    EXPECT_EQ(std::tuple(ping.m_service_type, ping.m_seq, ping.m_json), std::tuple(36080, 0u, ""));

    // Plays a restart: the ranking is emptied, so connecting to c shows that Init brought back the
    // stored one.
    NetSelectionMgr::SetRanking({});
    NetSelectionMgr::Init("DE");
    NetSocketProtocol::Reconnect();
    Frame(0.25);
    ASSERT_TRUE(RunUntil([&] { return m_log.Contains("OnConnected, Id=[0]"); }));
    EXPECT_TRUE(m_log.Contains(fmt::format("OnConnected, Id=[0], Type=[TCP], Host=[127.0.0.1], Port=[{}]", ports[2])));

    std::string host;
    int32_t port = 0;
    // The connection above used c, so the next endpoints are b and a, and after the last the list
    // starts over.
    for (const char* expected : {"b", "a", "c"}) {
        NetSelectionMgr::GetNextEndPoint(host, port);
        EXPECT_EQ(NetSelectionMgr::CurNetName(), expected);
    }
}

TEST_F(Endpoints, TheRankingStaysUntilTheConfigurationNamesOtherEndpoints) {
    NetSelectionMgr::SetRanking(NetSelectionResultObj{{{"x", "127.0.0.1", 2, 1, 1}, {"y", "127.0.0.1", 1, 5, 5}}});
    // Each step starts from the ranking the one before it left. Config({1, 2}) lists the same
    // addresses and ports as x and y under other names and in another order, so the ranking stays.
    // Unreadable text changes nothing. Port 3 is new and resets the ranking to the configured
    // order, and for FR only b is allowed.
    const std::tuple<const char*, std::string, const char*> steps[] = {{"DE", Config({1, 2}), "xy"},
                                                                       {"DE", "not json", "xy"},
                                                                       {"DE", Config({1, 3}), "ab"},
                                                                       {"FR", Config({1, 3}), "b"}};
    for (const auto& [region, config, expected] : steps) {
        NetSelectionMgr::CheckAndUpdateNetWorkSelection(region, config);
        EXPECT_EQ(Ranking(), expected) << config;
    }

    Const::State().IS_RELEASE = false;
    UrlReplaceModel::BACKSTAGE_SELECT = BACKSTAGE_SELECT_TYPE::num;
    // Outside release mode the chosen environment decides the section, here "op".
    NetSelectionMgr::CheckAndUpdateNetWorkSelection("DE", Config({4, 5, 6}, "op"));
    EXPECT_EQ(Ranking(), "abc");
}

TEST_F(Endpoints, ARunLeavesARankingAloneThatWasReplacedMeanwhile) {
    NetSelectionMgr::CheckAndUpdateNetWorkSelection("DE", Config({m_game.Port()}));
    // Once the ping has arrived the run is surely under way, so the ranking set next is replaced
    // in its middle.
    ASSERT_TRUE(RunUntil([&] { return !m_game.Requests().empty(); }));
    NetSelectionMgr::SetRanking(NetSelectionResultObj{{{"new", "127.0.0.1", 1}}});
    ASSERT_TRUE(AwaitTestRun());

    EXPECT_EQ(Ranking(), "new");
    // The run must not overwrite the file either, or the next start would bring its result back.
    EXPECT_EQ(NetSelectionMgr::GetResultFromFile().value().result_list.at(0).m_net_name, "new");
}

TEST_F(Endpoints, StoppingTheManagersEndsARunAtOnceAndStoresNothing) {
    // Without an answer the run would go on waiting, so only the destruction of the managers can
    // end it within the bound below.
    m_game.On("ping_network", Answer{.m_silent = true});
    NetSelectionMgr::CheckAndUpdateNetWorkSelection("DE", Config({m_game.Port()}));
    ASSERT_TRUE(RunUntil([&] { return !m_game.Requests().empty(); }));

    const auto start = std::chrono::steady_clock::now();
    engine::DestroyNow(Manager::GetManagerObj());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // The flag is raised for a cancelled run too, so it tells that a run is over, not that it has
    // a result.
    EXPECT_TRUE(NetSelectionMgr::has_finish);
    EXPECT_FALSE(NetSelectionMgr::GetResultFromFile());
}

TEST_F(Endpoints, ABrokenResultFileGivesNoEndpoint) {
    // Broken JSON, a list without entries, and an entry whose port is no number.
    for (const char* text : {"{", R"({"result_list":[]})", R"({"result_list":[{"m_port":"x"}]})"}) {
        files::Write(NetSelectionMgr::GetConfigFullPath(), text);
        NetSelectionMgr::Init("DE");
        // Both values start out wrong, which shows that they are cleared and not merely left
        // alone.
        std::string host = "stale";
        int32_t port = 1;
        NetSelectionMgr::GetServerEndPoint(host, port);
        EXPECT_EQ(std::pair(host, port), std::pair(std::string(), 0)) << text;
    }
}

TEST_F(Endpoints, TheShippedConfigurationServesEveryEnvironment) {
    Const::State().IS_RELEASE = false;
    for (const EnumMember& environment : EnumMembers<BACKSTAGE_SELECT_TYPE>()) {
        UrlReplaceModel::BACKSTAGE_SELECT = BACKSTAGE_SELECT_TYPE{environment.m_value};
        // Reset each time, so the port of the environment before cannot pass for this one's.
        Const::State().s_init_port = 0;
        UrlReplaceModel::StartReplaceUrl();
        EXPECT_EQ(fmt::format("{}:{}", Const::State().s_init_host, Const::State().s_init_port), "127.0.0.1:27500");
    }
    // A value outside the enumeration is refused instead of falling back to some environment.
    UrlReplaceModel::BACKSTAGE_SELECT = BACKSTAGE_SELECT_TYPE{99};
    EXPECT_THROW(UrlReplaceModel::StartReplaceUrl(), ContentError);
}

}  // namespace
}  // namespace kavo::test
