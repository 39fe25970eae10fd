/*
 * Drives the life of a task and the order in which a parent runs its children. A task starts on
 * its first tick and ends once its status is no longer Running; a parent remembers its running
 * child and resumes it on the next tick.
 */
#include "platform/behaviour/task.h"

#include "base/error.h"

namespace kavo::behaviour {

TaskStatus Task::Tick() {
    if (!std::exchange(m_running, true))
        OnStart();
    const TaskStatus status = Run();
    if (status != TaskStatus::Running)
        End();
    return status;
}

void Task::End() {
    if (std::exchange(m_running, false))
        OnEnd();
}

void ParentTask::AddChild(std::shared_ptr<Task> child) {
    if (ChildCount() >= MaxChildren())
        throw RangeError(fmt::format("task \"{}\" takes at most {} children", m_name, MaxChildren()));
    m_children.push_back(std::move(child));
}

TaskStatus ParentTask::Run() {
    while (m_active_child || CanExecute()) {
        if (!m_active_child) {
            Task& next = *At(m_children, CurrentChildIndex());
            if (next.m_disabled) {
                // The skipped child is still reported so that the rule moves its index on;
                // otherwise the loop would pick the same child again.
                OnChildExecuted(TaskStatus::Inactive);
                continue;
            }
            m_active_child = &next;
        }
        const TaskStatus status = m_active_child->Tick();
        if (status == TaskStatus::Running)
            return status;
        m_active_child = nullptr;
        m_result = status;
        OnChildExecuted(status);
    }
    // Inactive here means that no child gave a result, because all were disabled or there were
    // none.
    return OverrideStatus(m_result == TaskStatus::Inactive ? EmptyResult() : m_result);
}

void ParentTask::End() {
    m_result = TaskStatus::Inactive;
    if (Task* child = std::exchange(m_active_child, nullptr))
        child->End();
    Task::End();
}

void OrderedComposite::OnChildExecuted(TaskStatus status) {
    ++m_index;
    m_decided = status == m_deciding;
}

void OrderedComposite::OnEnd() {
    m_index = 0;
    m_decided = false;
}

}  // namespace kavo::behaviour
