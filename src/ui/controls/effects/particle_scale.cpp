/*
 * Rescales effects along with the model that carries them. One component works from scales noted
 * at creation, so repeated calls replace each other, while the controller multiplies whatever
 * scale its node has now.
 */
#include "ui/controls/effects/particle_scale.h"

#include "platform/engine/animation/particle_system.h"
#include "ui/facade/rivo/particles.h"

namespace kavo {

void ScaleParticles::Scale(Ref<Node> node, float scale) {
    if (const auto scaler = node->GetComponent<ScaleParticles>())
        scaler->ScaleParticle(scale);
}

void ScaleParticles::OnCreate() {
    const Ref<Node> root = GetNode()->Find("scale_root");
    if (!root)
        return;
    for (const Ref<Node> node : root->Subtree())
        if (node == root || node->GetComponent<engine::ParticleSystem>())
            m_first_scales.emplace_back(node, node->LocalScale());
}

void ScaleParticles::ScaleParticle(float scale) {
    // For a first scale of 2, calls with 3 and then 0.5 give 6 and then 1.
    for (const auto& [node, first_scale] : m_first_scales)
        if (node)
            node->SetLocalScale(first_scale * scale);
}

void ScaleController::SetScale() {
    GetNode()->SetLocalScale(GetNode()->LocalScale() * Scale);
    if (!std::exchange(hasSet, true))
        RIVO::ScaleParticles(Scale, GetNode());
}

}  // namespace kavo
