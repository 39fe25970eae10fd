#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "platform/engine/node.h"
#include "platform/engine/routine.h"

namespace kavo::engine {

/// Behaviour attached to a node. A subclass overrides the callbacks it needs, and only those cost anything per frame.
/// An `Error` in a callback ends that callback alone and is logged.
class Component : public Object {
public:
    /// Created, enabled and disabled run synchronously, inside the add, instantiation or activation that causes them.
    /// A component is created when its node is first active in the hierarchy, and is disabled before it is destroyed.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnGui() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// The node, or one above it, has a new parent.
    virtual void OnParentChanged() {}

    /// The constructor has no node yet.
    Ref<Node> GetNode() const { return m_node; }
    const std::string& Name() const override { return m_node->Name(); }
    void SetName(std::string name) override { m_node->SetName(std::move(name)); }
    /// The name under which the class, or its nearest registered base, is registered.
    std::string_view ClassName() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return m_running; }

    template <class T>
    Ref<T> GetComponent() const {
        return m_node->GetComponent<T>();
    }

    /// Runs the routine at once, up to its first pause. It stops when this component is destroyed or its node is
    /// deactivated, but not when the component is disabled. On an inactive node this logs and starts nothing.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    /// The same for a registered method; logs when there is none.
    RoutineHandle StartRoutine(std::string_view method);
    RoutineHandle StartRoutine(std::string_view method, const Value& argument);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls a registered method, or starts it when it is a routine. False when the class has none of that name.
    bool Call(std::string_view method, const Value& argument);

    /// Calls `action`, by default the registered method `name`, after scaled seconds. Delayed calls go on while the
    /// component is disabled or inactive, and end with it; so `action` may capture `this`.
    void Invoke(std::string name, float delay, Action action = {});
    void InvokeRepeating(std::string name, float delay, float interval, Action action = {});
    bool IsInvoking(std::string_view name) const;
    void CancelInvoke(std::string_view name);
    void CancelInvoke();

protected:
    Component() = default;

private:
    friend class Node;
    friend class Scheduler;
    friend class Cloner;
    friend class TemplateReader;

    void TearDown() final;
    /// Runs the callbacks that bring the component in line with its flags and its node's.
    void SyncState();
    /// Runs the last callbacks; nothing wakes the component afterwards.
    void Retire();

    Ref<Node> m_node;
    const ComponentType* m_type = nullptr;
    std::vector<RoutineHandle> m_routines;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_ticking = false;
    bool m_retired = false;
};

/// How to make a component class, and which per-frame callbacks it overrides.
struct ComponentType {
    Ref<Component> (*m_create)();
    bool m_fixed_update;
    bool m_update;
    bool m_late_update;
    bool m_gui;
};

/// Whether `T` leaves a per-frame callback as `Component` has it. An override, public or not, makes `&T::OnUpdate`
/// name something else or nothing that can be named here, and either way the concept is not met.
template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::OnFixedUpdate), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::OnUpdate), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::OnLateUpdate), void (Component::*)()>;
template <class T>
concept InheritsGui = std::same_as<decltype(&T::OnGui), void (Component::*)()>;

template <class T>
const ComponentType& ComponentTypeOf() {
    static constexpr ComponentType kType{
        .m_create = []() -> Ref<Component> { return Create<T>(); },
        .m_fixed_update = !InheritsFixedUpdate<T>,
        .m_update = !InheritsUpdate<T>,
        .m_late_update = !InheritsLateUpdate<T>,
        .m_gui = !InheritsGui<T>,
    };
    return kType;
}

}  // namespace kavo::engine
