/*
 * Checks how a request gets its number, its channel and service, its JSON text and its end,
 * without sending anything. The last number, the current user and the static header are shared
 * state that a request reads, so the tests set them first.
 */
#include "core/config/const.h"
#include "core/json/json_object.h"
#include "net/net_test.h"
#include "net/tables/bin_database.h"
#include "net/tables/svr_meta_manager.h"

namespace kavo::test {
namespace {

using Requests = NetTest;

TEST_F(Requests, NumbersWrapToZero) {
    // The last number given. The range runs from 0 to 10,000,000 inclusive, and after its end
    // comes 0.
    NetReq::State().m_static_seq_num = 9'999'999;
    for (const int32_t expected : {10'000'000, 0, 1})
        EXPECT_EQ(Request("a")->m_seq_num, expected);
}

TEST_F(Requests, TheHostChoosesTheChannel) {
    // Host, command and user together pick the service. On the server's own host login_get goes to
    // 2009 without a user and to 2003 with one, while guide_finish, heart_beat and register have
    // fixed services. On the other hosts listed, the host sets it.
    const std::tuple<std::string, const char*, int32_t, int32_t> cases[] = {
        {Const::State().s_server_url, "login_get", 0, 2009},
        {Const::State().s_server_url, "login_get", 7, 2003},
        {Const::State().s_server_url, "guide_finish", 7, 2009},
        {Const::State().s_server_url, "heart_beat", 0, 2001},
        {Const::State().s_server_url, "register", 7, 34079},
        {Const::State().m_rank_url, "login", 7, 2012},
        {Const::State().s_chat_url, "say", 7, 2021},
        {Const::State().s_static_url, "init", 7, 2005},
        {Const::State().s_iap_url, "buy", 7, 2003}};
    for (const auto& [host, command, uid, service_type] : cases) {
        // Set before the request is built, since its constructor settles the service.
        BinDatabase::State().s_curr_uid = uid;
        const NetReq request(host, command, 0);
        EXPECT_TRUE(request.m_is_socket);
        EXPECT_EQ(request.m_service_type, service_type) << command;
    }
    EXPECT_FALSE(NetReq("http://elsewhere/", "login", 0).m_is_socket);
}

TEST_F(Requests, HeaderTextsAreParsedAndLaterMembersWin) {
    SvrMetaManager::MetaVersion = "1.0";
    NetReq::SetStaticInfo(R"({"a":1,"b":1,"lg":5})");
    NetReq request("build", 2003, 0);
    request.SetHeaderParam(R"({"b":2})");
    // An array has no members to merge, so it adds nothing. The later b of 2 replaces the static
    // 1.
    request.SetHeaderExtraParam("[1]");

    const JSONObject json(request.ToJson());

    const std::pair<const char*, const char*> members[] = {
        {"meta_ver", "1"},        {"vs", R"("1.0")"}, {"in_check", "0"}, {"sid", "-1"},
        {"country_code", "null"}, {"a", "1"},         {"b", "2"},        {"lg", "5"}};
    for (const auto& [name, text] : members)
        EXPECT_EQ(json["header"][name].ToString(), text) << name;
    EXPECT_EQ(json["request"].ToString(), R"({"cmd":"build","param":{}})");
    // An empty table as scripts pass it must give the same empty object as no parameters at all.
    request.json_param = RunLua("return NetReq.empty_param_json").AsText();
    EXPECT_EQ(JSONObject(request.ToJson())["request"].ToString(), R"({"cmd":"build","param":{}})");
}

TEST_F(Requests, ParametersAreSentButNotLogged) {
    NetReq request("login", 34079, 0);
    request.json_param = "not json, hunter2";

    // Text that is not JSON travels as a plain string.
    EXPECT_EQ(JSONObject(request.ToJson())["request"]["param"].str(), request.json_param);
    EXPECT_TRUE(m_log.Contains("[MdNetParam ToUrl]:login:"));
    EXPECT_FALSE(m_log.Contains("hunter2"));
}

TEST_F(Requests, ASuccessCallbackMayFailOrReopenItsRequest) {
    for (const bool reopen : {true, false}) {
        const NetReqPtr request = Request(reopen ? "reopened" : "failed");
        request->m_suc_callback = [reopen](const NetReqPtr& self) {
            // Error code and done flag are looked at again after the callback. Code 3 turns the
            // success into a reported failure, but a request that is no longer done reports no
            // end, so only "failed:3" is listed.
            self->m_err_code = 3;
            self->isdone = !reopen;
        };
        request->SetDone(true);
    }
    EXPECT_THAT(m_ends, ElementsAre("failed:3"));
}

}  // namespace
}  // namespace kavo::test
