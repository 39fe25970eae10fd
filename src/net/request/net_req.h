#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/delegate.h"
#include "base/enum_names.h"
#include "net/packet/package.h"
#include "net/packet/package_type.h"
#include "platform/engine/value.h"
#include "platform/script/script_values.h"

namespace kavo {

/// The queues that native code uses; scripts may use any other number. Requests of one type go one after another.
KAVO_ENUM(REQUEST_TYPE, BASE = 0, INIT = 1, LOG = 12, ACCOUNT = 24, HEART_BEAT = 10000, HEART_BEAT_PUSH = 10001,
          NONE = 10002);

KAVO_ENUM(REQUEST_STATUS, WAIT_SEND, SENT, TIMEOUT, RECEIVED, FINISH);

/// The error code of a request that the client ended itself.
inline constexpr int32_t NET_ERR = 10000;

class NetReq;
using NetReqPtr = std::shared_ptr<NetReq>;

/// What every request's header carries from the folders above the network, which they set at their registration: the
/// installation's analytics ids and the account's rid. One that is unset is sent as an empty text.
struct NetReqHeaderIds {
    std::string (*m_adjust_did)() = nullptr;
    std::string (*m_firebase_id)() = nullptr;
    std::string (*m_account_rid)() = nullptr;
};
inline NetReqHeaderIds s_header_ids;

/// One request to the game server, over the socket or HTTP: what is sent, how it queues, what came back and whom to
/// tell. It is always held by shared pointer, on the main thread.
///
///     const auto request = std::make_shared<NetReq>("init", PackageType::CLIENT__LOGIN_REQ, REQUEST_TYPE::INIT);
///     NetSocketProtocol::AddRequest(request);
///     co_await Until([request] { return request->isDone(); });
class NetReq : public std::enable_shared_from_this<NetReq> {
public:
    using Callback = Delegate<void(NetReqPtr)>;

    /// One table of an HTTP answer.
    struct TableDataNode {
        std::string m_table_name;
        Bytes m_data;
    };

    static constexpr const char* kNoHost = "None";

    /// A socket request.
    NetReq(std::string command, int32_t service_type, int32_t request_type);
    NetReq(std::string command, PackageType service_type, REQUEST_TYPE request_type);
    /// A host that is one of the channels of `Const` makes a socket request; any other, an HTTP request.
    NetReq(std::string host, std::string command, int32_t request_type);

    bool isDone() const { return isdone; }
    /// True runs the success or failure callback and tracks the request's speed. A callback that sets it back to
    /// false stops these steps.
    void SetDone(bool done);
    /// Raises `onFinished`.
    void Finish();

    void AddJsonParam(std::string json) { json_param = std::move(json); }
    std::string GetJsonParam() const { return json_param; }
    /// JSON objects whose members are merged into the header, in this order after the static one.
    void SetHeaderParam(std::optional<std::string> json) { m_json_header_param = std::move(json); }
    void SetHeaderExtraParam(std::optional<std::string> json) { m_json_header_extra_param = std::move(json); }
    static void SetStaticInfo(std::optional<std::string> json) { State().s_static_info = std::move(json); }
    void SetLocalParam(Value value) { m_local_param = std::move(value); }
    Value GetLocalParam() const { return m_local_param; }

    /// {"header": {...}, "request": {"cmd": ..., "param": ...}}
    std::string ToJson() const;

    /// The last round trip, which the next requests report. It is set in seconds and kept in milliseconds.
    /// The text of an empty "param", for requests without parameters. A text, so that no script's change to it
    /// reaches another request.
    static std::string EmptyParamJson() { return "{}"; }
    static void SetLastNetCost(float seconds);
    static int64_t GetLastNetCost() { return State().m_last_req_time_cost; }

    /// What all requests of one start share; the socket layer's stop ends it.
    struct Shared {
        Callback onFinished;
        std::optional<std::string> s_static_info;
        /// The last sequence number handed out.
        int32_t m_static_seq_num = 0;
        int64_t m_last_req_time_cost = 0;
    };
    static Shared& State();
    static void EndShared();

    // What is sent.
    std::string m_host = kNoHost;
    std::string m_command;
    int32_t m_service_type = 0;
    bool m_is_socket = true;
    int32_t m_seq_num = 0;
    int32_t m_refresh_type = 0;
    int32_t m_is_login = 0;
    std::string json_param;
    std::optional<std::string> m_json_header_param;
    std::optional<std::string> m_json_header_extra_param;

    // How it queues.
    int32_t m_request_type = 0;
    /// Gives way to any later request, and never waits behind another.
    bool m_can_abandon = false;
    /// Drops all that wait in its queue, or those of the same command.
    bool m_abandon_other = false;
    bool m_abandon_by_commond = false;
    /// A socket request that awaits no answer is sent and forgotten: it never ends and runs no callback.
    bool m_need_response = true;
    /// Seconds from filing: until it times out, and before which its answer is held back.
    float m_time_out = 15;
    float m_wait_time = -1;

    // How far it has come.
    REQUEST_STATUS m_status = REQUEST_STATUS::WAIT_SEND;
    bool isdone = false;
    bool m_can_process_pkg = true;
    /// Real seconds since the start, at filing.
    float m_begin_time = 0;
    /// Unix milliseconds.
    int64_t m_add_time = 0;
    int64_t m_send_time = 0;

    // What came back.
    /// 0, the server's code or `NET_ERR`.
    int32_t m_err_code = 0;
    std::optional<std::string> m_err_msg;
    bool m_is_time_out = false;
    /// Seconds from filing to the answer.
    float m_time_cost = 0;
    std::optional<std::vector<TableDataNode>> m_table_data_list;
    std::optional<ResponseList> m_socket_response_list;

    // Whom to tell.
    Callback m_suc_callback;
    Callback m_fail_callback;
    Value m_local_param;

    // Only scripts use these.
    bool m_sync = false;
    bool m_err_pop = false;
    int32_t m_error_attention_type = 0;
    Value m_err_attention_callback;
    std::optional<std::string> extra_info;
    std::string str_bids_list;

    /// Holds the callbacks that scripts set; the request book holds them while it is in flight.
    script::ScriptValues m_script_values;
};

}  // namespace kavo
