#pragma once

#include "net/request/net_req.h"

namespace kavo {

/// Files a request on the main connection at an interval; its time-out is how a silent link is noticed. Times are
/// real seconds since the start.
class NetSocketHeartbeat {
public:
    static constexpr float kInterval = 40;

    virtual ~NetSocketHeartbeat() = default;

    /// Leaves it stopped, and due as soon as it runs.
    void Init(float interval);
    void UpdateLastSendTime(float time) { m_last_send_time = time; }
    void MakeDue() { UpdateLastSendTime(kLongAgo); }
    void CheckSendHeartBeat(float time);

    bool CanSend = false;

private:
    static constexpr float kLongAgo = -2147483648.0f;

    virtual NetReqPtr NewRequest() const;

    float m_interval = kInterval;
    float m_last_send_time = kLongAgo;
};

/// The same on the push connection.
class NetSocketPushHeartbeat final : public NetSocketHeartbeat {
    NetReqPtr NewRequest() const override;
};

}  // namespace kavo
