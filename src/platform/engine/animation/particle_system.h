#pragma once

#include <optional>

#include "base/enum_names.h"
#include "platform/engine/curve.h"
#include "platform/engine/listed.h"
#include "platform/engine/value.h"

namespace kavo::engine {

class RefResolver;

KAVO_ENUM(ParticleCurveMode, Constant, Curve, TwoCurves, TwoConstants);
KAVO_ENUM(ParticleColorMode, Color, Gradient, TwoColors, TwoGradients);

/// A particle setting: one number, a range, or one or two curves times a multiplier.
struct MinMaxCurve {
    MinMaxCurve(float constant = 0) : m_constant(constant) {}

    /// At a fraction of the system's duration, and a fraction of the way from the least to the greatest.
    float Evaluate(float time, float blend = 1) const;

    ParticleCurveMode m_mode = ParticleCurveMode::Constant;
    /// Also the greater of two constants.
    float m_constant;
    float m_constant_min = 0;
    float m_multiplier = 1;
    /// Also the upper of two curves.
    Curve m_curve;
    Curve m_curve_min;
};

/// A number, [least, greatest], or {"curve", "curve_min", "multiplier"}.
void ReadData(const Value& data, MinMaxCurve& out, RefResolver* = nullptr);

struct ParticleAxes {
    void Fields(auto&& field) {
        field("enabled", m_enabled);
        field("x", m_x);
        field("y", m_y);
        field("z", m_z);
    }

    bool m_enabled = false;
    MinMaxCurve m_x;
    MinMaxCurve m_y;
    MinMaxCurve m_z;
};

struct ParticleShape {
    void Fields(auto&& field) {
        field("angle", m_angle);
        field("radius", m_radius);
        field("length", m_length);
        field("scale", m_scale);
    }

    float m_angle = 25;
    float m_radius = 1;
    float m_length = 5;
    Vector3 m_scale{1};
};

/// An emitter's settings and its play state. Particles are counted but have no places, and are not drawn. The
/// operations reach the systems on the active nodes below as well, unless told otherwise.
class ParticleSystem final : public Listed<ParticleSystem> {
public:
    /// Goes on after a pause, and starts over after a stop or the end.
    void Play(bool with_children = true);
    void Pause(bool with_children = true);
    /// Ends the emission; the living particles live on.
    void Stop(bool with_children = true);
    void Clear(bool with_children = true);
    /// Advances at once and leaves the system paused.
    void Simulate(float seconds, bool with_children = true, bool restart = true);

    bool IsPlaying() const { return !m_paused && IsRunning(); }
    bool IsPaused() const { return m_paused; }
    /// It still emits or has living particles.
    bool IsRunning() const { return m_emitting || ParticleCount() > 0; }
    /// Within the duration, after the start delay.
    float PlaybackTime() const;
    int32_t ParticleCount() const;

    /// One colour for all particles, in place of a range or a gradient.
    void SetStartColor(Color color) {
        m_start_color_mode = ParticleColorMode::Color;
        m_start_color = color;
    }

    /// The frame's step.
    static void UpdateAll();

    /// Adds the `ParticleRenderer` when the node has none.
    void OnCreate() override;
    void OnListedEnable() override;
    void OnListedDisable() override;

    float m_duration = 5;
    bool m_loop = true;
    bool m_play_on_awake = true;
    float m_simulation_speed = 1;
    bool m_use_unscaled_time = false;
    int32_t m_max_particles = 1000;
    MinMaxCurve m_start_delay;
    MinMaxCurve m_start_lifetime = 5;
    MinMaxCurve m_start_size = 1;
    MinMaxCurve m_start_speed = 5;
    MinMaxCurve m_gravity_modifier;
    ParticleColorMode m_start_color_mode = ParticleColorMode::Color;
    /// Also the second of two colours.
    Color m_start_color = kWhite;
    Color m_start_color_min = kWhite;
    bool m_emission_enabled = true;
    /// Particles a second.
    MinMaxCurve m_emission_rate = 10;
    ParticleAxes m_velocity_over_lifetime;
    ParticleAxes m_force_over_lifetime;
    ParticleShape m_shape;

private:
    std::vector<Ref<ParticleSystem>> Affected(bool with_children);
    void Restart();
    void Advance(float seconds);

    bool m_emitting = false;
    bool m_paused = false;
    /// Seconds since the start delay ended. The particles are those born between the other two that are young enough.
    double m_age = 0;
    double m_born_from = 0;
    double m_born_until = 0;
};

}  // namespace kavo::engine
