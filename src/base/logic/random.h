#pragma once

#include <array>
#include <cstdint>

/// The fight's random sources. Both are seeded from the start parameters, so a fight started with the same seed draws
/// the same numbers on every client; neither reads anything but its own state.
namespace kavo::KavoGame {

class StateFold;

/// A 32-bit linear congruential source with 15-bit draws.
class FSPRandom {
public:
    static constexpr int32_t PrimeA = 214013;
    static constexpr int32_t PrimeB = 2531011;
    static constexpr int32_t Mask15Bit = 32767;
    static constexpr float Mask15Bit_1 = 3.0518509e-05f;

    /// Shared by the auto-play's waits and points, and never reseeded, so its sequence runs on across fights.
    static FSPRandom& Default();

    int32_t Seed() const { return m_Value; }
    void SetSeed(int32_t seed) { m_Value = seed; }

    /// The next draw, in [-1/32767, 1 - 1/32767]: the 15-bit value minus one, scaled.
    float Rnd();
    float Range(float min, float max) { return min + (max - min) * Rnd(); }
    /// Truncated toward zero, so a draw just below zero can give min - 1.
    int32_t Range(int32_t min, int32_t max);
    float Range(float max) { return Rnd() * max; }
    int32_t Range(int32_t max);

private:
    int32_t m_Value = 0;
};

/// The fight's general source: a subtractive generator in its published 55-entry layout, drawing in [min, max).
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    /// `min` itself when min equals max; raises `RangeError` when min is above max.
    int32_t Next(int32_t min, int32_t max);
    /// In [0, 1).
    double NextDouble() { return Sample(); }
    /// Its whole state, which decides every later draw.
    void FoldState(StateFold& fold) const;

private:
    int32_t InternalSample();
    double Sample() { return InternalSample() * (1.0 / 2147483647); }
    double SampleForLargeRange();

    std::array<int32_t, 56> m_seedArray{};
    int32_t m_next = 0;
    int32_t m_second = 21;
};

}  // namespace kavo::KavoGame
