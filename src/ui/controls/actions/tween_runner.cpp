/*
 * Keeps at most one current action per node in a component that is added on demand and updates it
 * every tick. The component is enabled only while it has something to play.
 */
#include "ui/controls/actions/tween_runner.h"

#include "platform/engine/clock.h"

namespace kavo::QZTweenExtend {

void Tween::Run(Ref<Node> node, MotionPtr action, std::string_view tag) {
    if (!node || !action)
        return;
    Tween& runner = *node->GetOrAddComponent<Tween>();
    // `Drop` stops the old action and disables the component, so enabling has to come after it.
    runner.Drop();
    runner.SetEnabled(true);
    runner.m_currentAction = action;
    runner.m_tag = tag;
    action->Start(node);
}

void Tween::Stop(Ref<Node> node) {
    if (const Ref<Tween> runner = node ? node->GetComponent<Tween>() : nullptr)
        runner->Drop();
}

bool Tween::IsRunning(Ref<Node> node, std::string_view tag) {
    const Ref<Tween> runner = node ? node->GetComponent<Tween>() : nullptr;
    return runner && runner->m_tag == tag && runner->IsEnabled() && runner->m_currentAction;
}

void Tween::OnUpdate() {
    // A callback may replace the action.
    const MotionPtr action = m_currentAction;
    if (!action)
        return;
    action->Update(engine::Time::DeltaTime());
    // If a callback started another action, that one must not be dropped along with the finished
    // one.
    if (action == m_currentAction && action->IsDone())
        Drop();
}

void Tween::Drop() {
    // The field is cleared before `Stop`, so the runner no longer holds the action while it is
    // being stopped.
    if (const MotionPtr action = std::exchange(m_currentAction, nullptr))
        action->Stop();
    SetEnabled(false);
}

}  // namespace kavo::QZTweenExtend
