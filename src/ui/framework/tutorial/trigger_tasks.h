#pragma once

#include "base/delegate.h"
#include "platform/behaviour/task.h"
#include "ui/framework/tutorial/guide_records.h"
#include "ui/framework/tutorial/tutorial_hooks.h"

/// The tasks that decide when a guide starts. Every question about the game goes to a check function that the scripts
/// install; while there is none, the answer is yes.
namespace kavo::BTGuide {

using behaviour::TaskStatus;

template <class Question>
bool Ask(const Delegate<bool(Question)>& check, const Question& question) {
    return !check || check(question);
}

/// The root of the trigger tree. One tick consumes the action.
class TriggerActionSelector final : public behaviour::Selector {
public:
    static constexpr int32_t kNoAction = Hooks::kNoAction;

    bool CanExecute() override { return State().m_action_type != kNoAction && Selector::CanExecute(); }
    void OnEnd() override;
};

/// Starts its guide when the action is one of its own and all its children, the conditions, succeed.
class TriggerGuide final : public behaviour::Sequence, public Described<TriggerGuide> {
public:
    static void Members(auto&& member) {
        member("_testTriggerOnce", &TriggerGuide::_testTriggerOnce);
        member("GuideId", &TriggerGuide::m_guide_id);
        member("CanReTrigger", &TriggerGuide::m_can_re_trigger);
        member("ActionTypes", &TriggerGuide::m_action_types);
    }
    std::string ToString() const;

    void OnAwake() override { _setTypes = m_action_types; }
    void OnStart() override;
    bool CanExecute() override { return _canTrigger && Sequence::CanExecute(); }
    TaskStatus OverrideStatus(TaskStatus status) override;

    /// Inside the editor, starts the guide once when the action matches, whatever the conditions say.
    bool _testTriggerOnce = false;
    int32_t m_guide_id = -1;
    bool m_can_re_trigger = false;
    std::vector<int32_t> m_action_types = {0};

private:
    void StartGuide() const;

    std::vector<int32_t> _setTypes;
    bool _isFinished = false;
    bool _canTrigger = false;
};

/// Asks once, when it starts.
class TriggerCheck : public behaviour::ConditionalTask {
public:
    void OnStart() override { _canTrigger = Holds(); }
    TaskStatus OnUpdate() override { return _canTrigger ? TaskStatus::Success : TaskStatus::Failure; }

private:
    virtual bool Holds() const = 0;

    bool _canTrigger = false;
};

class TriggerCondition final : public TriggerCheck, public Described<TriggerCondition> {
public:
    static void Members(auto&& member) { member("Condition", &TriggerCondition::m_condition); }
    std::string ToString() const;

    Condition m_condition;

private:
    bool Holds() const override { return Ask(State().m_trigger_condition, m_condition); }
};

/// Holds in any of its scenes, and always when it has none.
class TriggerConditionInScene final : public TriggerCheck, public Described<TriggerConditionInScene> {
public:
    static void Members(auto&& member) { member("TriggerScenes", &TriggerConditionInScene::m_trigger_scenes); }

    std::vector<int32_t> m_trigger_scenes = {0};

private:
    bool Holds() const override;
};

class TriggerConditionViewShow final : public TriggerCheck, public Described<TriggerConditionViewShow> {
public:
    static void Members(auto&& member) {
        member("IsShowing", &TriggerConditionViewShow::m_is_showing);
        member("ViewName", &TriggerConditionViewShow::m_view_name);
    }

    bool m_is_showing = true;
    std::string m_view_name;

private:
    bool Holds() const override { return Ask(State().m_view_is_shown, m_view_name) == m_is_showing; }
};

class Success final : public behaviour::ActionTask {
    TaskStatus OnUpdate() override { return TaskStatus::Success; }
};

class Failure final : public behaviour::ActionTask {
    TaskStatus OnUpdate() override { return TaskStatus::Failure; }
};

}  // namespace kavo::BTGuide
