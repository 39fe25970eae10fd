/*
 * Casts rays by trying each enabled collider on the wanted layers. The queries share ForEachHit
 * and differ in what they keep: RaycastAll collects and sorts, RaycastInto keeps the nearest that
 * fit, and Raycast is RaycastInto with room for one.
 */
#include "platform/engine/physics/physics.h"

#include "platform/engine/render/camera.h"

namespace kavo::engine::Physics {
namespace {

template <class Visit>
void ForEachHit(const Ray& ray, float max_distance, int32_t layers, Visit visit) {
    // Colliders expect length 1, which also makes hit distances comparable with max_distance.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    for (const Ref<Collider> collider : Collider::AllEnabled())
        if (MaskHasLayer(layers, collider->GetNode()->Layer()))
            if (const auto hit = collider->Raycast(unit); hit && hit->m_distance <= max_distance)
                visit(*hit);
}

/// Ties go to the older collider, so that the order does not depend on what was disabled when.
bool IsNearer(const RaycastHit& a, const RaycastHit& b) {
    return std::pair(a.m_distance, a.m_collider->InstanceId()) < std::pair(b.m_distance, b.m_collider->InstanceId());
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float max_distance, int32_t layers) {
    RaycastHit hit;
    return RaycastInto({&hit, 1}, ray, max_distance, layers) > 0 ? std::optional(hit) : std::nullopt;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float max_distance, int32_t layers) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, max_distance, layers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, IsNearer);
    return hits;
}

int32_t RaycastInto(std::span<RaycastHit> hits, const Ray& ray, float max_distance, int32_t layers) {
    size_t count = 0;
    ForEachHit(ray, max_distance, layers, [&](RaycastHit hit) {
        // The kept hits stay sorted: a nearer hit takes a place and the displaced one moves on
        // down. With room for two and distances 3 and 7 kept, a hit at 5 leaves 3 and 5, and 7 is
        // dropped.
        for (RaycastHit& kept : hits.first(count))
            if (IsNearer(hit, kept))
                std::swap(hit, kept);
        if (count < hits.size())
            hits[count++] = hit;
    });
    return static_cast<int32_t>(count);
}

}  // namespace kavo::engine::Physics
