#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "net/connection/base_connection.h"

namespace kavo {

/// Owns the game's connections by id, drives them, and reports all that happens to them. It also runs the timed waits
/// that pace reconnections. Main thread only; operations on an unknown id give false, 0 or null.
class NetClient {
public:
    using BoolDelegate = Delegate<bool()>;

    NetClient() = default;
    NetClient(const NetClient&) = delete;
    NetClient& operator=(const NetClient&) = delete;

    /// False for an id in use and for any kind but TCP.
    bool CreateConnection(EConnType type, int32_t id);
    bool Connect(int32_t id, const std::string& host, int32_t port);
    bool IsConnected(int32_t id) const;
    std::unique_ptr<NetPacket> NewPacket(int32_t id);
    bool Send(int32_t id, std::unique_ptr<NetPacket>&& packet);
    bool GetHostAndPort(int32_t id, std::string& host, int32_t& port) const;
    int32_t GetPort(int32_t id) const;

    /// Raises no event, and drops the waits.
    void DisconnectAll();
    /// Also removes the connections.
    void Cleanup();

    /// Waits run in unscaled time and fire once. One with the tag of a pending wait replaces it.
    void WaitTime(float waitTime, Action callback, std::string tag = {});
    void WaitUntil(float interval, BoolDelegate condition, Action callback, std::string tag = {});

    /// Once in each frame. The events and the waits are raised here.
    void Update();

    /// Whether the connection has failed twice or more since it was last up: its further attempts are counted, not
    /// reported one by one, and the count is reported once the outage ends.
    bool IsInOutage(int32_t id) const;

    Delegate<void(int32_t)> onConnected;
    Delegate<void(int32_t)> onDisconnected;
    Delegate<void(int32_t, const NetPacket&)> onReceived;

private:
    struct WaitEnent {
        /// Seconds between checks, left until it fires regardless, and since the last check.
        float interval = 0;
        float duration = 0;
        float ticker = 0;
        BoolDelegate condition;
        Action callback;
        std::string tag;

        bool Tick(float seconds);
    };

    void Arm(WaitEnent wait);
    void UpdateWaits(float seconds);
    void CountFailure(const BaseConnection& connection);
    void EndOutage(const BaseConnection& connection, std::string_view how);

    /// Failures of each connection since it was last up.
    OrderedMap<int32_t, int32_t> m_failures;

    OrderedMap<int32_t, std::shared_ptr<BaseConnection>> m_connDict;
    std::vector<WaitEnent> m_waitEvents;
};

}  // namespace kavo
