/*
 * Runs an emitter's clock and works out from it how many particles live, without storing any
 * particle. Births fill the window from m_born_from to m_born_until; Advance moves its end along
 * with m_age, Clear closes it, and ParticleCount measures the part of it that is younger than a
 * lifetime. UpdateAll steps the enabled systems that are not paused, while Simulate steps them by
 * hand.
 */
#include "platform/engine/animation/particle_system.h"

#include "platform/engine/clock.h"
#include "platform/engine/record.h"
#include "platform/engine/render/renderer.h"

namespace kavo::engine {

float MinMaxCurve::Evaluate(float time, float blend) const {
    switch (m_mode) {
        case ParticleCurveMode::Curve:
            return m_curve.Evaluate(time) * m_multiplier;
        case ParticleCurveMode::TwoCurves:
            return Lerp(m_curve_min.Evaluate(time), m_curve.Evaluate(time), blend) * m_multiplier;
        // Time plays no part here: the range 2 to 4 with blend 0.25 gives 2.5, and the default
        // blend of 1 gives the greater end.
        case ParticleCurveMode::TwoConstants:
            return Lerp(m_constant_min, m_constant, blend);
        default:
            return m_constant;
    }
}

void ReadData(const Value& data, MinMaxCurve& out, RefResolver*) {
    if (data.IsNumber()) {
        out = data.To<float>();
    } else if (data.GetKind() == Value::Kind::List) {
        // Assigning a number builds a fresh MinMaxCurve, which resets the mode and the minimum, so
        // those two have to be set after it. [2, 4] gives m_constant 4 and m_constant_min 2.
        out = At(data.AsList(), 1).To<float>();
        out.m_constant_min = data.AsList().front().To<float>();
        out.m_mode = ParticleCurveMode::TwoConstants;
    } else if (const Params members = data.AsTable()) {
        ReadData(members.Get("curve"), out.m_curve);
        ReadData(members.Get("curve_min"), out.m_curve_min);
        ReadData(members.Get("multiplier"), out.m_multiplier);
        out.m_mode = out.m_curve_min.IsEmpty() ? ParticleCurveMode::Curve : ParticleCurveMode::TwoCurves;
    }
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Affected(bool with_children) {
    if (with_children && GetNode()->ActiveInHierarchy())
        return GetNode()->GetComponentsInChildren<ParticleSystem>();
    return {this};
}

void ParticleSystem::Restart() {
    m_emitting = true;
    // A delay of 2 starts the age at -2, and Advance holds the window's end at 0 until the age
    // passes zero, so nothing is born before then.
    m_age = -m_start_delay.Evaluate(0);
    m_born_from = m_born_until = 0;
}

void ParticleSystem::Play(bool with_children) {
    for (const Ref<ParticleSystem> system : Affected(with_children)) {
        // The pause flag is cleared in either case. A paused system that still runs goes on as it
        // was, and one that emits is left alone; any other starts over, which also drops the
        // particles still living after a Stop.
        const bool resumes = std::exchange(system->m_paused, false) && system->IsRunning();
        if (!resumes && !system->m_emitting)
            system->Restart();
    }
}

void ParticleSystem::Pause(bool with_children) {
    for (const Ref<ParticleSystem> system : Affected(with_children))
        system->m_paused = system->IsRunning();
}

void ParticleSystem::Stop(bool with_children) {
    for (const Ref<ParticleSystem> system : Affected(with_children))
        system->m_emitting = system->m_paused = false;
}

void ParticleSystem::Clear(bool with_children) {
    for (const Ref<ParticleSystem> system : Affected(with_children))
        system->m_born_from = system->m_born_until;
}

void ParticleSystem::Simulate(float seconds, bool with_children, bool restart) {
    for (const Ref<ParticleSystem> system : Affected(with_children)) {
        if (restart)
            system->Restart();
        system->Advance(seconds);
        system->m_paused = true;
    }
}

void ParticleSystem::Advance(float seconds) {
    // The age grows even when emission has ended, since that is what lets the remaining particles
    // grow old and die.
    m_age += std::max(0.0f, seconds);
    if (!m_emitting)
        return;
    m_emitting = m_loop || m_age < m_duration;
    m_born_until = m_emitting ? std::max(m_age, 0.0) : m_duration;
}

float ParticleSystem::PlaybackTime() const {
    return static_cast<float>(m_loop && m_duration > 0 ? std::fmod(m_born_until, m_duration) : m_born_until);
}

int32_t ParticleSystem::ParticleCount() const {
    const float phase = InverseLerp(0, m_duration, PlaybackTime());
    // With a lifetime of 5, a rate of 10 and births from 0 to 8, age 8 gives 8 - 3 = 5 seconds of
    // births, or 50 particles; at age 11 without new births, 8 - 6 = 2 seconds or 20 are left, and
    // at 13 none.
    const double span = m_born_until - std::max(m_born_from, m_age - m_start_lifetime.Evaluate(phase));
    if (!m_emission_enabled || span <= 0)
        return 0;
    return Clamp(RoundToInt(span * m_emission_rate.Evaluate(phase)), 0, m_max_particles);
}

void ParticleSystem::UpdateAll() {
    for (const Ref<ParticleSystem> system : AllEnabled())
        if (!system->m_paused)
            system->Advance((system->m_use_unscaled_time ? Time::UnscaledDeltaTime() : Time::DeltaTime()) *
                            system->m_simulation_speed);
}

void ParticleSystem::OnCreate() {
    GetNode()->GetOrAddComponent<ParticleRenderer>();
}

void ParticleSystem::OnListedEnable() {
    if (m_play_on_awake)
        Play(false);
}

void ParticleSystem::OnListedDisable() {
    Stop(false);
    Clear(false);
}

}  // namespace kavo::engine
