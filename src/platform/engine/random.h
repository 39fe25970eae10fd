#pragma once

#include <cstdint>

#include "platform/engine/maths.h"

/// The engine's random numbers: the same on every platform for a given seed, and not for secrets. Main thread only.
namespace kavo::engine::Random {

void Seed(int32_t seed);

/// Never `max`, unless the bounds are equal. They may be given in either order.
int32_t Range(int32_t min, int32_t max);
/// Both bounds included.
float Range(float min, float max);
inline float Fraction() {
    return Range(0.0f, 1.0f);
}
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();

}  // namespace kavo::engine::Random
