#pragma once

#include <cstdint>

/// The troop battles are staged by this client alone and need not repeat on another one, so their timings and
/// jitters draw from the engine's random source rather than from the fight's frame-synchronous one.
namespace kavo::SlgRandom {

/// In [min, max).
int32_t Range(int32_t min, int32_t max);
/// In [min, max], both ends included.
float Range(float min, float max);

}  // namespace kavo::SlgRandom
