/*
 * Hands the world rectangle of an enclosing mask to the particle material, at the start and again
 * whenever the surrounding scroll view reports a change.
 */
#include "app/effects/particle_mask.h"

#include "platform/engine/animation/particle_system.h"
#include "platform/engine/render/renderer.h"

namespace kavo {

void ParticleMask::AddParticleMask(Ref<Node> node) {
    for (const auto system : node->GetComponentsInChildren<engine::ParticleSystem>())
        system->GetNode()->AddComponent<ParticleMask>();
}

void ParticleMask::OnStart() {
    mt = GetComponent<engine::ParticleRenderer>()->GetMaterial();
    mask = GetNode()->GetComponentInParent<canvas::RectMask>();
    if (const auto scroll_view = GetNode()->GetComponentInParent<canvas::ScrollRect>())
        scroll_view->m_on_change += {this, &ParticleMask::UpdateClip};
    UpdateClip();
}

void ParticleMask::UpdateClip() {
    // Without a material or an enclosing mask there is nothing to pass on, and "_ClipRect" keeps
    // its value.
    if (!mt || !mask)
        return;
    const Rect clip = mask->WorldRect();
    mt->SetVector("_ClipRect", {clip.Min(), clip.Max()});
}

}  // namespace kavo
