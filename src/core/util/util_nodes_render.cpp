/*
 * Applies drawing, particle and animator settings to a node and all below it, inactive nodes
 * included. The functions share no state: each collects the components of one type and then
 * changes or measures them in a loop. Sorting takes two passes, a flat value first and the offsets
 * over it, while the particle code reads the UI root to find its scale.
 */
#include <algorithm>

#include "core/util/reset_sorting_order.h"
#include "core/util/util_nodes.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/particle_system.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/root.h"

namespace kavo::Util {
namespace {

using engine::Animator;
using engine::ParticleSystem;
using engine::Renderer;

constexpr int32_t kUnchanged = -1;
constexpr int32_t kOverlayRenderQueue = 4000;

// Needs an existing node. ReStartAnimtor and GetAnimtorLength, which accept a missing one, test
// for it before they call this.
template <class T>
std::vector<Ref<T>> AllIn(Ref<Node> root) {
    return root->GetComponentsInChildren<T>(Search::WithInactive);
}

void SetRenderQueue(Renderer& renderer, int32_t render_queue) {
    for (const Ref<engine::Material> material : renderer.GetMaterials())
        if (material)
            material->SetRenderQueue(render_queue);
}

// Scales all three values without asking which of them the curve is using.
void Divide(engine::MinMaxCurve& setting, float divisor) {
    setting.m_constant /= divisor;
    setting.m_constant_min /= divisor;
    setting.m_multiplier /= divisor;
}

/// 0 for a system that never ends or emits nothing.
float LengthOf(const ParticleSystem& particles) {
    if (!particles.m_emission_enabled || particles.m_loop)
        return 0;
    // The curves are read at time 0 only. With a delay of 1, a duration of 5 and a lifetime of 2,
    // a system that emits over time counts as 1 + 5 = 6, and one that does not as 1 + 2 = 3.
    const float lifetime = particles.m_start_lifetime.Evaluate(0);
    const bool emits_over_time = particles.m_emission_rate.Evaluate(0) > 0;
    return particles.m_start_delay.Evaluate(0) +
           (emits_over_time ? std::max(particles.m_duration, lifetime) : lifetime);
}

}  // namespace

Ref<engine::Camera> FindCameraForLayer(int32_t layer) {
    // The mask keeps the layer within 0 to 31, so 33 is tested as 1.
    for (const Ref<engine::Camera> camera : FindActive<engine::Camera>())
        if (camera->Sees(layer & 31))
            return camera;
    return {};
}

void AdjustSortingOrder(Ref<Node> root, int32_t sorting_order) {
    // The flat pass must come first, because the offset passes overwrite its values. With an order
    // of 10 and an offset of 5, the nodes under the offset end at 15. Offsets are added to the
    // given order, not to each other.
    RealAdjustSortingOrder(root, sorting_order);
    for (const Ref<ResetSortingOrder> offset : AllIn<ResetSortingOrder>(root))
        RealAdjustSortingOrder(offset->GetNode(), WrappingAdd(sorting_order, offset->m_sortorder));
}

void RealAdjustSortingOrder(Ref<Node> root, int32_t sorting_order) {
    for (const Ref<Renderer> renderer : AllIn<Renderer>(root))
        renderer->m_sorting_order = sorting_order;
    for (const Ref<widgets::Panel> panel : AllIn<widgets::Panel>(root))
        panel->SetSortingOrder(sorting_order);
}

void AdjustRenderQueue(Ref<Node> root, int32_t render_queue, int32_t sorting_order) {
    for (const Ref<Renderer> renderer : GetAllWidget<Renderer>(root)) {
        // Order and queue are tested separately, so a caller can change one and keep the other.
        if (sorting_order != kUnchanged)
            renderer->m_sorting_order = sorting_order;
        if (render_queue != kUnchanged)
            SetRenderQueue(*renderer, render_queue);
    }
}

void AdaptParticles(Ref<Node> root) {
    if (!UI_root())
        return;
    const Ref<widgets::Root> ui = UI_root()->GetComponent<widgets::Root>();
    // An active height of 1080 over a manual height of 720 gives 1.5, and a start size of 3
    // becomes 2. The stored size itself is divided, so every further call divides it again.
    const float ratio = static_cast<float>(ui->ActiveHeight()) / static_cast<float>(ui->m_manual_height);
    for (const Ref<ParticleSystem> particles : GetAllWidget<ParticleSystem>(root)) {
        if (const Ref<Renderer> renderer = particles->GetComponent<Renderer>())
            SetRenderQueue(*renderer, kOverlayRenderQueue);
        Divide(particles->m_start_size, ratio);
        particles->Play();
    }
}

void ReStartAnimtor(Ref<Node> parent) {
    if (!parent)
        return;
    for (const Ref<Animator> animator : AllIn<Animator>(parent))
        animator->Play(animator->CurrentState().m_name, 0.0f);
}

float GetAnimtorLength(Ref<Node> parent) {
    float length = 0;
    if (!parent)
        return length;
    for (const Ref<Animator> animator : AllIn<Animator>(parent))
        length = std::max(length, animator->CurrentState().m_length);
    // Animators and particles compete for one maximum: a state of 1.2 seconds beside a system of 3
    // gives 3.
    for (const Ref<ParticleSystem> particles : AllIn<ParticleSystem>(parent))
        length = std::max(length, LengthOf(*particles));
    return length;
}

}  // namespace kavo::Util
