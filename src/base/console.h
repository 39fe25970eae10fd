#pragma once

#include <exception>
#include <string_view>

#include "base/delegate.h"

/// The process's log: one line for each message on standard error. Any thread may write to it. A line that comes
/// word for word again and again is written its first ten times, then only at its hundredth, thousandth and
/// further powers of ten, with its count, so that no flood of one line can fill the log.
namespace kavo::console {

enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view text);

inline void Log(std::string_view text) {
    Write(Level::Info, text);
}
inline void LogWarning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void LogError(std::string_view text) {
    Write(Level::Error, text);
}
void LogException(const std::exception& error);

/// Hears every message, on the thread that wrote it. Messages that a listener writes are not announced again.
using Listener = Delegate<void(Level, std::string_view)>;
void AddListener(const Listener& listener);
void RemoveListener(const Listener& listener);

/// Runs `work`; an error ends only `work` and is logged at exception level.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        LogException(error);
    }
}

}  // namespace kavo::console
