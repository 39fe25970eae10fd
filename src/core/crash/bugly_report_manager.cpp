/*
 * Collects the texts of caught errors under a lock and passes them one by one to the crash-report
 * service. `AddException` filters and appends at the back, while the helper component's frame
 * update takes from the front. `Init` adds that component; errors queued earlier wait for it.
 */
#include "core/crash/bugly_report_manager.h"

#include <deque>
#include <mutex>

#include "base/immortal.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "core/manager/manager_base.h"
#include "core/time/timer_manager.h"
#include "platform/engine/clock.h"
#include "platform/sdk/crash_reports.h"

namespace kavo {
namespace {

constexpr size_t kMaxWaiting = 6;
constexpr int64_t kSecondsBetweenRepeats = 30;
// Frames 0, 5 and 10 report, so a full queue of six takes six such frames to empty.
constexpr int32_t kFramesBetweenReports = 5;

struct Reports {
    std::mutex m_exception_lock;
    /// When each type was last queued.
    OrderedMap<std::string, int64_t> m_exception_type_hash;
    std::deque<std::string> m_exception_list;
};
Immortal<Reports> s_reports;

}  // namespace

void BuglyReportHelper::OnUpdate() {
    if (engine::Time::FrameCount() % kFramesBetweenReports == 0)
        BuglyReportManager::ReportException();
}

namespace BuglyReportManager {

void Init() {
    ManagerBase::GetManagerObj()->GetOrAddComponent<BuglyReportHelper>();
    const std::lock_guard lock(s_reports->m_exception_lock);
    s_reports->m_exception_type_hash.Clear();
}

void AddException(const std::exception& error) {
    const std::lock_guard lock(s_reports->m_exception_lock);
    // Both refusals come before the time is recorded, so an error dropped here does not hold back
    // a later one of its type.
    if (!NeedReportException(error) || s_reports->m_exception_list.size() >= kMaxWaiting)
        return;
    auto& times = s_reports->m_exception_type_hash;
    const int64_t now = TimerManager::UnixTime();
    if (const int64_t* last = times.Find(ErrorTypeName(error))) {
        // A gap of 29 seconds drops the error and 30 lets it through. A dropped repeat does not
        // renew the recorded time.
        if (now - *last < kSecondsBetweenRepeats)
            return;
        times.Clear();
    }
    times.Set(ErrorTypeName(error), now);
    // The text is built now because the error itself may be gone by the frame that reports it.
    s_reports->m_exception_list.push_back(Describe(error));
}

bool NeedReportException(const std::exception& error) {
    return !Contains(error.what(), "WebConnectionStream");
}

void ReportException() {
    const std::lock_guard lock(s_reports->m_exception_lock);
    if (s_reports->m_exception_list.empty())
        return;
    // The lock is held during this call, so other threads that add errors wait. The mutex is not
    // recursive: nothing called from here may come back to `AddException` on this thread.
    sdk::CrashReports::ReportException(s_reports->m_exception_list.front(), "catch a exception in new thread");
    s_reports->m_exception_list.pop_front();
}

}  // namespace BuglyReportManager
}  // namespace kavo
