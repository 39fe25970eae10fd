/*
 * Scales, plays, stops and colours the particle systems at and below a node. `ScaleParticles` and
 * `AdaptParticles` both multiply stored values through `ScaleMinMaxCurve` and keep no original, so
 * a second call scales the result of the first. To undo a scale, apply its reciprocal.
 */
#include "ui/facade/rivo/particles.h"

#include "platform/engine/animation/particle_system.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/root.h"
#include "ui/facade/rivo/guard.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo::RIVO {
namespace {

using engine::ParticleSystem;

void ScaleSystem(ParticleSystem& system, float ratio) {
    for (engine::MinMaxCurve* value : {&system.m_start_size, &system.m_start_speed, &system.m_gravity_modifier})
        ScaleMinMaxCurve(*value, ratio);
    for (engine::ParticleAxes* axes : {&system.m_velocity_over_lifetime, &system.m_force_over_lifetime})
        for (engine::MinMaxCurve* value : {&axes->m_x, &axes->m_y, &axes->m_z})
            ScaleMinMaxCurve(*value, ratio);

    // Stretched particles take their length from these factors as well, so they must grow with the
    // rest to keep their proportions.
    const auto renderer = system.GetComponent<engine::ParticleRenderer>();
    if (renderer && renderer->m_render_mode == engine::ParticleRenderMode::Stretch) {
        renderer->m_length_scale *= ratio;
        renderer->m_camera_velocity_scale *= ratio;
        renderer->m_velocity_scale *= ratio;
    }

    system.m_shape.m_angle *= ratio;
    system.m_shape.m_radius *= ratio;
    system.m_shape.m_scale *= ratio;
    system.m_shape.m_length *= ratio;
    // Living particles were emitted with the old values. Clearing them keeps two scales from
    // showing side by side.
    system.Clear();
}

}  // namespace

void ScaleParticles(float scale_ratio, Ref<Node> trans, Path path) {
    for (const auto system : AllUnder<ParticleSystem>(Locate(trans, path, "ScaleParticles trans null")))
        ScaleSystem(*system, scale_ratio);
}

// Scales just the fields that the mode uses. Two constants of 2 and 4 with a ratio of 1.5 become 3
// and 6; for curves only the multiplier changes and the curves themselves stay as they are.
void ScaleMinMaxCurve(engine::MinMaxCurve& value, float scale_ratio) {
    using enum engine::ParticleCurveMode;
    if (value.m_mode == Constant || value.m_mode == TwoConstants)
        value.m_constant *= scale_ratio;
    if (value.m_mode == TwoConstants)
        value.m_constant_min *= scale_ratio;
    if (value.m_mode == Curve || value.m_mode == TwoCurves)
        value.m_multiplier *= scale_ratio;
}

void AdaptParticles(Ref<Node> trans, Path path) {
    const Ref<Node> node = Locate(trans, path, "AdaptParticles trans null");
    const auto root = widgets::Root::Of(node);
    if (!root)
        return;
    // With a manual height of 720 and an active height of 1440 the ratio is 0.5, so a start size
    // of 2 becomes 1. The casts come before the division to keep the fraction.
    const float ratio = static_cast<float>(root->m_manual_height) / static_cast<float>(root->ActiveHeight());
    for (const auto system : AllUnder<ParticleSystem>(node, Search::WithInactive)) {
        ScaleMinMaxCurve(system->m_start_size, ratio);
        system->Play();
    }
}

void StopAllParticles(Ref<Node> trans, Path path) {
    for (const auto system : AllUnder<ParticleSystem>(Locate(trans, path, "StopAllParticles trans null"))) {
        // Emission ends first, then the particles still alive are removed, so nothing lingers on
        // screen.
        system->Stop();
        system->Clear();
    }
}

void SetParticleProgress(float progress, Ref<Node> trans, Path path) {
    const Ref<Node> node = Locate(trans, path, "StopAllParticles trans null");
    for (const auto system : AllUnder<ParticleSystem>(node, Search::WithInactive)) {
        // A start delay would use up part of the simulated time. It stays 0 afterwards.
        system->m_start_delay = 0;
        // Progress is a fraction: 0.25 of a 4 second duration simulates 1 second, and `Play`
        // continues from there.
        system->Simulate(progress * system->m_duration);
        system->Play();
    }
}

void SetParticlesColor(std::string_view color, Ref<Node> trans, Path path) {
    if (const auto system = Locate<ParticleSystem>(trans, path, "SetParticlesColor trans null"))
        system->SetStartColor(UiUtil::IntToColor(color));
}

void SetAllParticlesColor(std::string_view color, Ref<Node> trans, Path path) {
    for (const auto system : AllUnder<ParticleSystem>(Locate(trans, path, "SetAllParticlesColor trans null")))
        system->SetStartColor(UiUtil::IntToColor(color));
}

}  // namespace kavo::RIVO
