/*
 * Offers two ways to free effects from the game's time scale. The first stores a speed and a clock
 * choice and pushes both to the gathered systems and animators at every change; the second
 * advances its systems itself each frame by measured real time.
 */
#include "app/effects/particle_time.h"

#include "platform/engine/animation/animator.h"
#include "platform/engine/clock.h"

namespace kavo {

using engine::Animator;
using engine::ParticleSystem;

void ParticleSystemUnscaledTime::SetSpeed(float speed) {
    m_speed = speed;
    Refresh();
}

void ParticleSystemUnscaledTime::SetUseUnscaledTime(bool unscaled) {
    m_use_unscaled_time = unscaled;
    Refresh();
}

void ParticleSystemUnscaledTime::Refresh() {
    // Empty references are dropped first, because the loops below dereference every entry without
    // a check.
    std::erase_if(particles, std::logical_not());
    std::erase_if(animators, std::logical_not());
    for (const Ref<ParticleSystem> system : particles) {
        system->m_simulation_speed = m_speed;
        system->m_use_unscaled_time = m_use_unscaled_time;
    }
    for (const Ref<Animator> animator : animators) {
        using enum engine::AnimatorUpdateMode;
        animator->m_speed = m_speed;
        animator->m_update_mode = m_use_unscaled_time ? UnscaledTime : Normal;
    }
}

void ParticleSystemUnscaledTime::Reset() {
    m_speed = 1;
    m_use_unscaled_time = false;
    Refresh();
}

// Appends to the lists, so earlier entries stay and later attachments join them.
void ParticleSystemUnscaledTime::Gather(const Ref<Node>& node) {
    std::ranges::copy(node->GetComponentsInChildren<ParticleSystem>(), std::back_inserter(particles));
    std::ranges::copy(node->GetComponentsInChildren<Animator>(), std::back_inserter(animators));
}

// Also while disabled: an attachment then takes the values that disabling left, speed 1 in scaled time.
void ParticleSystemUnscaledTime::OnAttachmentCreated(Ref<Node> created) {
    Gather(created);
    Refresh();
}

void ParticleIgnoreTimeScale::OnCreate() {
    particles = GetNode()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleIgnoreTimeScale::OnStart() {
    // Starts the clock here so that the first update does not step by the whole time since zero.
    lastTime = engine::Time::PreciseRealTime();
}

void ParticleIgnoreTimeScale::OnUpdate() {
    const double now = engine::Time::PreciseRealTime();
    // Stores the new time while reading the old one: from 10.00 to 10.02 the systems advance by
    // 0.02 seconds, continuing without a restart.
    const auto elapsed = static_cast<float>(now - std::exchange(lastTime, now));
    for (const Ref<ParticleSystem> system : particles)
        if (system)
            system->Simulate(elapsed, /*with_children=*/true, /*restart=*/false);
}

}  // namespace kavo
