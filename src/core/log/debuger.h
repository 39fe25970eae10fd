#pragma once

#include <atomic>
#include <string_view>

/// The game's own diagnostic lines, with a switch for each level. Any thread may log.
namespace kavo::Debuger {

inline std::atomic<bool> s_log_close = false;
inline std::atomic<bool> s_logwarning_close = false;
inline std::atomic<bool> s_logerror_close = false;
/// When off, lines go to "console.log" in the data folder instead of the console.
inline std::atomic<bool> s_log_console = true;

void Log(std::string_view val);
void LogWarning(std::string_view val);
void LogError(std::string_view val);

/// Appends one line to "console.log".
void SaveLog(std::string_view val);

}  // namespace kavo::Debuger
