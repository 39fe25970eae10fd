#pragma once

#include "platform/engine/fwd.h"
#include "platform/script/function.h"
#include "ui/framework/tutorial/trigger_tasks.h"

namespace kavo::behaviour {
class BehaviourTree;
}

/// The tasks that play a guide. They show nothing themselves: the scripts carry each step out and report how it went.
namespace kavo::BTGuide {

/// The root of a plot tree, with the options of the whole guide.
class GuideOpera final : public behaviour::Sequence, public Described<GuideOpera> {
public:
    static void Members(auto&& member) {
        member("IsAtomic", &GuideOpera::m_is_atomic);
        member("ForceType", &GuideOpera::m_force_type);
        member("BeginWaitTime", &GuideOpera::m_begin_wait_time);
        member("SyncCmd", &GuideOpera::m_sync_cmd);
        member("StartOperationType", &GuideOpera::m_start_operation_type);
        member("NeedCBLog", &GuideOpera::m_need_cb_log);
    }

    bool m_is_atomic = true;
    int32_t m_force_type = 1;
    float m_begin_wait_time = 0;
    /// Travels with a request while the guide runs, so that the server treats it specially.
    std::string m_sync_cmd;
    int32_t m_start_operation_type = 1;
    bool m_need_cb_log = false;
};

/// One step: running from its start until the scripts call `FinishPlot`.
class Plot : public behaviour::ActionTask {
public:
    /// Both get the id of the step that starts or ends, and serve all steps.
    static void SetEvent(script::Function on_start, script::Function on_end);

    static void Members(auto&& member) {
        member("PreWaitTime", &Plot::m_pre_wait_time);
        member("Params", &Plot::m_params);
        member("PlotForceType", &Plot::m_plot_force_type);
    }
    std::string ToString() const;

    /// The step ends at its next update.
    void FinishPlot(bool success);

    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override;

    float m_pre_wait_time = 0.1f;
    std::string m_params;
    int32_t m_plot_force_type = 100;
    TaskStatus ExecutionStatus = TaskStatus::Inactive;

private:
    bool _finished = false;
    bool _succeeded = false;
};

class PlotClick final : public Plot, public Described<PlotClick> {
public:
    static void Members(auto&& member) {
        Plot::Members(member);
        member("AutoClick", &PlotClick::m_auto_click);
        member("Focus", &PlotClick::m_focus);
        member("NeedFinishMessage", &PlotClick::m_need_finish_message);
        member("MessageTag", &PlotClick::m_message_tag);
    }
    bool EnableNeedFinishMessage() const { return m_focus.HasTarget(); }
    bool EnableMessageTag() const { return EnableNeedFinishMessage() && m_need_finish_message; }

    bool m_auto_click = false;
    Focus m_focus;
    bool m_need_finish_message = false;
    std::string m_message_tag;
};

class PlotDialog final : public Plot, public Described<PlotDialog> {
public:
    static void Members(auto&& member) {
        Plot::Members(member);
        member("Dialog", &PlotDialog::m_dialog);
    }

    Dialog m_dialog;
};

class PlotDialogFocus final : public Plot, public Described<PlotDialogFocus> {
public:
    static void Members(auto&& member) {
        Plot::Members(member);
        member("Dialog", &PlotDialogFocus::m_dialog);
        member("Focus", &PlotDialogFocus::m_focus);
    }

    Dialog m_dialog;
    Focus m_focus;
};

class PlotMessageFocus final : public Plot, public Described<PlotMessageFocus> {
public:
    static void Members(auto&& member) {
        Plot::Members(member);
        member("Focus", &PlotMessageFocus::m_focus);
        member("MessageHead", &PlotMessageFocus::m_message_head);
    }

    Focus m_focus;
    MessageHead m_message_head;
};

class PlotNotifyMessage final : public Plot, public Described<PlotNotifyMessage> {
public:
    static void Members(auto&& member) {
        Plot::Members(member);
        member("FinishType", &PlotNotifyMessage::m_finish_type);
        member("Message", &PlotNotifyMessage::m_message);
    }

    int32_t m_finish_type = 1;
    Message m_message;
};

class PlotWaitMessage final : public Plot, public Described<PlotWaitMessage> {
public:
    static void Members(auto&& member) {
        Plot::Members(member);
        member("NeedBlackMask", &PlotWaitMessage::m_need_black_mask);
        member("MessageHead", &PlotWaitMessage::m_message_head);
    }

    bool m_need_black_mask = true;
    MessageHead m_message_head;
};

/// An if-else: the first child when the condition holds, else the second.
class PlotCondition final : public behaviour::Composite, public Described<PlotCondition> {
public:
    static void Members(auto&& member) { member("Condition", &PlotCondition::m_condition); }

    int32_t MaxChildren() const override { return 2; }
    bool CanExecute() override;
    int32_t CurrentChildIndex() const override { return _executeChildIndex; }
    void OnChildExecuted(TaskStatus) override { _isFinished = true; }
    void OnEnd() override;

    Condition m_condition;

private:
    int32_t _executeChildIndex = 0;
    bool _isFinished = false;
};

namespace BehaviorExtend {

using EndHandler = Delegate<void(Ref<behaviour::BehaviourTree>)>;

/// Gives the handler to pass to `RemoveBehaviorEnd`.
EndHandler AddBehaviorEnd(behaviour::BehaviourTree& tree, script::Function callback);
void RemoveBehaviorEnd(behaviour::BehaviourTree& tree, const EndHandler& handler);

}  // namespace BehaviorExtend
}  // namespace kavo::BTGuide
