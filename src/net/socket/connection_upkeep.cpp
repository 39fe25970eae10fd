/*
 * Keeps the main and push connections alive: it connects them, runs their heartbeats and brings
 * both back after a loss. `OnDisconnected` leads to `Reconnect`, which drops both connections,
 * times out the requests and schedules a new attempt for each. The push connection follows the
 * main one, using its address and waiting until it is connected. Automatic attempts pass through
 * the shared pacer, while explicit ones go out at once and are only noted there.
 */
#include "core/bus/msg_manager.h"
#include "core/config/const.h"
#include "net/endpoint/net_selection_mgr.h"
#include "net/net_track.h"
#include "net/socket/socket_layer.h"
#include "net/socket/socket_status.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"

namespace kavo::NetSocketProtocol {
namespace {

/// Seconds: between attempts while there is no network, and between looks at whether an attempt is due.
constexpr float cAutoReconnectInterval = 3;
constexpr float kMainCheckInterval = 0.2f;
constexpr float kPushCheckInterval = 0.5f;

void StartHeartbeat(NetSocketHeartbeat& heartbeat) {
    // `Init` turns `CanSend` off, so it has to be turned on afterwards.
    heartbeat.Init(NetSocketHeartbeat::kInterval);
    heartbeat.CanSend = true;
}

/// Null while it does not run.
NetSocketHeartbeat* HeartbeatOf(int32_t id) {
    Layer& layer = State();
    if (id == kMain)
        return layer.m_main_heartbeat ? &*layer.m_main_heartbeat : nullptr;
    return layer.m_push_heartbeat ? &*layer.m_push_heartbeat : nullptr;
}

void NetStatusChangeCallback(int32_t id, SocketStatus status) {
    // A new connection makes its heartbeat due, so the next `CheckHeartbeats` sends one without
    // waiting out the interval.
    if (NetSocketHeartbeat* heartbeat = HeartbeatOf(id); heartbeat && status == SocketStatus::Connected)
        heartbeat->MakeDue();
    const char* action = id == kMain ? "action_net_status_update" : "action_net_push_status_update";
    MsgManager::BroadcastToLua(MsgHelper::Action("net", action), std::to_string(static_cast<int32_t>(status)));
}

// On false, `host` and `port` may have been overwritten, so the caller must not use them.
bool TrySelectBetterHostAndPort(std::string& host, int32_t& port) {
    if (!Const::State().NET_SELECTION_OPEN)
        return false;
    QZ::NetSelection::NetSelectionMgr::GetNextEndPoint(host, port);
    if (host.empty() || port <= 0)
        return false;
    ReportChosenEndpoint(host, port);
    return true;
}

// The id is part of the key, so main and push are paced apart even at the same address.
std::string PacedAddress(int32_t id, const std::string& host, int32_t port) {
    return fmt::format("{} {}:{}", id, host, port);
}

/// An automatic attempt: it waits out the pause that the connection's last attempts to the address call for.
void ConnectPaced(int32_t id, const std::string& host, int32_t port) {
    Layer& layer = State();
    const double pause = layer.m_pacer.Reserve(PacedAddress(id, host, port), engine::Time::RealTime());
    if (pause <= 0) {
        layer.m_netClient.Connect(id, host, port);
        return;
    }
    // The attempt runs later, so host and port are captured by value; references would point to
    // the caller's ended locals.
    layer.m_netClient.WaitTime(
        static_cast<float>(pause), [id, host, port] { State().m_netClient.Connect(id, host, port); },
        id == kMain ? "main" : "push");
}

void ConnectToMainEndpoint(int32_t id) {
    std::string host;
    int32_t port = 0;
    // Asks for the address of `kMain` whatever the id, since push connects to the same endpoint.
    State().m_netClient.GetHostAndPort(kMain, host, port);
    ConnectPaced(id, host, port);
}

void ReconnectMain() {
    std::string host;
    int32_t port = 0;
    if (TrySelectBetterHostAndPort(host, port))
        ConnectPaced(kMain, host, port);
    else
        ConnectToMainEndpoint(kMain);
}

}  // namespace

void Connect(const std::string& host, int32_t port) {
    // The attempt does not wait, but noting it lets a later automatic one to this address take it
    // into account.
    State().m_pacer.Note(PacedAddress(kMain, host, port), engine::Time::RealTime());
    State().m_netClient.Connect(kMain, host, port);
    // Stops the heartbeat of the former connection; the overload below starts a new one if asked.
    State().m_main_heartbeat.reset();
}

void Connect(bool with_heartbeat, const std::string& host, int32_t port) {
    Connect(host, port);
    // Has to follow the connect, which resets the heartbeat.
    if (with_heartbeat)
        StartHeartbeat(State().m_main_heartbeat.emplace());
}

void InitPush() {
    std::string host;
    int32_t port = 0;
    State().m_netClient.GetHostAndPort(kMain, host, port);
    State().m_pacer.Note(PacedAddress(kPush, host, port), engine::Time::RealTime());
    State().m_netClient.Connect(kPush, host, port);
    State().m_push_heartbeat.reset();
}

void HeartBeatStart() {
    // `emplace` replaces a heartbeat that already runs, so a second call starts both afresh.
    StartHeartbeat(State().m_push_heartbeat.emplace());
    StartHeartbeat(State().m_main_heartbeat.emplace());
}

void CheckHeartbeats() {
    for (const int32_t id : {kMain, kPush})
        if (NetSocketHeartbeat* heartbeat = HeartbeatOf(id); heartbeat && State().m_netClient.IsConnected(id))
            heartbeat->CheckSendHeartBeat(engine::Time::RealTime());
}

bool IsConnected() {
    return State().m_netClient.IsConnected(kMain);
}

void Reconnect() {
    NetClient& client = State().m_netClient;
    // Both connections go down before the requests are timed out, and only then are new attempts
    // scheduled.
    client.DisconnectAll();
    SetAllReqTimeOut();

    // The start is taken once, when the lambda is made. If the network is reported missing from
    // 100 on, an attempt is still made at about 103.
    const auto worth_trying = [start = engine::Time::RealTime()] {
        return engine::Device::NetworkReachability() != engine::Reachability::NotReachable ||
               engine::Time::RealTime() - start >= cAutoReconnectInterval;
    };
    client.WaitUntil(kMainCheckInterval, worth_trying, &ReconnectMain, "main");
    // Waits for the main connection, however long that takes, and looks less often.
    client.WaitUntil(kPushCheckInterval, &IsConnected, [] { ConnectToMainEndpoint(kPush); }, "push");
}

void Disconnect() {
    // Schedules no new attempt, unlike `Reconnect`.
    State().m_netClient.DisconnectAll();
    TrackNetEvent("[NET_TRACK]: Call DisconnectAll() without reconnect");
}

void OnConnected(int32_t id) {
    NetStatusChangeCallback(id, SocketStatus::Connected);
}

void OnDisconnected(int32_t id) {
    NetStatusChangeCallback(id, SocketStatus::Error);
    // Tracked only outside an outage, so repeated failures do not each add an event. The reconnect
    // below follows either way, and losing one connection restarts both.
    if (!State().m_netClient.IsInOutage(id))
        TrackNetEvent(fmt::format("[NET_TRACK]: OnDisconnected({}), trigger reconnect", id), id);
    Reconnect();
}

}  // namespace kavo::NetSocketProtocol
