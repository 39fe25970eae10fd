/*
 * Builds log lines and writes them to the console while logging is enabled. The information and
 * error calls assemble a tagged text first, the warning call passes its message as it is, and all
 * of them go through LogToConsole, which asks EnableLog.
 */
#include "fight/core/debuger.h"

#include "base/text.h"

namespace kavo::KavoGame {

namespace {

// Lives for the process: the host installs it once, at registration.
bool (*logSwitch)() = nullptr;

}  // namespace

void Debuger::UseLogSwitch(bool (*enabled)()) {
    logSwitch = enabled;
}

bool Debuger::EnableLog() {
    // The static is initialised on the first call only, so a switch installed after the first log
    // line has no effect. Without a switch, logging is on.
    static const bool enabled = logSwitch ? logSwitch() : true;
    return enabled;
}

std::string Debuger::GetLogText(std::string_view logType, std::string_view tag, std::string_view message) {
    // Type "[E]", tag "Net" and message "lost" give "[E]Net::lost".
    return fmt::format("{}{}::{}", logType, tag, message);
}

void Debuger::LogToConsole(console::Level type, std::string_view message) {
    if (!EnableLog())
        return;
    switch (type) {
        case console::Level::Error:
            // The colon in this prefix is the full-width character, so a search with an ASCII
            // colon misses these lines.
            console::Write(type, fmt::format("LogType： Error {}", message));
            break;
        case console::Level::Warning:
            console::Write(type, message);
            break;
        default:
            console::Write(console::Level::Info, fmt::format("LogType： Log {}", message));
            break;
    }
}

void Debuger::LogInfo(std::string_view tag, std::string_view format, const std::vector<FormatArgument>& args) {
    // Without arguments the text is taken literally, so braces in a plain message are not read as
    // placeholders.
    LogToConsole(console::Level::Info,
                 GetLogText("[I]", tag, args.empty() ? std::string(format) : FormatIndexed(format, args)));
}

void Debuger::LogError(std::string_view tag, std::string_view format, const std::vector<FormatArgument>& args) {
    LogToConsole(console::Level::Error,
                 GetLogText("[E]", tag, args.empty() ? std::string(format) : FormatIndexed(format, args)));
}

void Debuger::LogWarning(std::string_view message) {
    LogToConsole(console::Level::Warning, message);
}

std::string FightGameExtension::ToArrayString(const std::vector<int32_t>& array, std::string_view separator) {
    std::vector<std::string> pieces;
    pieces.reserve(array.size());
    for (const int32_t number : array)
        pieces.push_back(std::to_string(number));
    return Join(pieces, separator);
}

}  // namespace kavo::KavoGame
