/*
 * Routes diagnostic lines by level to the console or to a file. Each level's function passes its
 * own switch to Write, which drops the line or picks the target by s_log_console. The switches are
 * read for each line, so a change affects the next one.
 */
#include "core/log/debuger.h"

#include <fmt/format.h>

#include "base/console.h"
#include "base/files.h"
#include "base/log_text.h"
#include "base/number_format.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"

namespace kavo::Debuger {
namespace {

void Write(bool closed, console::Level level, std::string_view val) {
    if (closed)
        return;
    if (s_log_console)
        console::Write(level, val);
    else
        SaveLog(val);
}

}  // namespace

void Log(std::string_view val) {
    Write(s_log_close, console::Level::Info, val);
}

void LogWarning(std::string_view val) {
    Write(s_logwarning_close, console::Level::Warning, val);
}

void LogError(std::string_view val) {
    Write(s_logerror_close, console::Level::Error, val);
}

// Heeds none of the switches when called directly: the line is appended even if all levels are
// closed.
void SaveLog(std::string_view val) {
    // A log that cannot be written must not end the work that it describes.
    console::Guarded([&] {
        files::Append(engine::Application::PersistentDataPath() + "/console.log",
                      fmt::format("[{}]  {}\n", FormatFloat(engine::Time::RealTime()), CutToLength(val)));
    });
}

}  // namespace kavo::Debuger
