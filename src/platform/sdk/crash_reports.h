#pragma once

#include <exception>
#include <string_view>

#include "base/error.h"
#include "platform/sdk/call_record.h"

/// Stands in for the crash-report service. Any thread may call it.
namespace kavo::sdk::CrashReports {

inline void ReportException(std::string_view error, std::string_view message) {
    RecordCall("crash_reports", "ReportException", {error, message});
}

inline void ReportException(const std::exception& error, std::string_view message) {
    ReportException(Describe(error), message);
}

struct Configuration {
    std::string m_app_id;
    std::string m_channel;
    std::string m_version;
    std::string m_user;
    /// The service is talkative, and ends the application after a report.
    bool m_debug = false;
};

/// From now on every line that is logged at exception level is reported.
void Start(const Configuration& configuration);
void DisableExceptionHandler();

/// A line that goes with the next report.
inline void LogWarning(std::string_view text) {
    RecordCall("crash_reports", "LogWarning", {text});
}

/// These two also go with every report.
inline void SetUserId(std::string_view user_id) {
    RecordCall("crash_reports", "SetUserId", {user_id});
}

inline void AddSceneData(std::string_view key, std::string_view value) {
    RecordCall("crash_reports", "AddSceneData", {key, value});
}

/// What goes wrong from now on is not reported.
inline void UnregisterExceptionHandler() {
    RecordCall("crash_reports", "UnregisterExceptionHandler");
}

}  // namespace kavo::sdk::CrashReports
