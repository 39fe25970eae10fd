#pragma once

#include <stop_token>

#include "base/bytes.h"
#include "net/endpoint/net_selection_types.h"

namespace kavo::QZ::NetSelection {

/// Connects to the endpoint `count` times, a second apart, sending `ping` each time, and stores the summed times in
/// it. When any step fails or takes more than five seconds, the endpoint is left as it was. It blocks until then.
void MeasureEndpoint(NetSelectionResult& endpoint, int32_t count, BytesView ping, const std::stop_token& stop);

}  // namespace kavo::QZ::NetSelection
