/*
 * Creates network requests, picks their service type and runs their callbacks at the end. A
 * request built from a host is matched against the configured addresses to decide between socket
 * and HTTP; the other constructors take the service type as given. SetDone calls the callbacks and
 * then records the timing, while Finish only notifies the shared listener. The sequence counter
 * and that listener live in one shared state.
 */
#include "net/request/net_req.h"

#include "base/restart_state.h"
#include "core/config/const.h"
#include "core/time/timer_manager.h"
#include "net/log/monitor_log_manager.h"
#include "net/tables/bin_database.h"

namespace kavo {
namespace {

constexpr int32_t kLastSeqNum = 10'000'000;

RestartState<NetReq::Shared> s_shared;

constexpr std::array<std::string_view, 6> kAccountCommands = {"login",         "register",      "binding_product",
                                                              "forget_passwd", "change_passwd", "check_account_status"};

int32_t NextSeqNum() {
    int32_t& last = NetReq::State().m_static_seq_num;
    // The numbers wrap: after 10,000,000 comes 0, then 1. A number is therefore unique only within
    // one such round.
    last = last >= kLastSeqNum ? 0 : last + 1;
    return last;
}

PackageType GameServiceFor(std::string_view command) {
    if (command == "heart_beat")
        return PackageType::CLIENT__HEARTBEAT_REQ;
    // The user id decides for two of the commands. "login_get" with id 0 asks for a new player;
    // with id 42 it falls through to an ordinary command request.
    if (command == "guide_finish" ||
        ((command == "login_get" || command == "operate_log") && BinDatabase::UserId() == 0))
        return PackageType::CLIENT__CREATE_NEW_PLAYER_REQ;
    if (std::ranges::find(kAccountCommands, command) != kAccountCommands.end())
        return PackageType::CLIENT__ACCOUNT_REQ;
    return PackageType::CLIENT__COMMAND_REQ;
}

/// Nothing for a host that is reached over HTTP.
std::optional<PackageType> SocketServiceFor(std::string_view host, std::string_view command) {
    // The first match wins. If two configured addresses are equal, the earlier test decides, and
    // only the game server's address looks at the command.
    if (host == Const::State().s_server_url)
        return GameServiceFor(command);
    if (host == Const::State().m_rank_url)
        return PackageType::CLIENT__RANK_REQ;
    if (host == Const::State().s_chat_url)
        return PackageType::CLIENT__NEW_CHAT_REQ;
    if (host == Const::State().s_static_url)
        return PackageType::CLIENT__LOGIN_REQ;
    if (host == Const::State().s_iap_url)
        return PackageType::CLIENT__COMMAND_REQ;
    return std::nullopt;
}

void TrackSpeed(const NetReq& request) {
    const int64_t now = TimerManager::AccUnixTime();
    // Both durations end at the same `now`. If a request was added at 4200 and sent at 4900, then
    // at 5000 they are 800 and 100.
    MonitorLogManager::Log(
        request.m_is_time_out ? MonitorLogType::ReqTimedOut : MonitorLogType::NetRspSpd,
        {request.m_command, request.m_seq_num, TimerManager::UnixTime(), TimerManager::GameTime(),
         WrappingSubtract(now, request.m_add_time), WrappingSubtract(now, request.m_send_time), request.m_err_code});
}

}  // namespace

NetReq::Shared& NetReq::State() {
    return *s_shared;
}

void NetReq::EndShared() {
    // The sequence counter and the onFinished listener are part of this state, so a reset concerns
    // both.
    s_shared.Reset();
}

NetReq::NetReq(std::string command, int32_t service_type, int32_t request_type)
    : m_command(std::move(command)),
      m_service_type(service_type),
      m_seq_num(NextSeqNum()),
      m_request_type(request_type),
      m_add_time(TimerManager::AccUnixTime()) {}

NetReq::NetReq(std::string command, PackageType service_type, REQUEST_TYPE request_type)
    : NetReq(std::move(command), static_cast<int32_t>(service_type), static_cast<int32_t>(request_type)) {}

NetReq::NetReq(std::string host, std::string command, int32_t request_type)
    : NetReq(std::move(command), 0, request_type) {
    m_host = std::move(host);
    // The members are used because both parameters have been moved from by now. An HTTP host gives
    // no service, so m_is_socket is false and the type falls back to a command request.
    const std::optional<PackageType> service = SocketServiceFor(m_host, m_command);
    m_is_socket = service.has_value();
    m_service_type = static_cast<int32_t>(service.value_or(PackageType::CLIENT__COMMAND_REQ));
}

void NetReq::SetDone(bool done) {
    isdone = done;
    if (!done)
        return;
    // Keeps the request alive while callbacks run, even if one drops the last other reference. The
    // request must already be owned by a shared pointer.
    const NetReqPtr self = shared_from_this();
    if (m_err_code == 0)
        m_suc_callback(self);
    // The success callback may turn the request into a failure.
    if (isdone && m_err_code != 0)
        m_fail_callback(self);
    // A callback can take the completion back with SetDone(false). The flag is therefore tested
    // again before each later step, and such a request is not recorded as finished.
    if (isdone)
        TrackSpeed(*this);
}

void NetReq::Finish() {
    // Leaves isdone and the callbacks alone; those belong to SetDone.
    State().onFinished(shared_from_this());
}

void NetReq::SetLastNetCost(float seconds) {
    // Stored in whole milliseconds: 0.25 seconds becomes 250.
    State().m_last_req_time_cost = Truncate<int64_t>(seconds * 1000);
}

}  // namespace kavo
