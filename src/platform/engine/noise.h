#pragma once

/// Smooth pseudo-random fields.
namespace kavo::engine {

/// In 0..1, and the same for the same point.
float PerlinNoise(float x, float y);

}  // namespace kavo::engine
