#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// How the socket code reports what happens to its connections.
namespace kavo {

/// Writes `text` as an error line, an immediate analytics event and an entry of the performance track. Without an id
/// it concerns all connections.
void TrackNetEvent(std::string_view text, std::optional<int32_t> connection_id = {});

/// Tells the analytics which endpoint a reconnection has chosen.
void ReportChosenEndpoint(std::string_view host, int32_t port);

}  // namespace kavo
