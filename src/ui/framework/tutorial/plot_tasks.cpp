/*
 * Runs a guide step as a task that waits for the scripts. OnStart clears the last result and
 * reports the step's id, OnUpdate stays Running until FinishPlot has left a result, and OnEnd
 * reports the id again. The two script functions lie in State(), so SetEvent replaces them for all
 * steps at once.
 */
#include "ui/framework/tutorial/plot_tasks.h"

#include <fmt/format.h>

#include "base/console.h"
#include "platform/behaviour/behaviour_tree.h"
#include "ui/framework/tutorial/tutorial_hooks.h"

namespace kavo::BTGuide {
namespace {

void CallUnlessDisposed(const script::Function& function, const Value& argument) {
    if (function.IsStale())
        console::LogError("func has been disposed");
    function.Call(argument);
}

}  // namespace

void Plot::SetEvent(script::Function on_start, script::Function on_end) {
    State().m_on_plot_start = std::move(on_start);
    State().m_on_plot_end = std::move(on_end);
}

std::string Plot::ToString() const {
    return fmt::format("{}:{}", m_id, m_name);
}

void Plot::FinishPlot(bool success) {
    _finished = true;
    _succeeded = success;
}

void Plot::OnStart() {
    ExecutionStatus = TaskStatus::Inactive;
    // Must come before the call: a script may call FinishPlot from inside it, and a later reset
    // would lose that result.
    _finished = _succeeded = false;
    State().m_on_plot_start.Call(m_id);
}

TaskStatus Plot::OnUpdate() {
    return ExecutionStatus = !_finished ? TaskStatus::Running : _succeeded ? TaskStatus::Success : TaskStatus::Failure;
}

void Plot::OnEnd() {
    CallUnlessDisposed(State().m_on_plot_end, m_id);
    ExecutionStatus = TaskStatus::Inactive;
}

bool PlotCondition::CanExecute() {
    // With a single child and a failed condition the index is 1, and 1 < 1 is false, so nothing
    // runs. _isFinished keeps a second child from following the first.
    _executeChildIndex = Ask(State().m_plot_condition, m_condition) ? 0 : 1;
    return _executeChildIndex < ChildCount() && !_isFinished;
}

void PlotCondition::OnEnd() {
    // Without this reset a repeated tree would never enter the branch again.
    _isFinished = false;
    _executeChildIndex = 0;
}

BehaviorExtend::EndHandler BehaviorExtend::AddBehaviorEnd(behaviour::BehaviourTree& tree, script::Function callback) {
    const EndHandler handler = [callback](Ref<behaviour::BehaviourTree> ended) { CallUnlessDisposed(callback, ended); };
    tree.m_on_end += handler;
    return handler;
}

void BehaviorExtend::RemoveBehaviorEnd(behaviour::BehaviourTree& tree, const EndHandler& handler) {
    tree.m_on_end -= handler;
}

}  // namespace kavo::BTGuide
