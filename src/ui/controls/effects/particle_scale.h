#pragma once

#include <vector>

#include "platform/engine/component.h"

/// Scaling an effect with the model that carries it.
namespace kavo {

/// Scales the child "scale_root" and the nodes of the particle systems under it, from the scales that they had when
/// the component was created. Without that child it does nothing.
class ScaleParticles final : public engine::Component {
public:
    /// Nothing for a node without the component.
    static void Scale(Ref<Node> node, float scale);
    static void AddScaleParticleComp(Ref<Node> node) { node->GetOrAddComponent<ScaleParticles>(); }

    void ScaleParticle(float scale);

    void OnCreate() override;

private:
    std::vector<std::pair<Ref<Node>, Vector3>> m_first_scales;
};

class ScaleController final : public engine::Component {
public:
    /// Multiplies the node's scale at every call, and the particles' settings at the first.
    void SetScale();

    float Scale = 1;

private:
    bool hasSet = false;
};

}  // namespace kavo
