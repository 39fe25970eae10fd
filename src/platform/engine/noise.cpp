/*
 * Maps glm's Perlin noise to 0..1, so that 0 becomes 0.5, and clamps any overshoot.
 */
#include "platform/engine/noise.h"

#include <glm/gtc/noise.hpp>

#include "platform/engine/maths.h"

namespace kavo::engine {

float PerlinNoise(float x, float y) {
    return Clamp01(glm::perlin(Vector2(x, y)) / 2 + 0.5f);
}

}  // namespace kavo::engine
