#pragma once

#include <exception>

#include "platform/engine/component.h"

namespace kavo {

/// Reports one waiting error in every fifth frame.
class BuglyReportHelper : public engine::Component {
public:
    void OnUpdate() override;
};

/// Carries caught errors from any thread to the crash-report service, few enough not to flood it.
namespace BuglyReportManager {

/// Starts the reporting. Errors that already wait stay.
void Init();

/// Drops the error when six are waiting, or when one of its type was queued in the last 30 seconds.
void AddException(const std::exception& error);
bool NeedReportException(const std::exception& error);
/// Reports the oldest waiting error. Main thread only.
void ReportException();

}  // namespace BuglyReportManager
}  // namespace kavo
