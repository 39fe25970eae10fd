/*
 * Turns console lines logged as exceptions into crash reports, through one listener that lives
 * from Start until DisableExceptionHandler.
 */
#include "platform/sdk/crash_reports.h"

#include "base/console.h"

namespace kavo::sdk::CrashReports {
namespace {

void ReportLogged(console::Level level, std::string_view text) {
    if (level == console::Level::Exception)
        ReportException(text, "uncaught");
}

}  // namespace

void Start(const Configuration& configuration) {
    RecordCall("crash_reports", "Start",
               {configuration.m_app_id, configuration.m_channel, configuration.m_version, configuration.m_user,
                configuration.m_debug});
    // Taking the listener off first means that a repeated Start leaves it registered once, not
    // twice.
    DisableExceptionHandler();
    console::AddListener(ReportLogged);
}

void DisableExceptionHandler() {
    console::RemoveListener(ReportLogged);
}

}  // namespace kavo::sdk::CrashReports
