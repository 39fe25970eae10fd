/*
 * Uses the network layer from Lua: scripts build requests, attach callbacks and file them over the
 * socket or HTTP, while the C++ side prepares the server's answers and steps until a condition
 * holds. Results pass between separate RunLua calls through Lua globals such as request, city and
 * ended, so making one of them local would hide it from later checks. Weak tables observe when
 * requests and callbacks are freed without keeping them alive.
 */
#include "core/bus/msg_manager.h"
#include "net/socket_test.h"

namespace kavo::test {
namespace {

class NetScripts : public SocketTest {
protected:
    [[nodiscard]] bool AwaitLua(const std::string& condition, double seconds_each = 0) {
        // The condition must be a Lua expression; "not not" turns whatever it yields, nil
        // included, into a boolean for AsBool.
        return RunUntil([&] { return RunLua("return not not (" + condition + ")").AsBool(); }, seconds_each);
    }
};

TEST_F(NetScripts, SendARequestAndReadItsTables) {
    // The explicit length keeps the zero byte inside the table, so data cut off at a zero would
    // fail the comparison with city.
    m_game.On("build", Answer{.m_tables = {{"city", Bytes("a\0b", 3)}}});
    RunLua(R"(
        local function removed() error("a removed listener was called") end
        NetSocketProtocol.onDataTableUpdates:Add(function(names) updated = names[0] end)
        NetReq.onFinished:Add(removed)
        NetReq.onFinished:Remove(removed)

        request = NetReq("build", PackageType.CLIENT__COMMAND_REQ, REQUEST_TYPE.BASE)
        request:AddJsonParam('{"id":7}')
        request:SetLocalParam({ plot = 3 })
        request.m_suc_callback = function(answered)
            assert(answered == request and answered:GetLocalParam().plot == 3)
            assert(answered.m_socket_response_list[0].table_dom_data[0].table_name == "city")
            city = BinDatabase.PopTable("city").m_data
        end
        NetSocketProtocol.AddRequest(request)
    )");

    ASSERT_TRUE(AwaitLua("request.isDone"));
    RunLua(R"(assert(city == "a\0b" and updated == "city" and BinDatabase.UserId == 1001))");
    EXPECT_THAT(m_game.Requests("build").at(0).m_json, HasSubstr(R"("param":{"id":7})"));
    // The removed listener can only show that it was called by raising an error, hence the search
    // for exceptions in the log.
    EXPECT_THAT(m_log.Lines(console::Level::Exception), IsEmpty());
}

TEST_F(NetScripts, ARequestAndItsCallbacksAreFreedOnceItHasEnded) {
    RunLua(test::kLuaFreedTable);
    // The request holds a callback that names it and a local parameter that points back to it, so
    // these cycles must be broken or collected. Three watched objects for each of two commands
    // make the 6 expected below.
    RunLua(R"(
        for _, command in ipairs({ "build", "silent" }) do
            local request = NetReq(command, PackageType.CLIENT__COMMAND_REQ, REQUEST_TYPE.BASE)
            local function naming_it() ended, last = (ended or 0) + 1, request.m_seq_num end
            local function not_naming_it() ended = (ended or 0) + 1 end
            request.m_suc_callback, request.m_fail_callback = naming_it, not_naming_it
            request.m_time_out = 1
            request:SetLocalParam({ owner = request })
            Watch(request, naming_it, not_naming_it)
            NetSocketProtocol.AddRequest(request)
        end
    )");
    // While they are in flight, nothing but the socket layer holds them.
    EXPECT_EQ(RunLua("return Alive()").AsInteger(), 6);
    // "build" is answered and "silent" runs into its one-second limit, since every round advances
    // the clock by half a second.
    ASSERT_TRUE(RunUntil([&] { return RunLua("return ended").ToString() == "2"; }, 0.5));
    EXPECT_EQ(RunLua("return Alive()").AsInteger(), 0);
}

TEST_F(NetScripts, ACallbackMayFileItsRequestAgain) {
    RunLua(R"(
        freed = setmetatable({}, { __mode = "v" })
        local request = NetReq("build", PackageType.CLIENT__COMMAND_REQ, REQUEST_TYPE.BASE)
        request.m_suc_callback = function()
            answers = (answers or 0) + 1
            if answers < 2 then NetSocketProtocol.AddRequest(request) end
        end
        freed[1] = request
        NetSocketProtocol.AddRequest(request)
    )");
    // Collecting in every round puts the refiled request at risk while it is in flight, because
    // the script holds it only weakly.
    ASSERT_TRUE(RunUntil([&] { return RunLua("collectgarbage('collect') return answers").ToString() == "2"; }));
    EXPECT_EQ(m_game.Requests("build").size(), 2u);
    EXPECT_EQ(RunLua("for _ = 1, 3 do collectgarbage('collect') end return freed[1] == nil"), Value(true));
}

TEST_F(NetScripts, AHangUpIsAnnouncedFailsOpenRequestsAndHeals) {
    // Status changes go into the same list as the request ends, so the final check also proves
    // their order relative to each other.
    MsgManager::SetMsgToLuaCbk([&](const std::string& key, const std::string& status) {
        if (key == "net:action_net_status_update")
            m_ends.push_back("status " + status);
    });
    NetSocketProtocol::HeartBeatStart();
    ASSERT_TRUE(ServerSees("heart_beat"));
    Send("silent");
    ASSERT_TRUE(ServerSees("silent"));

    m_game.HangUp();

    ASSERT_TRUE(RunUntil([&] { return !m_ends.empty(); }));
    ASSERT_TRUE(AwaitReconnection());
    // The second heartbeat arrives without another HeartBeatStart, so the heartbeat resumes by
    // itself on the new link.
    ASSERT_TRUE(ServerSees("heart_beat", 2));
    EXPECT_THAT(m_ends, ElementsAre("status 3", "silent:10000", "status 2"));
}

TEST_F(NetScripts, TheHostFormTravelsOverHttp) {
    Lua().SetGlobal("api", m_server.m_web.Url("/api/"));
    // The answer is set on the web API and not on the game server, so only a request that really
    // went over HTTP can receive it.
    m_server.m_web.Api().On("rank", Answer{.m_tables = {{"ranks", "[1]"}}});
    RunLua(R"(
        request = NetReq.New(api, "rank", 0)
        assert(not request.m_is_socket)
        NetHttpProtocol.AddRequest(request)
    )");
    ASSERT_TRUE(AwaitLua("request.isDone"));
    RunLua(R"(assert(request.m_table_data_list[0].m_data == "[1]"))");
}

TEST_F(NetScripts, ConfigureTheEndpointSelection) {
    // Both environments are the same, so the result does not depend on which is picked. "DE" has
    // no entry of its own and falls back to the default list, and the port given as the string "9"
    // must come back as a number.
    RunLua(R"(
        local selection = QZ.NetSelection.NetSelectionMgr
        local environment = '{"net_group":{"a":{"domain":"127.0.0.1","port":"9"}},"country_conf":{"default":["a"]}}'
        selection.CheckAndUpdateNetWorkSelection("DE", ('{"online":%s,"dev":%s}'):format(environment, environment))
        local host, port = selection.GetServerEndPoint(nil, nil)
        assert(host == "127.0.0.1" and port == 9 and selection.CurNetName == "a")
        assert(not selection.m_result_obj.result_list[0].is_available and selection.m_config.m_interval == 600)
    )");
}

}  // namespace
}  // namespace kavo::test
