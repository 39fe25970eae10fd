#pragma once

#include <limits>
#include <span>

#include "platform/engine/physics/collider.h"

/// Rays against the enabled colliders, triggers included. A ray's direction may have any length but zero.
namespace kavo::engine::Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// All but layer 2, which is for nodes that rays should pass through.
inline constexpr int32_t kDefaultLayers = ~(1 << 2);

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float max_distance = kUnlimited, int32_t layers = kDefaultLayers);
/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float max_distance = kUnlimited, int32_t layers = kDefaultLayers);
/// Writes the nearest hits that fit, nearest first, and gives their number. It allocates nothing.
int32_t RaycastInto(std::span<RaycastHit> hits, const Ray& ray, float max_distance = kUnlimited,
                    int32_t layers = kDefaultLayers);

}  // namespace kavo::engine::Physics
