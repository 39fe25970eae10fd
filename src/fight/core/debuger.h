#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/console.h"
#include "base/number_format.h"

/// The fight mode's log lines: "[E]" or "[I]", a tag, "::" and the text, behind one switch that the host ties to the
/// content constant `LOG_CLOSE` as it stood when the fight first logged. Apart from the application's own `Debuger`.
namespace kavo::KavoGame::Debuger {

inline constexpr int DEFAULT_CFG = -1;

/// Read once, at the first use, from the switch that the host installs; without one the fight logs.
bool EnableLog();
/// The host's switch, installed before the fight first logs.
void UseLogSwitch(bool (*enabled)());

std::string GetLogText(std::string_view logType, std::string_view tag, std::string_view message);
/// An error line is "LogType： Error " and the message; a warning is the message alone; anything else
/// "LogType： Log " and the message.
void LogToConsole(console::Level type, std::string_view message);

/// The format fills "{0}", "{1}" ... with the arguments.
void LogInfo(std::string_view tag, std::string_view format, const std::vector<FormatArgument>& args = {});
void LogError(std::string_view tag, std::string_view format, const std::vector<FormatArgument>& args = {});
void LogWarning(std::string_view message);

}  // namespace kavo::KavoGame::Debuger

namespace kavo::KavoGame {

/// The platform prefix of the fight's asset paths: "pc" until the host sets "android".
namespace ExportDefine {
inline std::string m_prefix = "pc";
inline void SetPreFix(std::string_view str) {
    m_prefix = std::string(str);
}
}  // namespace ExportDefine

/// Cells of the configuration tables written back as text.
namespace FightGameExtension {
inline std::string ToIntString(bool b) {
    return b ? "1" : "0";
}
std::string ToArrayString(const std::vector<int32_t>& array, std::string_view separator);
}  // namespace FightGameExtension

}  // namespace kavo::KavoGame
