#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "core/log/stamped_log.h"
#include "platform/engine/value.h"

/// The scripts' logs and reports.
namespace kavo::QZUtil {

/// Set by the scripts; gets a window's name and a function's.
inline Delegate<void(std::string, std::string)> onRecordView;
void RecordView(const std::string& window_name, const std::string& function_name);

void OperateLog(std::string_view text);
void CBLog(std::string_view cb_type, std::string_view content, const std::optional<std::string>& param_content,
           bool immediate, bool only_did);
void SetCBLogSendImmediately(bool immediately);

/// A line that goes with the next crash report.
void BuglyLog(std::string_view text);
/// Tells the crash reports who is playing, where and with which build.
void BuglyInitParam();

}  // namespace kavo::QZUtil
