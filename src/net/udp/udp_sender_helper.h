#pragma once

#include <thread>

#include "net/udp/udp_sender.h"
#include "platform/engine/component.h"

namespace kavo {

/// Sends a queued line in each frame, and owns the lookup of the collector.
class UDPSenderHelper : public engine::Component {
public:
    void LookUp(std::string host, int32_t port);

    void OnUpdate() override { UDPSender::RealSendMessage(); }
    void OnDestroy() override { m_lookup = {}; }

private:
    std::jthread m_lookup;
};

}  // namespace kavo
