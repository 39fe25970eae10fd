/*
 * Sends a heartbeat request through the socket protocol whenever its interval has passed, checked
 * from outside with the current time. `NewRequest` decides the command and the queue.
 */
#include "net/socket/net_socket_heartbeat.h"

#include "net/socket/net_socket_protocol.h"

namespace kavo {

void NetSocketHeartbeat::Init(float interval) {
    m_interval = interval;
    CanSend = false;
    MakeDue();
}

void NetSocketHeartbeat::CheckSendHeartBeat(float time) {
    if (!CanSend || time < m_last_send_time + m_interval)
        return;
    // Counts from the actual send, so a late check sends one heartbeat and does not catch up on
    // missed ones.
    UpdateLastSendTime(time);
    NetSocketProtocol::AddRequest(NewRequest());
}

NetReqPtr NetSocketHeartbeat::NewRequest() const {
    return std::make_shared<NetReq>("heart_beat", PackageType::CLIENT__HEARTBEAT_REQ, REQUEST_TYPE::HEART_BEAT);
}

NetReqPtr NetSocketPushHeartbeat::NewRequest() const {
    return std::make_shared<NetReq>("heart_beat_push", PackageType::CLIENT__PUSH_HEARTBEAT_REQ,
                                    REQUEST_TYPE::HEART_BEAT_PUSH);
}

}  // namespace kavo
