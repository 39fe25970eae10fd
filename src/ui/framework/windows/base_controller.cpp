/*
 * Takes one window action from request to display. `action_execute` copies the request, empties
 * the action's view table and starts the routine of that name, which can fill the table through
 * `AddParam` or `SetParam` and show it through `RenderView` or `PreRenderView`. The action name
 * stored in the parameters ties these calls together, so a routine has to pass on the table it was
 * given, or one with the same entry.
 */
#include "ui/framework/windows/base_controller.h"

#include <fmt/format.h>

#include "base/text.h"
#include "core/bus/msg_manager.h"
#include "core/log/debuger.h"
#include "ui/framework/windows/window_manager.h"

namespace kavo {
namespace {

std::optional<std::string> ActionOf(const Params& param, std::string_view caller) {
    if (param.Contains(BaseController::ACTION_SYSTEM))
        return param.Get(BaseController::ACTION_SYSTEM).ToString();
    Debuger::LogError(fmt::format("{} ERROR! Do not have action.", caller));
    return std::nullopt;
}

}  // namespace

Routine BaseController::action_execute(Params execute) {
    const std::string action = execute.Get("action").ToString();
    const std::string window = Name();
    // Copied so that the entries set below do not appear in the caller's table.
    const Params param = execute.Get("param").AsTable().Copy();
    param.Set(ACTION_SYSTEM, action);
    if (!param.Contains("module"))
        param.Set("module", ReplaceAll(window, WindowManager::WINDOW_END, ""));

    // Created on the first run and emptied on later ones. This must come before `AddParam`, which
    // looks the table up.
    m_action_params.TryAdd(action, Params::New());
    m_action_params.At(action).Clear();
    AddParam(action, "action_param", param);

    const Params notice{{"trans", GetNode()}};
    const bool has_notice = action == "action_open" || action == "action_close";
    if (has_notice)
        MsgManager::Broadcast(fmt::format("window_{}:begin", action), notice);

    // A handler of either message may have destroyed the window.
    if (!MsgManager::Broadcast(fmt::format("{}:{}:begin", window, action), param) && IsAlive()) {
        // A true answer to the begin message skips this routine, yet the end messages still go
        // out. For init, uninit and close they also go out without waiting for the routine to
        // finish.
        const RoutineHandle step = StartRoutine(action, param);
        if (action != "action_init" && action != "action_uninit" && action != "action_close")
            co_await step;
    }

    if (has_notice)
        MsgManager::Broadcast(fmt::format("window_{}:end", action), notice);
    MsgManager::Broadcast(fmt::format("{}:{}:end", window, action), param);
}

void BaseController::Render(const Params& param, std::string_view prefix, std::string_view caller) {
    const std::optional<std::string> action = ActionOf(param, caller);
    if (!action || !IsAlive())
        return;
    // With the prefix "preview", "action_open" becomes "preview_open".
    const std::string operation = ReplaceFirst(*action, "action", prefix);
    const std::string key = fmt::format("{}:{}", Name(), operation);
    const Params view_table = m_action_params.At(*action);

    if (!MsgManager::Broadcast(key + ":begin", view_table) && IsAlive()) {
        for (const Ref<Component> component : GetNode()->GetComponents<Component>()) {
            // Caught per component, so that one failing view stops neither the others nor the end
            // message.
            try {
                if (component)
                    component->Call(operation, view_table);
            } catch (const Error& error) {
                Debuger::LogError(fmt::format("{} RenderView ERROR: {}", Describe(error), operation));
            }
        }
    }
    MsgManager::Broadcast(key + ":end", view_table);
}

void BaseController::AddParam(const Params& param, std::string_view key, Value value) {
    if (const auto action = ActionOf(param, "AddParam"))
        AddParam(*action, key, std::move(value));
}

void BaseController::AddParam(std::string_view action, std::string_view key, Value value) {
    m_action_params.At(action).Set(key, std::move(value));
}

void BaseController::SetParam(const Params& param) {
    if (const auto action = ActionOf(param, "SetParam"))
        m_action_params.Set(*action, param);
}

void BaseController::ClearParam(const Params& param) {
    if (const auto action = ActionOf(param, "ClearParam"))
        m_action_params.At(*action).Clear();
}

}  // namespace kavo
