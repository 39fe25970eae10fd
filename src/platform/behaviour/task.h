#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.h"

/// The tasks that behaviour trees are made of.
namespace kavo::behaviour {

KAVO_ENUM(TaskStatus, Inactive, Failure, Success, Running);

class Task {
public:
    virtual ~Task() = default;

    /// Once, before the tree's first tick.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    /// Each tick, for as long as it gives `Running`. A parent task runs its children instead.
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    /// After the result, and when the tree is stopped while the task runs.
    virtual void OnEnd() {}

    /// Unique in its tree.
    int32_t m_id = -1;
    std::string m_name;
    /// Its parent passes over it.
    bool m_disabled = false;

private:
    friend class ParentTask;
    friend class BehaviourTree;

    TaskStatus Tick();
    virtual TaskStatus Run() { return OnUpdate(); }
    virtual void End();

    bool m_running = false;
};

/// Does something, perhaps over many ticks.
class ActionTask : public Task {};
/// Tests something.
class ConditionalTask : public Task {};

/// Runs its children by the rule that these hooks give. Its result is that of the last child that ran.
class ParentTask : public Task {
public:
    /// Asked before each child.
    virtual bool CanExecute() = 0;
    virtual int32_t CurrentChildIndex() const = 0;
    /// With `Inactive` for a child that was passed over.
    virtual void OnChildExecuted(TaskStatus status) = 0;
    /// The last word on the result.
    virtual TaskStatus OverrideStatus(TaskStatus status) { return status; }
    virtual int32_t MaxChildren() const { return std::numeric_limits<int32_t>::max(); }

    int32_t ChildCount() const { return static_cast<int32_t>(m_children.size()); }
    const std::vector<std::shared_ptr<Task>>& Children() const { return m_children; }
    /// Raises when the task takes no more children.
    void AddChild(std::shared_ptr<Task> child);

private:
    /// The result when no child ran.
    virtual TaskStatus EmptyResult() const { return TaskStatus::Success; }
    TaskStatus Run() final;
    void End() final;

    std::vector<std::shared_ptr<Task>> m_children;
    Task* m_active_child = nullptr;
    TaskStatus m_result = TaskStatus::Inactive;
};

/// The base for a parent task with a rule of its own.
class Composite : public ParentTask {};

/// Runs its children in order until one gives the deciding result.
class OrderedComposite : public Composite {
public:
    bool CanExecute() override { return m_index < ChildCount() && !m_decided; }
    int32_t CurrentChildIndex() const override { return m_index; }
    void OnChildExecuted(TaskStatus status) override;
    void OnEnd() override;

protected:
    explicit OrderedComposite(TaskStatus deciding) : m_deciding(deciding) {}

private:
    TaskStatus m_deciding;
    int32_t m_index = 0;
    bool m_decided = false;
};

/// Until a child fails. With no child to run it succeeds.
class Sequence : public OrderedComposite {
public:
    Sequence() : OrderedComposite(TaskStatus::Failure) {}
};

/// Until a child succeeds. With no child to run it fails.
class Selector : public OrderedComposite {
public:
    Selector() : OrderedComposite(TaskStatus::Success) {}

private:
    TaskStatus EmptyResult() const override { return TaskStatus::Failure; }
};

}  // namespace kavo::behaviour
