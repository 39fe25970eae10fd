/*
 * Draws from one shared generator, so a draw by any function here moves the sequence on for the
 * others.
 */
#include "platform/engine/random.h"

#include <random>

namespace kavo::engine::Random {
namespace {

/// The standard fixes this generator's output but not that of its distributions, so the ranges are made here.
std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    // Draws again when the point falls in a corner of the square or cube, so the number of draws
    // varies.
    do {
        for (int axis = 0; axis < Vector::length(); ++axis)
            point[axis] = Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

void Seed(int32_t seed) {
    Generator().seed(static_cast<uint32_t>(seed));
}

int32_t Range(int32_t min, int32_t max) {
    const auto span = static_cast<uint64_t>(std::abs(int64_t{max} - min));
    // Scales 32 random bits to 0..span-1: for bounds 2 and 8, a draw of 2^31 gives step 3, hence
    // 5.
    const auto step = static_cast<int64_t>(Generator()() * span >> 32);
    return static_cast<int32_t>(min <= max ? min + step : min - step);
}

float Range(float min, float max) {
    constexpr float kLargest = (1 << 24) - 1;
    // A float holds 24 bits exactly, and this divisor lets the quotient reach 1.
    return std::lerp(min, max, static_cast<float>(Generator()() >> 8) / kLargest);
}

Vector2 InsideUnitCircle() {
    return InsideUnitBall<Vector2>();
}

Vector3 InsideUnitSphere() {
    return InsideUnitBall<Vector3>();
}

}  // namespace kavo::engine::Random
