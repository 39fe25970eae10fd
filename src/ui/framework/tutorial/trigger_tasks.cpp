#include "ui/framework/tutorial/trigger_tasks.h"

#include <fmt/format.h>

#include "base/console.h"
#include "ui/framework/tutorial/guide_config.h"

namespace kavo::BTGuide {

void TriggerActionSelector::OnEnd() {
    Selector::OnEnd();
    ActionType = kNoAction;
}

std::string TriggerGuide::ToString() const {
    return fmt::format("{}:{}", m_guide_id, m_name);
}

void TriggerGuide::OnStart() {
    _canTrigger = false;
    if (m_guide_id == -1)
        return console::LogError(
            fmt::format("[TriggerGuide] Error:Invalid GuideID:{}, {}:{}", m_guide_id, m_id, m_name));
    if (_isFinished || std::ranges::count(_setTypes, TriggerActionSelector::ActionType) == 0)
        return;
    _canTrigger = m_can_re_trigger || !Ask(OnCheck, m_guide_id);
    if (!_canTrigger)
        m_disabled = _isFinished = true;
}

TaskStatus TriggerGuide::OverrideStatus(TaskStatus status) {
    if (status != TaskStatus::Success || !_canTrigger)
        return TaskStatus::Failure;
    if (OnStartGuide)
        OnStartGuide(m_guide_id);
    else
        console::LogError(fmt::format("default start: {}", m_guide_id));
    return TaskStatus::Success;
}

std::string TriggerCondition::ToString() const {
    return fmt::format("{}{}[{};{}]", m_condition.m_reverse ? "[!]" : "",
                       EnumName(static_cast<Config::ConditionType>(m_condition.m_type)), m_condition.m_id,
                       m_condition.m_num);
}

bool TriggerConditionInScene::Holds() const {
    const std::vector<int32_t> scenes = m_trigger_scenes;
    return scenes.empty() || std::ranges::any_of(scenes, [](int32_t scene) { return Ask(OnCheck, scene); });
}

}  // namespace kavo::BTGuide
