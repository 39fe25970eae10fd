/*
 * Runs a component's life: it compares the wanted state, taken from the component's flags and its
 * node's activity, with the recorded one and calls back only on a change. Enabling and retiring
 * both go through `SyncState`, and teardown retires first, so `OnDisable` comes before
 * `OnDestroy`. Calls by name find their method in the class registry, and routines are listed here
 * so that they can be stopped with the component.
 */
#include "platform/engine/component.h"

#include <fmt/format.h>

#include "base/console.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/scheduler.h"

namespace kavo::engine {
namespace {

const ClassInfo::Method* FindMethod(const Component& component, std::string_view name) {
    const ClassInfo* info = FindClass(component);
    return info ? info->FindMethod(name) : nullptr;
}

bool IsOnActiveNode(const Component& component) {
    return component.GetNode() && component.GetNode()->ActiveInHierarchy();
}

}  // namespace

std::string_view Component::ClassName() const {
    const ClassInfo* info = FindClass(*this);
    return info ? std::string_view(info->m_name) : "Component";
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    SyncState();
}

// Each callback may change the flags again and re-enter here, so they are read anew after each.
void Component::SyncState() {
    const auto is_active = [this] { return !m_retired && IsOnActiveNode(*this); };
    if (!is_active()) {
        StopAllRoutines();
    } else if (!std::exchange(m_created, true)) {
        // `m_created` is already true here, so a callback that re-enters does not create the
        // component twice.
        Scheduler::Enrol(*this);
        console::Guarded([this] { OnCreate(); });
    }

    const bool running = m_enabled && is_active();
    // Recorded before the callback runs. If `OnCreate` disabled and enabled the component, the
    // nested call has already run `OnEnable`, and the outer one finds no change and returns.
    if (std::exchange(m_running, running) == running)
        return;
    // Per-frame callbacks wait for the start: the first enabling only requests it, while a later
    // one ticks again at once.
    m_ticking = running && m_started;
    if (running && !m_started)
        Scheduler::RequestStart(*this);
    console::Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(m_retired, true))
        return;
    // With `m_retired` set the component counts as inactive, so this stops the routines and, if it
    // was running, calls `OnDisable`.
    SyncState();
    if (m_created)
        console::Guarded([this] { OnDestroy(); });
}

void Component::TearDown() {
    Retire();
    // Catches routines that the last callbacks may have started after `Retire` stopped the earlier
    // ones.
    StopAllRoutines();
    if (m_node)
        std::erase(m_node->m_components, this);
    Scheduler::NoteDeath();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    if (!IsAlive() || !IsOnActiveNode(*this)) {
        console::LogError(fmt::format("A routine of {} was not started because its node '{}' is inactive", ClassName(),
                                      m_node ? m_node->Name() : ""));
        return {};
    }
    // Listed before it runs: its first step may already stop it.
    std::erase_if(m_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // A copy, not a reference into the list, since the first step may start or stop routines and
    // so change `m_routines`.
    const RoutineHandle handle = m_routines.emplace_back(detail::MakeTask(std::move(routine), std::move(name)));
    detail::RunFirstStep(handle.m_task);
    return handle;
}

RoutineHandle Component::StartRoutine(std::string_view method) {
    return StartRoutine(method, {});
}

RoutineHandle Component::StartRoutine(std::string_view method, const Value& argument) {
    // A registered routine comes back through the overload above under its registered name, which
    // lets `StopRoutine` find it; a plain method just runs and gives an empty handle.
    if (const ClassInfo::Method* found = FindMethod(*this, method))
        return (*found)(*this, argument);
    console::LogError(fmt::format("Routine '{}' was not started: {} has none of that name", method, ClassName()));
    return {};
}

void Component::StopRoutine(std::string_view name) {
    // Walks a copy, so a stop that changes the list cannot upset the loop. Every routine of that
    // name is stopped.
    for (const RoutineHandle& handle : std::vector(m_routines))
        if (detail::TaskHasName(handle.m_task, name))
            handle.Stop();
}

void Component::StopAllRoutines() {
    // The list is emptied before the first stop, so a nested call finds nothing left to do.
    for (const RoutineHandle& handle : std::exchange(m_routines, {}))
        handle.Stop();
}

bool Component::Call(std::string_view method, const Value& argument) {
    const ClassInfo::Method* found = FindMethod(*this, method);
    if (found)
        (*found)(*this, argument);
    // Tells only that the method exists: a routine refused because the node is inactive still
    // gives true.
    return found;
}

}  // namespace kavo::engine
