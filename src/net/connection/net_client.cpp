/*
 * Owns the connections by id, passes their events on to the client's own callbacks, and runs
 * delayed or conditional callbacks. Update drives both: first the connections, whose handlers may
 * fire, then the waits. Failures are counted per id, and once a link is in an outage its single
 * reports are held back until it comes up or is cleaned up.
 */
#include "net/connection/net_client.h"

#include "net/connection/tcp_connection.h"
#include "net/net_track.h"
#include "platform/engine/clock.h"

namespace kavo {
namespace {

// At this size a frame's fraction of a second is lost in float rounding, so the duration does not
// run down and only the condition ends the wait.
constexpr float kNever = 2147483648.0f;
/// A link that fails this many times without coming up is out.
constexpr int32_t kOutageFailures = 2;

void TrackStatus(std::string_view event, const BaseConnection& connection) {
    TrackNetEvent(fmt::format("[NET_TRACK]: NetSocketProtocol.{}, Id=[{}], Type=[{}], Host=[{}], Port=[{}]", event,
                              connection.Id, EnumName(connection.Type), connection.Host, connection.Port),
                  connection.Id);
}

}  // namespace

bool NetClient::CreateConnection(EConnType type, int32_t id) {
    // Only TCP is built here, and an id in use keeps its connection.
    if (type != EConnType::TCP || m_connDict.Contains(id))
        return false;
    const auto connection = std::make_shared<TCPConnection>(id);
    // The handlers hold a bare `this`, so they must not run once the client is gone.
    connection->onConnected = [this](TCPConnection& source) {
        TrackStatus("OnConnected", source);
        EndOutage(source, "connected again");
        onConnected(source.Id);
    };
    connection->onDisconnected = [this](TCPConnection& source) {
        // The check precedes the count, so the second failure is still reported singly before
        // CountFailure sends the summary; from the third on both stay silent.
        if (!IsInOutage(source.Id))
            TrackStatus("OnDisconnected", source);
        onDisconnected(source.Id);
        CountFailure(source);
    };
    connection->onReceived = [this](TCPConnection& source, const NetPacket& packet) { onReceived(source.Id, packet); };
    connection->onLog = [this](TCPConnection& source, std::string_view text) {
        if (!IsInOutage(source.Id))
            TrackNetEvent(text, source.Id);
    };
    m_connDict.Add(id, connection);
    return true;
}

bool NetClient::Connect(int32_t id, const std::string& host, int32_t port) {
    const auto connection = m_connDict.Get(id);
    return connection && connection->Connect(host, port);
}

bool NetClient::IsConnected(int32_t id) const {
    const auto connection = m_connDict.Get(id);
    return connection && connection->IsConnected();
}

std::unique_ptr<NetPacket> NetClient::NewPacket(int32_t id) {
    const auto connection = m_connDict.Get(id);
    return connection ? connection->NewPacket() : nullptr;
}

bool NetClient::Send(int32_t id, std::unique_ptr<NetPacket>&& packet) {
    const auto connection = m_connDict.Get(id);
    // With no connection the packet is not touched and stays with the caller.
    return connection && connection->Send(std::move(packet));
}

bool NetClient::GetHostAndPort(int32_t id, std::string& host, int32_t& port) const {
    const auto connection = m_connDict.Get(id);
    // Both outputs are written even for an unknown id, as an empty host and port 0.
    host = connection ? connection->Host : "";
    port = GetPort(id);
    return connection != nullptr;
}

int32_t NetClient::GetPort(int32_t id) const {
    const auto connection = m_connDict.Get(id);
    return connection ? connection->Port : 0;
}

void NetClient::DisconnectAll() {
    // The connections stay registered, so their ids can connect again; pending waits are dropped
    // without running.
    for (const auto& [id, connection] : m_connDict)
        connection->Disconnect();
    m_waitEvents.clear();
}

bool NetClient::IsInOutage(int32_t id) const {
    return m_failures.Get(id, 0) >= kOutageFailures;
}

void NetClient::CountFailure(const BaseConnection& connection) {
    const int32_t failures = m_failures.Get(connection.Id, 0) + 1;
    m_failures.Set(connection.Id, failures);
    // Equality, not at least, sends this report once per outage.
    if (failures == kOutageFailures)
        TrackNetEvent(fmt::format("[NET_TRACK]: Id=[{}] cannot connect to Host=[{}], Port=[{}]; the attempts go on "
                                  "and are reported together",
                                  connection.Id, connection.Host, connection.Port),
                      connection.Id);
}

void NetClient::EndOutage(const BaseConnection& connection, std::string_view how) {
    const int32_t failures = m_failures.Get(connection.Id, 0);
    // The count goes in either case, so a single failure is forgotten without a report.
    m_failures.Remove(connection.Id);
    if (failures >= kOutageFailures)
        TrackNetEvent(fmt::format("[NET_TRACK]: Id=[{}] {} after {} failed attempts", connection.Id, how, failures),
                      connection.Id);
}

void NetClient::Cleanup() {
    // Outages are closed while the connections are still there to be named, and an id created
    // later starts from zero failures.
    for (const auto& [id, connection] : m_connDict)
        EndOutage(*connection, "shut down");
    DisconnectAll();
    m_connDict.Clear();
}

void NetClient::WaitTime(float waitTime, Action callback, std::string tag) {
    Arm({.duration = waitTime, .callback = std::move(callback), .tag = std::move(tag)});
}

void NetClient::WaitUntil(float interval, BoolDelegate condition, Action callback, std::string tag) {
    Arm({.interval = std::max(0.0f, interval),
         .duration = kNever,
         .condition = std::move(condition),
         .callback = std::move(callback),
         .tag = std::move(tag)});
}

// A wait with a tag replaces the pending one of that tag, whose callback then does not run; waits
// without a tag pile up.
void NetClient::Arm(WaitEnent wait) {
    const auto pending = std::ranges::find(m_waitEvents, wait.tag, &WaitEnent::tag);
    if (wait.tag.empty() || pending == m_waitEvents.end())
        m_waitEvents.push_back(std::move(wait));
    else
        *pending = std::move(wait);
}

void NetClient::Update() {
    for (const auto& entry : m_connDict) {
        // A callback may clean up, and so remove the connection that raised it.
        const std::shared_ptr<BaseConnection> connection = entry.second;
        connection->Update();
    }
    // Unscaled time keeps the waits going when game time is slowed or paused.
    UpdateWaits(engine::Time::UnscaledDeltaTime());
}

bool NetClient::WaitEnent::Tick(float seconds) {
    ticker += seconds;
    duration -= seconds;
    // The duration runs down on each tick but is looked at only when an interval is full. With
    // interval 0.5 and frames of 0.2 the first check comes at 0.6, and the extra 0.1 is dropped.
    if (ticker < interval)
        return false;
    ticker = 0;
    return duration <= 0 || condition();
}

void NetClient::UpdateWaits(float seconds) {
    // An index and a fresh size each round hold up when a callback arms waits or clears them all.
    // A wait armed there joins the end and is ticked in this same pass.
    for (size_t i = 0; i < m_waitEvents.size();) {
        if (!m_waitEvents[i].Tick(seconds)) {
            ++i;
            continue;
        }
        // Copied out and erased before the call, so that the callback can arm its own tag again.
        // The next wait slides into slot i, which is why i stays.
        const Action callback = m_waitEvents[i].callback;
        m_waitEvents.erase(m_waitEvents.begin() + static_cast<ptrdiff_t>(i));
        callback();
    }
}

}  // namespace kavo
