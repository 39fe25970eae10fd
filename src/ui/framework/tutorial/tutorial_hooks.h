#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"
#include "platform/script/function.h"
#include "ui/framework/tutorial/guide_records.h"

namespace kavo::BTGuide {

/// What the scripts hand the tutorial's tasks, and the action that waits for the trigger tree: one start's, which
/// `UnInit` ends, with the scripts that set it.
struct Hooks {
    static constexpr int32_t kNoAction = -1;

    int32_t m_action_type = kNoAction;
    /// Whether the guide is already done.
    Delegate<bool(int32_t)> m_guide_is_done;
    Delegate<void(int32_t)> m_start_guide;
    Delegate<bool(Condition)> m_trigger_condition;
    Delegate<bool(int32_t)> m_in_scene;
    /// Whether the window is open or opening.
    Delegate<bool(std::string)> m_view_is_shown;
    Delegate<bool(Condition)> m_plot_condition;
    script::Function m_on_plot_start;
    script::Function m_on_plot_end;
};
Hooks& State();
void UnInit();

}  // namespace kavo::BTGuide
