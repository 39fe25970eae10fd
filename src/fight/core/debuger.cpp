#include "fight/core/debuger.h"

#include "app/const.h"
#include "base/text.h"
#include "platform/engine/component.h"
#include "platform/engine/node.h"

namespace kavo::KavoGame {

bool Debuger::EnableLog() {
    static const bool enabled = !Const::State().LOG_CLOSE;
    return enabled;
}

std::string Debuger::GetLogText(std::string_view logType, std::string_view tag, std::string_view message) {
    return fmt::format("{}{}::{}", logType, tag, message);
}

void Debuger::LogToConsole(console::Level type, std::string_view message) {
    if (!EnableLog())
        return;
    switch (type) {
        case console::Level::Error:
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

void OverrideFunction::SetActiveNew(const Ref<Node>& go, bool bShow) {
    if (!go)
        return;
    const Vector3 target = bShow ? Vector3(1) : Vector3(0);
    if (bShow && !go->ActiveSelf())
        go->SetActive(true);
    if (go->LocalScale() != target)
        go->SetLocalScale(target);
}

void OverrideFunction::SetActiveNew(const Ref<engine::Component>& component, bool bShow) {
    if (component)
        SetActiveNew(component->GetNode(), bShow);
}

bool OverrideFunction::ActiveSelfNew(const Ref<Node>& go) {
    return go && go->LocalScale().y > 0.9f;
}

std::string FightGameExtension::ToArrayString(const std::vector<int32_t>& array, std::string_view separator) {
    std::vector<std::string> pieces;
    pieces.reserve(array.size());
    for (const int32_t number : array)
        pieces.push_back(std::to_string(number));
    return Join(pieces, separator);
}

}  // namespace kavo::KavoGame
