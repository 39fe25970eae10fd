/*
 * Steers animators from component callbacks: whether they run, on which clock, and from which
 * offset. `OptimizeAnimator` works from a list gathered beforehand, so its updates don't search
 * the nodes. The others look up their animators on start or on enable.
 */
#include "app/animation/animator_components.h"

#include "platform/engine/animation/animator.h"
#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "platform/engine/render/renderer.h"

namespace kavo {

using engine::Animator;
using engine::Renderer;

void OptimizeAnimator::Init() {
    Clear();
    // An animator without renderers is left out, as `any_of` over an empty list is false and would
    // disable it.
    for (const Ref<Animator> animator : GetNode()->GetComponentsInChildren<Animator>())
        if (auto renderers = animator->GetNode()->GetComponentsInChildren<Renderer>(); !renderers.empty())
            m_nodes.push_back({animator, std::move(renderers)});
}

void OptimizeAnimator::UpdateAnimator() {
    // Must come first, since the loop dereferences each animator unchecked.
    std::erase_if(m_nodes, [](const AnimationNode& node) { return !node.animator; });
    for (const AnimationNode& node : m_nodes)
        node.animator->SetEnabled(
            std::ranges::any_of(node.renders, [](Ref<Renderer> each) { return each && each->IsVisible(); }));
}

void OptimizeAnimator::OnUpdate() {
    // The first test also keeps 0 from the remainder. At 3, frames 3, 6 and 9 update.
    if (UpdateIntervalFrame <= 1 || engine::Time::FrameCount() % UpdateIntervalFrame == 0)
        UpdateAnimator();
}

void AnimatorActionIgnoreTimeScale::OnStart() {
    ani = GetComponent<Animator>();
}

void AnimatorActionIgnoreTimeScale::OnUpdate() {
    using enum engine::AnimatorUpdateMode;
    if (ani)
        ani->m_update_mode = ApplyToAllAction || ani->CurrentState().IsName("Base Layer.Idle") ? UnscaledTime : Normal;
}

void AnimatorTransLoopActive::OnStart() {
    const auto animator = GetNode()->GetComponentInChildren<Animator>();
    // A time of 1 is one full pass: 0.8 gives false, 1.2 true, and no animator false.
    m_was_over = animator && animator->CurrentState().m_normalized_time >= 1;
}

void AnimatorTransLoopActive::OnUpdate() {
    if (!m_was_over)
        return;
    GetNode()->SetActive(false);
    GetNode()->SetActive(true);
}

void AnimationRandom::OnEnable() {
    // Unlike `Init`, this includes inactive nodes.
    for (const Ref<Animator> animator : GetNode()->GetComponentsInChildren<Animator>(Search::WithInactive))
        animator->SetFloat("Offset", engine::Random::Fraction());
}

}  // namespace kavo
