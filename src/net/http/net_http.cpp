#include "net/http/net_http.h"

#include "base/console.h"
#include "base/number_format.h"
#include "base/restart_state.h"
#include "base/settings.h"
#include "core/config/util_user_data.h"
#include "core/json/json_object.h"
#include "core/log/debuger.h"
#include "core/manager/manager_base.h"
#include "net/http/http_answer.h"
#include "net/http/http_helpers.h"
#include "net/http/http_package.h"
#include "platform/engine/clock.h"
#include "platform/engine/web/web_request.h"

namespace kavo {
namespace {

constexpr float kAddressQueryInterval = 300;
constexpr float kAddressQueryTimeOut = 5;

/// What one start of the HTTP client has waiting; the next start begins empty.
struct HttpState {
    std::deque<HttpPackage> g_waiting_list;
};
RestartState<HttpState> s_state;

/// A GET with a time-out on the engine's clock.
class TimedGet {
public:
    TimedGet(std::string url, float time_out) : m_request(engine::WebRequest::Get(std::move(url))), m_limit(time_out) {}

    /// `notice` begins the line that a time-out logs.
    Routine Await(std::string notice) {
        while (!m_request->IsDone() && !m_timed_out) {
            m_timed_out = Elapsed() > m_limit;
            if (m_timed_out)
                Debuger::Log(notice + FormatFloat(Elapsed()));
            co_await NextFrame();
        }
    }

    /// Logs a failure, naming the address as `shown_url`.
    bool Succeeded(std::string_view shown_url) const {
        if (!m_timed_out && !m_request->HasError())
            return true;
        Debuger::LogError(fmt::format("{}:[Net error]: {} , err= {} , time_out= {}",
                                      FormatFloat(engine::Time::RealTime()), shown_url, m_request->ErrorText(),
                                      FormatBool(m_timed_out)));
        return false;
    }

    float Elapsed() const { return engine::Time::RealTime() - m_start; }
    bool TimedOut() const { return m_timed_out; }
    const engine::WebRequest& Request() const { return *m_request; }

private:
    std::shared_ptr<engine::WebRequest> m_request;
    float m_start = engine::Time::RealTime();
    float m_limit;
    bool m_timed_out = false;
};

void ReadAnswer(BytesView answer, HttpPackage& package) {
    const NetHttp::ParseResult result = NetHttp::ParseData(answer, package);
    if (const auto* error = std::get_if<NetHttp::DATA_ERROR>(&result)) {
        package.m_error = EnumName(*error);
        console::LogError("parse http data error:" + package.m_error);
    } else {
        package.m_ret_code = std::get<int32_t>(result);
    }
}

}  // namespace

void NetHttpHelper::OnStart() {
    CancelInvoke("StartGetIp");
    InvokeRepeating("StartGetIp", 0, kAddressQueryInterval, [this] { StartGetIp(); });
}

void NetHttpHelper::OnUpdate() {
    if (!s_state->g_waiting_list.empty())
        StartRoutine(NetHttp::SendRequest());
}

void NetHttpHelper::StartGetIp() {
    StartRoutine(NetHttp::SendUrlReq());
}

namespace NetHttp {

void Init() {
    // There is no stop: each start begins with nothing waiting.
    s_state.Reset();
    ManagerBase::GetManagerObj()->GetOrAddComponent<NetHttpHelper>();
}

void AddPackage(HttpPackage package) {
    s_state->g_waiting_list.push_back(std::move(package));
}

void RemovePackage(int32_t seq) {
    std::erase_if(s_state->g_waiting_list, [seq](const HttpPackage& package) { return package.m_seq == seq; });
}

Routine SendRequest() {
    if (s_state->g_waiting_list.empty())
        co_return;
    HttpPackage package = std::move(s_state->g_waiting_list.front());
    s_state->g_waiting_list.pop_front();

    // Only an answer that could be read replaces this.
    package.m_ret_code = NET_ERR;
    if (package.m_url.empty()) {
        Debuger::LogError("[Net error]: request_url null or empty");
        package.m_error = "request url empty.";
    } else {
        TimedGet transfer(package.m_url, package.m_time_out);
        co_await transfer.Await("async request time out, cost: ");
        package.m_error = transfer.Request().ErrorText();
        package.m_is_time_out = transfer.TimedOut();
        if (transfer.Succeeded(package.m_shown_url))
            ReadAnswer(transfer.Request().Body(), package);
        package.m_time_cost = transfer.Elapsed();
    }
    NetReq::SetLastNetCost(package.m_time_cost);
    m_receive_call_back(package.m_seq, package);
}

Routine SendUrlReq() {
    const std::string server = settings::Text("net.operate_log_url");
    if (server.empty())
        co_return;
    const std::string url = server + (server.ends_with('/') ? "get_ip" : "/get_ip");
    TimedGet transfer(url, kAddressQueryTimeOut);
    co_await transfer.Await(" request get url time out, cost: ");
    if (!transfer.Succeeded(url))
        co_return;
    if (const JSONObject ip = JSONObject::FromBytes(transfer.Request().Body())["ip"]; ip.IsString())
        UtilUserData::State().ip = ip.str();
}

}  // namespace NetHttp
}  // namespace kavo
