/*
 * Turns received packets into stored tables and completed requests, in two stages. On arrival a
 * packet is decoded and sorted by its type: a refresh push files a new request, a data push is
 * stored at once, and an answer is only attached to its request. Later in the frame
 * `HandleReceivePkg` completes the answered requests, storing their tables before their callbacks
 * run. The table names of all of them are gathered and announced together at the end.
 */
#include "base/console.h"
#include "core/bus/msg_manager.h"
#include "core/config/util_user_data.h"
#include "core/log/debuger.h"
#include "net/log/profile_mgr.h"
#include "net/packet/package_protocol.h"
#include "net/proto/client_netio_protocol.pb.h"
#include "net/socket/socket_layer.h"
#include "net/tables/bin_database.h"
#include "platform/engine/clock.h"

namespace kavo::NetSocketProtocol {
namespace {

using client_netio_protocol::ClientResponse;
using TableNames = std::vector<std::string>;

// Keeps the last fourteen decimal digits: 300000000000042 becomes 42. The result stays far below
// the limit of `int64_t` even after `AddTable` multiplies it by ten.
constexpr int64_t kPacketSeqModulus = 100'000'000'000'000;

void StoreTables(const ResponseList& responses, TableNames& names) {
    for (const auto& response : responses) {
        const ClientResponse& envelope = Require(response, "a response envelope");
        for (const auto& table : envelope.table_dom_data()) {
            const bool numbered = DomDataType{table.data_type()} == DomDataType::BJSON;
            // Only BJSON tables carry the packet's number. A 0 makes `AddTable` draw one from the
            // store's own counter.
            const int64_t seq_no = numbered ? envelope.packet_seq() % kPacketSeqModulus : 0;
            BinDatabase::AddTable(table.table_name(), 0, table.dom_data(), seq_no, envelope.service_node_type());
            // A table delivered twice is named twice; nothing here removes duplicates.
            names.push_back(table.table_name());
        }
    }
}

// Recognises the requests of `RequestRefresh` by the text it writes into `json_param`, so the two
// must change together. A script's own `login_get` without that text does not hold back a refresh.
bool IsWaitingFullRefresh(const NetReq& request) {
    return request.m_status == REQUEST_STATUS::WAIT_SEND && request.m_command == "login_get" &&
           request.m_refresh_type == 1 && request.json_param.find("\"svr_push_") != std::string::npos;
}

void RequestRefresh(PackageType push) {
    const bool all = push == PackageType::CLIENT__ALL_REFRESH_RSP;
    // A full refresh that has not gone out yet will fetch what this push announces, so a flood of pushes asks once
    // for each answer and the requests of the scripts still get their turns. (A newer incremental refresh replaces
    // a waiting one by itself.)
    if (State().m_book.FindFirst(&IsWaitingFullRefresh))
        return;
    const auto request = std::make_shared<NetReq>("login_get", PackageType::CLIENT__COMMAND_REQ, REQUEST_TYPE::BASE);
    // `{:d}` prints the flag as a digit, so a full refresh sends `"all":1` and an incremental one
    // `"all":0`.
    request->json_param =
        fmt::format(R"({{"all":{:d},"list":[],"login_get_type":"svr_push_{}"}})", all, static_cast<int32_t>(push));
    request->m_refresh_type = all ? 1 : 0;
    // A waiting full refresh must not be displaced, since later pushes file nothing and rely on
    // it.
    request->m_can_abandon = !all;
    AddRequest(request);
}

void ReceiveDataPush(const ResponseList& responses) {
    TableNames names;
    StoreTables(responses, names);
    // The tables are stored by now, so listeners can read them. The event below then gets the
    // names as one text, such as "a;b;" for two tables.
    console::Guarded(BinDatabase::FinishOneNetProtocol);
    std::string text;
    for (const std::string& name : names)
        text += name + ";";
    onReceivePushData(text);
}

// Only records the answer; callbacks and tables wait for `HandleReceivePkg`. `OnReceived` has
// checked that there is a response, which `front` needs.
void ReceiveAnswer(const ResponseList& responses) {
    const ClientResponse& first = *responses.front();
    const NetReqPtr request = State().m_book.Find(static_cast<int32_t>(first.seq()));
    // Only a request on the wire can be answered: not one still waiting in its queue, nor one already answered in
    // this frame, whose first answer counts.
    if (!request || request->m_status != REQUEST_STATUS::SENT) {
        Debuger::LogWarning(
            fmt::format("[NetSocketProtocol]dropped an answer that no request in flight awaits, seq:{}", first.seq()));
        return;
    }
    request->m_socket_response_list = responses;
    request->m_err_code = first.ret_code();
    request->m_err_msg = first.err_msg();
    request->m_status = REQUEST_STATUS::RECEIVED;

    // Measured in real seconds from `m_begin_time`. The clock sample below uses `m_send_time`
    // instead, which is in unix milliseconds, so the two must not be mixed.
    request->m_time_cost = engine::Time::RealTime() - request->m_begin_time;
    NetReq::SetLastNetCost(request->m_time_cost);
    ProfileMgr::GetInstance().AddProtoData(request->m_command, request->m_time_cost * 1000, false);

    // The first login time that is not 0 stays; later answers do not change it.
    if (UtilUserData::State().LoginTime == 0)
        UtilUserData::State().LoginTime = first.login_time();
    if (first.game_time_us() != 0)
        BinDatabase::SyncGameTime(request->m_command, first.game_time_us(), request->m_send_time);
}

void ReceivePkgCallback(const ResponseList& responses) {
    // The first envelope decides for the whole packet.
    const PackageType type{responses.front()->service_type()};
    if (type == PackageType::CLIENT__ALL_REFRESH_RSP || type == PackageType::CLIENT__INC_REFRESH_RSP)
        RequestRefresh(type);
    else if (type == PackageType::CLIENT__DATA_PUSH_RSP)
        ReceiveDataPush(responses);
    else
        ReceiveAnswer(responses);
}

// Takes the ids from the first command or login response and ignores the rest. It runs before
// `StoreTables`, so a sequence callback raised there already sees the new ids.
void TakeOverIds(const ResponseList& responses) {
    for (const auto& response : responses) {
        const PackageType type{Require(response, "a response envelope").service_type()};
        if (type == PackageType::CLIENT__COMMAND_RSP || type == PackageType::CLIENT__LOGIN_RSP) {
            BinDatabase::State().s_curr_sid = response->sid();
            BinDatabase::State().s_curr_uid = static_cast<int32_t>(response->uid());
            return;
        }
    }
}

// With a code other than 0 the tables are left out, but the request is still completed, so its
// caller hears of the error.
void CompleteAnswered(const NetReqPtr& request, TableNames& names) {
    const int32_t code = request->m_err_code;
    if (code == 0) {
        // Closed first, and the list copied, because storing a table calls scripts.
        State().m_book.Close(request);
        const ResponseList responses = request->m_socket_response_list.value_or(ResponseList());
        console::Guarded([&] {
            TakeOverIds(responses);
            StoreTables(responses, names);
        });
    }
    // Comes after the storing, so the request's callback finds its tables in place.
    State().m_book.Complete(request);
    if (code != 0)
        Debuger::LogWarning(fmt::format("[NetSocketProtocol]error, command:{}, ret code:{}, refresh code:0, seq:{}",
                                        request->m_command, code, request->m_seq_num));
}

// The store's own listener goes first, then the event with all names, then one message for each
// name: "hero" gives "action_hero_update".
void AnnounceTables(const TableNames& names) {
    console::Guarded(BinDatabase::FinishOneNetProtocol);
    console::Guarded([&] { onDataTableUpdates(names); });
    for (const std::string& name : names)
        console::Guarded(
            [&] { MsgManager::Broadcast(MsgHelper::Action("data", "action_" + name + "_update"), Params::New()); });
}

}  // namespace

void OnReceived(int32_t, const NetPacket& packet) {
    const std::optional<Package> package = PackageProtocol::decode(packet.Data());
    if (package && package->HasResponses())
        ReceivePkgCallback(*package->m_response_list);
    else
        console::LogError("解密数据包失败！！！");
}

void HandleReceivePkg() {
    // Ends a frame without completable answers before anything is collected or announced.
    if (!State().m_book.FindFirst(&RequestBook::CanComplete))
        return;
    TableNames names;
    State().m_book.ForEachSession([&](const NetReqPtr& request) {
        if (RequestBook::CanComplete(*request))
            CompleteAnswered(request, names);
    });
    if (!names.empty())
        AnnounceTables(names);
}

}  // namespace kavo::NetSocketProtocol
