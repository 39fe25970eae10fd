/*
 * Calls components at their moments of the frame and runs their delayed calls. A component is
 * enrolled in one list for each ticking callback its type has, and pending starts are run before a
 * tick goes through its list. Callbacks may add, cancel or destroy entries while a list is being
 * walked, so the loops go by index and removal waits until the walk is over.
 */
#include "platform/engine/scheduler.h"

#include <fmt/format.h>

#include "base/console.h"
#include "base/immortal.h"
#include "platform/engine/clock.h"
#include "platform/engine/value.h"

namespace kavo::engine {
namespace {

struct DelayedCall {
    /// Emptied when the call is cancelled or over.
    Ref<Component> m_owner;
    std::string m_name;
    Action m_action;
    double m_time;
    float m_interval;
};

struct Lists {
    std::vector<Component*> m_fixed_update;
    std::vector<Component*> m_update;
    std::vector<Component*> m_late_update;
    std::vector<Component*> m_gui;
    std::vector<Ref<Component>> m_starts;
    std::vector<DelayedCall> m_calls;
    bool m_holds_dead = false;
};

Lists& TheLists() {
    static Immortal<Lists> lists;
    return *lists;
}

void RunCall(const DelayedCall& call) {
    if (call.m_action)
        call.m_action();
    else if (!call.m_owner->Call(call.m_name, {}))
        console::LogError(fmt::format("{} has no method '{}' to invoke", call.m_owner->ClassName(), call.m_name));
}

}  // namespace

// Enrol a component once: a second call would list it twice, and it would tick twice in a pass.
void Scheduler::Enrol(Component& component) {
    const ComponentType& type = *component.m_type;
    Lists& lists = TheLists();
    if (type.m_fixed_update)
        lists.m_fixed_update.push_back(&component);
    if (type.m_update)
        lists.m_update.push_back(&component);
    if (type.m_late_update)
        lists.m_late_update.push_back(&component);
    if (type.m_gui)
        lists.m_gui.push_back(&component);
}

void Scheduler::RequestStart(Component& component) {
    TheLists().m_starts.emplace_back(&component);
}

void Scheduler::RunStarts() {
    std::vector<Ref<Component>>& starts = TheLists().m_starts;
    // The size is read anew each time, so a start requested from within an OnStart runs in this
    // same pass.
    for (size_t i = 0; i < starts.size(); ++i) {
        Component* component = starts[i].Get();
        // A repeated request for a started component is skipped. One that is not running is
        // dropped by the clear below and needs a new request.
        if (!component || !component->m_running || component->m_started)
            continue;
        // Set before the call, so a request made again from within OnStart finds it started.
        component->m_started = component->m_ticking = true;
        console::Guarded([&] { component->OnStart(); });
    }
    starts.clear();
}

// By index, because a callback may add components. The dead stay listed, no longer ticking, until the frame is over.
template <void (Component::*Callback)()>
void Scheduler::Tick(const std::vector<Component*>& components) {
    RunStarts();
    // The count is read after the starts, so components enrolled by them are included, while those
    // that a callback adds wait for the next tick.
    for (size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i]; component->m_ticking)
            console::Guarded([component] { (component->*Callback)(); });
}

void Scheduler::FixedUpdate() {
    Tick<&Component::OnFixedUpdate>(TheLists().m_fixed_update);
}

void Scheduler::Update() {
    Tick<&Component::OnUpdate>(TheLists().m_update);
}

void Scheduler::LateUpdate() {
    Tick<&Component::OnLateUpdate>(TheLists().m_late_update);
}

void Scheduler::Gui() {
    Tick<&Component::OnGui>(TheLists().m_gui);
}

void Scheduler::ForEachCreated(const std::function<void(Component&)>& callback) {
    for (const Ref<Component> component : FindComponentsInScene<Component>())
        if (component && component->m_created)
            console::Guarded([&] { callback(*component); });
}

void Scheduler::NoteDeath() {
    TheLists().m_holds_dead = true;
}

// Call it between ticks, as erasing would outdate the count that Tick holds. The lists keep bare
// pointers, so a dead component's memory has to last until this has run.
void Scheduler::ForgetDead() {
    Lists& lists = TheLists();
    if (!std::exchange(lists.m_holds_dead, false))
        return;
    for (auto* list : {&lists.m_fixed_update, &lists.m_update, &lists.m_late_update, &lists.m_gui})
        std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });
}

void Scheduler::RunDelayedCalls() {
    std::vector<DelayedCall>& calls = TheLists().m_calls;
    const double now = Time::PreciseGameTime();
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        if (!calls[i].m_owner || calls[i].m_time > now)
            continue;
        // A copy, as the callback may grow the list. The entry is settled before the call, so a
        // cancel made within it holds.
        const DelayedCall call = calls[i];
        // Missed repeats are not made up: with 2.0 due and an interval of 0.5, a pass at 2.1 sets
        // 2.5, but a pass at 5.0 sets 5.0.
        if (call.m_interval > 0)
            calls[i].m_time = std::max(call.m_time + call.m_interval, now);
        else
            calls[i].m_owner = nullptr;
        console::Guarded([&] { RunCall(call); });
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.m_owner; });
}

void Component::Invoke(std::string name, float delay, Action action) {
    InvokeRepeating(std::move(name), delay, 0, std::move(action));
}

void Component::InvokeRepeating(std::string name, float delay, float interval, Action action) {
    TheLists().m_calls.push_back({this, std::move(name), std::move(action), Time::PreciseGameTime() + delay, interval});
}

bool Component::IsInvoking(std::string_view name) const {
    return std::ranges::any_of(TheLists().m_calls,
                               [&](const DelayedCall& call) { return call.m_owner == this && call.m_name == name; });
}

// Emptying the owner instead of erasing keeps the indexes right when a callback cancels during
// RunDelayedCalls, which erases such entries at its end.
void Component::CancelInvoke(std::string_view name) {
    for (DelayedCall& call : TheLists().m_calls)
        if (call.m_owner == this && call.m_name == name)
            call.m_owner = nullptr;
}

void Component::CancelInvoke() {
    for (DelayedCall& call : TheLists().m_calls)
        if (call.m_owner == this)
            call.m_owner = nullptr;
}

}  // namespace kavo::engine
