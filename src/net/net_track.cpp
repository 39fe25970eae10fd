/*
 * Turns connection events into entries of the error log, the analytics log and the monitor log,
 * keeping no state of its own.
 */
#include "net/net_track.h"

#include "core/config/qz_country_code.h"
#include "core/log/debuger.h"
#include "core/time/timer_manager.h"
#include "net/log/log_manager.h"
#include "net/log/monitor_log_manager.h"

namespace kavo {

void TrackNetEvent(std::string_view text, std::optional<int32_t> connection_id) {
    Debuger::LogError(text);
    LogManager::CBLog(CB_LOG_TYPE::OTHER, text, {}, true);
    // The test is on the presence of an id, not its value, so connection 0 is logged as 0 and not
    // as "all".
    const FormatArgument connection = connection_id ? FormatArgument(*connection_id) : FormatArgument("all");
    MonitorLogManager::Log(MonitorLogType::NetTrack,
                           {TimerManager::UnixTime(), TimerManager::GameTime(), connection, text});
}

void ReportChosenEndpoint(std::string_view host, int32_t port) {
    // An unknown country leaves the region blank, and the event still goes out.
    const std::string region = QZCountryCode::GetCountryCode().value_or("");
    LogManager::CBLog(CB_LOG_TYPE::OTHER, fmt::format("choose host: {} port: {} region name: {}", host, port, region),
                      {}, true, true);
}

}  // namespace kavo
