#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/component.h"

/// The engine's own parts of a frame. Only this folder includes this header.
namespace kavo::engine {

class ObjectTable {
public:
    static void DestroyNow(Object& object);
    /// Carries out the `Destroy` calls that are due.
    static void DestroyDue();
    static void DestroyAll();
    /// Frees the dead. Only between frames, when none of their code is on the stack.
    static void FreeDead();

private:
    friend class Object;
    friend void detail::Adopt(std::unique_ptr<Object> object);

    static void Register(Object& object);
    static void Unregister(Object& object);
    static void Adopt(std::unique_ptr<Object> object);
};

/// Runs the callbacks of components, in order of their addition.
class Scheduler {
public:
    static void Enrol(Component& component);
    static void RequestStart(Component& component);

    static void FixedUpdate();
    static void Update();
    static void LateUpdate();
    static void Gui();
    static void RunDelayedCalls();
    static void ForEachCreated(const std::function<void(Component&)>& callback);

    /// Drops the pointers to dead components, before their memory is freed.
    static void ForgetDead();
    static void NoteDeath();

private:
    static void RunStarts();
    template <void (Component::*Callback)()>
    static void Tick(const std::vector<Component*>& components);
};

namespace detail {

bool TaskHasName(const std::weak_ptr<Task>& task, std::string_view name);
std::weak_ptr<Task> MakeTask(Routine routine, std::string name);
void RunFirstStep(const std::weak_ptr<Task>& task);
void ResumeRoutines();
void ResumeEndOfFrameRoutines();

/// A copy that stays inactive until it is released.
Ref<Node> CloneHeld(const Node& original, Ref<Node> parent);

void BeginFrameClock();
/// True, having entered it, while another fixed step is due.
bool NextFixedStep();
void MarkSceneLoad();

void StartDispatcher();
void RunPosted();
void StopDispatcher();

}  // namespace detail
}  // namespace kavo::engine
