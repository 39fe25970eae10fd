#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/behaviour/task.h"
#include "platform/engine/record.h"

namespace kavo::behaviour {

/// A tree of tasks that runs only when it is ticked. In JSON a task is
///
///     {"type": "Sequence", "id": 3, "name": "intro", "disabled": false, "fields": {...}, "children": [...]}
///
/// where all but the type is optional; without ids, tasks are numbered from 0, parents before children.
class BehaviourTree final : public engine::Component {
public:
    /// Replaces the tasks. Raises for a broken tree, which leaves the old one.
    void Load(std::string_view json);
    void SetRoot(std::shared_ptr<Task> root);

    /// Runs the tasks until one is still running or the root has a result. The tick after that starts over.
    TaskStatus Tick();
    /// Ends the tasks that are running, without the end event. From inside a tick it takes effect at the tick's end.
    void Stop();
    /// `Inactive` before the first tick and after `Stop`.
    TaskStatus Status() const { return m_status; }

    /// Parents before children.
    const std::vector<std::shared_ptr<Task>>& Tasks() const { return m_tasks; }
    std::shared_ptr<Task> FindTaskWithId(int32_t id) const;

    /// The tasks that are a `T`, subclasses included.
    template <class T>
    std::vector<std::shared_ptr<T>> FindTasks() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& task : m_tasks)
            if (auto match = std::dynamic_pointer_cast<T>(task))
                found.push_back(std::move(match));
        return found;
    }
    template <class T>
    std::shared_ptr<T> FindTask() const {
        const auto found = FindTasks<T>();
        return found.empty() ? nullptr : found.front();
    }

    void OnCreate() override;
    void OnDisable() override { Stop(); }

    /// The JSON file that is loaded when the component is created.
    Ref<engine::TextAsset> m_source;
    /// Runs when the root has given its result.
    Delegate<void(Ref<BehaviourTree>)> m_on_end;

private:
    TaskStatus RunRoot();

    std::vector<std::shared_ptr<Task>> m_tasks;
    TaskStatus m_status = TaskStatus::Inactive;
    bool m_awake = false;
    bool m_ticking = false;
    bool m_stop_requested = false;
};

using TaskFactory = std::function<std::shared_ptr<Task>(const Value& fields)>;
void RegisterTask(std::string type, TaskFactory make);

/// Lets trees name a task class. When it is a record (see record.h), its members are read from "fields".
template <class T>
void RegisterTask(std::string type) {
    RegisterTask(std::move(type), []([[maybe_unused]] const Value& fields) {
        auto task = std::make_shared<T>();
        if constexpr (engine::Record<T>)
            engine::ReadData(fields, *task);
        return task;
    });
}

}  // namespace kavo::behaviour
