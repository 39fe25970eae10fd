/*
 * Builds task trees from JSON and runs them one tick at a time. ReadTask makes each task through
 * the factory table and attaches its children; SetRoot stops the old tree and flattens the new one
 * into m_tasks, root first. Tick runs the root, stores the status and raises the end event on
 * success or failure. A stop requested during a tick is only noted, and carried out when the root
 * returns.
 */
#include "platform/behaviour/behaviour_tree.h"

#include "base/scope_exit.h"
#include "platform/engine/assets/asset_library.h"

namespace kavo::behaviour {
namespace {

struct TaskData {
    void Fields(auto&& field) {
        field("type", m_type);
        field("id", m_id);
        field("name", m_name);
        field("disabled", m_disabled);
        field("fields", m_fields);
        field("children", m_children);
    }

    std::string m_type;
    std::optional<int32_t> m_id;
    std::optional<std::string> m_name;
    bool m_disabled = false;
    Value m_fields;
    std::vector<Value> m_children;
};

// The table is built on first use, so a registration works even while static objects are still
// being initialised.
std::unordered_map<std::string, TaskFactory>& Factories() {
    static std::unordered_map<std::string, TaskFactory> factories{
        {"Sequence", [](const Value&) { return std::make_shared<Sequence>(); }},
        {"Selector", [](const Value&) { return std::make_shared<Selector>(); }},
    };
    return factories;
}

std::shared_ptr<Task> ReadTask(const Value& json, int32_t& next_id) {
    TaskData data;
    engine::ReadData(json, data);
    const auto factory = Factories().find(data.m_type);
    if (factory == Factories().end())
        throw FormatError(fmt::format("unknown task type \"{}\"", data.m_type));

    std::shared_ptr<Task> task = factory->second(data.m_fields);
    // The argument is evaluated even when an id is given, so each task uses up a number: a root
    // without an id, a child with id 7 and a second child without one get 0, 7 and 2.
    task->m_id = data.m_id.value_or(next_id++);
    task->m_name = data.m_name.value_or(data.m_type);
    task->m_disabled = data.m_disabled;
    auto* parent = dynamic_cast<ParentTask*>(task.get());
    if (!parent && !data.m_children.empty())
        throw FormatError(fmt::format("task \"{}\" takes no children", task->m_name));
    for (const Value& child : data.m_children)
        parent->AddChild(ReadTask(child, next_id));
    return task;
}

void Flatten(const std::shared_ptr<Task>& task, std::vector<std::shared_ptr<Task>>& tasks) {
    tasks.push_back(task);
    if (const auto* parent = dynamic_cast<const ParentTask*>(task.get()))
        for (const auto& child : parent->Children())
            Flatten(child, tasks);
}

}  // namespace

void RegisterTask(std::string type, TaskFactory make) {
    Factories()[std::move(type)] = std::move(make);
}

void BehaviourTree::OnCreate() {
    if (m_source && m_tasks.empty())
        Load(m_source->Text());
}

void BehaviourTree::Load(std::string_view json) {
    int32_t next_id = 0;
    // The whole tree is read before SetRoot touches the current one, so an exception leaves the
    // old tasks in place.
    SetRoot(ReadTask(engine::ParseJson(json), next_id));
}

void BehaviourTree::SetRoot(std::shared_ptr<Task> root) {
    // Stop reaches the old root through m_tasks, so it must come before the clearing.
    Stop();
    m_tasks.clear();
    m_awake = false;
    if (root)
        Flatten(root, m_tasks);
}

TaskStatus BehaviourTree::Tick() {
    // A task that ticks its own tree from inside a tick gets the status of the previous tick.
    if (m_ticking || m_tasks.empty() || m_tasks.front()->m_disabled)
        return m_status;
    const TaskStatus status = m_status = RunRoot();
    if (status == TaskStatus::Success || status == TaskStatus::Failure)
        m_on_end(this);
    return status;
}

TaskStatus BehaviourTree::RunRoot() {
    // A task may replace the tree that it is in.
    const std::shared_ptr<Task> root = m_tasks.front();
    m_ticking = true;
    m_stop_requested = false;
    const ScopeExit done([this] { m_ticking = false; });

    // The loop runs over a copy, because an OnAwake that replaces the tree clears m_tasks.
    if (!std::exchange(m_awake, true))
        for (const auto& task : std::vector(m_tasks))
            task->OnAwake();
    const TaskStatus status = root->Tick();
    // A root that has finished has already ended, so its result stands even when a stop was
    // requested.
    if (!m_stop_requested || status != TaskStatus::Running)
        return status;
    root->End();
    return TaskStatus::Inactive;
}

void BehaviourTree::Stop() {
    m_stop_requested = true;
    if (m_ticking || m_tasks.empty())
        return;
    m_status = TaskStatus::Inactive;
    const std::shared_ptr<Task> root = m_tasks.front();
    root->End();
}

std::shared_ptr<Task> BehaviourTree::FindTaskWithId(int32_t id) const {
    const auto found = std::ranges::find(m_tasks, id, &Task::m_id);
    return found == m_tasks.end() ? nullptr : *found;
}

}  // namespace kavo::behaviour
