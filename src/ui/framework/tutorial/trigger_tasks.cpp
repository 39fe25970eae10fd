/*
 * Decides whether the waiting action starts a guide. TriggerGuide::OnStart checks the action type
 * and whether the guide is done, CanExecute lets the conditions run only if that passed, and
 * OverrideStatus turns their result into a start. The action and the check functions are shared
 * through State().
 */
#include "ui/framework/tutorial/trigger_tasks.h"

#include <fmt/format.h>

#include "base/console.h"
#include "base/restart_state.h"
#include "platform/engine/device.h"
#include "ui/framework/tutorial/guide_config.h"

namespace kavo::BTGuide {

namespace {

RestartState<Hooks> s_hooks;

}  // namespace

Hooks& State() {
    return *s_hooks;
}

void UnInit() {
    s_hooks.Reset();
}

void TriggerActionSelector::OnEnd() {
    Selector::OnEnd();
    // CanExecute now refuses the tree until the scripts set another action.
    State().m_action_type = kNoAction;
}

std::string TriggerGuide::ToString() const {
    return fmt::format("{}:{}", m_guide_id, m_name);
}

void TriggerGuide::OnStart() {
    if (!engine::Device::IsEditor())
        _testTriggerOnce = false;
    _canTrigger = false;
    if (m_guide_id == -1)
        return console::LogError(
            fmt::format("[TriggerGuide] Error:Invalid GuideID:{}, {}:{}", m_guide_id, m_id, m_name));
    if (_isFinished || std::ranges::count(_setTypes, State().m_action_type) == 0)
        return;
    // Without a check function Ask answers yes, so the guide counts as done and only the first two
    // flags can let it through.
    _canTrigger = _testTriggerOnce || m_can_re_trigger || !Ask(State().m_guide_is_done, m_guide_id);
    // _isFinished is not cleared again, so later starts return before they ask.
    if (!_canTrigger)
        m_disabled = _isFinished = true;
}

TaskStatus TriggerGuide::OverrideStatus(TaskStatus status) {
    if (std::exchange(_testTriggerOnce, false)) {
        StartGuide();
        return TaskStatus::Success;
    }
    if (status != TaskStatus::Success || !_canTrigger)
        return TaskStatus::Failure;
    StartGuide();
    return TaskStatus::Success;
}

void TriggerGuide::StartGuide() const {
    if (State().m_start_guide)
        State().m_start_guide(m_guide_id);
    else
        console::LogError(fmt::format("default start: {}", m_guide_id));
}

std::string TriggerCondition::ToString() const {
    return fmt::format("{}{}[{};{}]", m_condition.m_reverse ? "[!]" : "",
                       EnumName(static_cast<Config::ConditionType>(m_condition.m_type)), m_condition.m_id,
                       m_condition.m_num);
}

bool TriggerConditionInScene::Holds() const {
    // A copy, because the check may run a script that changes the list during the loop.
    const std::vector<int32_t> scenes = m_trigger_scenes;
    return scenes.empty() || std::ranges::any_of(scenes, [](int32_t scene) { return Ask(State().m_in_scene, scene); });
}

}  // namespace kavo::BTGuide
