#include "core/log/stamped_log.h"

#include "base/console.h"
#include "base/log_text.h"
#include "base/number_format.h"
#include "platform/engine/clock.h"

namespace kavo::QZUtil {
namespace {

void WriteStamped(console::Level level, const Value& value) {
    // A text is written from where it is: a script's text may be far longer than the log takes of it.
    if (value.IsText())
        console::WriteStamped(level, LogPre(), value.AsText());
    else
        console::WriteStamped(level, LogPre(), value.ToString());
}

}  // namespace

std::string LogPre() {
    return FormatFloat(engine::Time::RealTime()) + ">";
}

void Log(const Value& value) {
    WriteStamped(console::Level::Info, value);
}

void LogWarning(const Value& value) {
    WriteStamped(console::Level::Warning, value);
}

void LogError(const Value& value) {
    WriteStamped(console::Level::Error, value);
}

}  // namespace kavo::QZUtil
