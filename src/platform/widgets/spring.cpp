/*
 * Glides a node toward a target with a step at each update, and uses the component's enabled flag
 * as the sign that it is running. `Begin` finds or adds the spring and launches it, while the
 * derived classes decide which space the target is in and how a step is carried out.
 */
#include "platform/widgets/spring.h"

#include "platform/engine/clock.h"
#include "platform/widgets/panel.h"

namespace kavo::widgets {
namespace {

/// In the units of the node's parent.
constexpr float kSnapDistance = 0.1f;

}  // namespace

void Spring::Launch(Vector3 target, float strength) {
    m_target = target;
    m_strength = strength;
    // A callback left from an earlier glide must not run for this one, so callers set theirs after
    // `Begin` returns.
    m_on_finished = {};
    SetEnabled(true);
}

void Spring::OnUpdate() {
    const float seconds = m_ignore_time_scale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    const Vector3 target = LocalTarget();
    // The exponential makes the pace independent of the frame rate: strength 13 over 0.02 seconds
    // closes about 23% of the gap, the same as two steps of 0.01.
    const Vector3 next = Lerp(GetNode()->LocalPosition(), target, 1 - std::exp(-m_strength * seconds));
    if (glm::distance(next, target) > kSnapDistance)
        return MoveTo(next);
    MoveTo(target);
    SetEnabled(false);
    // Emptied and disabled before the call, so the callback can launch this spring again.
    std::exchange(m_on_finished, {})();
}

Ref<SpringPosition> SpringPosition::Begin(Ref<Node> node, Vector3 target, float strength, bool world_space) {
    const Ref<SpringPosition> spring = node->GetOrAddComponent<SpringPosition>();
    spring->m_world_space = world_space;
    spring->Launch(target, strength);
    return spring;
}

Vector3 SpringPosition::LocalTarget() const {
    const Ref<Node> parent = GetNode()->Parent();
    return m_world_space && parent ? parent->InverseTransformPoint(m_target) : m_target;
}

Ref<SpringPanel> SpringPanel::Begin(Ref<Node> node, Vector3 target, float strength) {
    const Ref<SpringPanel> spring = node->GetOrAddComponent<SpringPanel>();
    spring->Launch(target, strength);
    return spring;
}

void SpringPanel::MoveTo(Vector3 local_position) {
    // The shift is measured from the old position, so it has to be taken before the node is
    // placed.
    if (const Ref<Panel> panel = GetComponent<Panel>())
        panel->Scroll(local_position - GetNode()->LocalPosition());
    GetNode()->SetLocalPosition(local_position);
}

void StopSprings(Ref<Node> node) {
    for (const Ref<Spring> spring : node->GetComponents<Spring>())
        spring->SetEnabled(false);
}

}  // namespace kavo::widgets
