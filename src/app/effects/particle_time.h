#pragma once

#include <vector>

#include "platform/engine/animation/particle_system.h"

/// Two ways of keeping an effect going while the game's time is slowed or stopped. Both gather the active systems at
/// and below their node once, when they are created.
namespace kavo {

/// Sets the speed and the clock of an effect's particle systems and animators.
class ParticleSystemUnscaledTime final : public engine::Component {
public:
    float Speed() const { return m_speed; }
    void SetSpeed(float speed);
    bool UseUnscaledTime() const { return m_use_unscaled_time; }
    void SetUseUnscaledTime(bool unscaled);

    void Refresh();
    /// Back to speed 1 in scaled time; what was set before is forgotten.
    void Reset();
    /// The message of whoever puts a further object under the effect.
    void OnAttachmentCreated(Ref<Node> created);

    void OnCreate() override { Gather(GetNode()); }
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Reset(); }

private:
    /// Adds the active systems and animators at and below the node.
    void Gather(const Ref<Node>& node);

    float m_speed = 1;
    bool m_use_unscaled_time = false;
    std::vector<Ref<engine::ParticleSystem>> particles;
    std::vector<Ref<engine::Animator>> animators;
};

/// Steps an effect's particle systems by hand, by the real time between frames.
class ParticleIgnoreTimeScale final : public engine::Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<Ref<engine::ParticleSystem>> particles;
    double lastTime = 0;
};

}  // namespace kavo
