#include "platform/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace kavo::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr int32_t kFlashLegs = 3;

using Shape = float (*)(float);

template <int kPower>
float Power(float t) {
    if constexpr (kPower == 1)
        return t;
    else
        return t * Power<kPower - 1>(t);
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Expo(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t) {
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
}

float Back(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas of one steepness, each a quarter as high as the next.
float Bounce(float t) {
    constexpr float kLength = 2.75f;
    const float x = (1 - t) * kLength;
    const auto arc = [x](float apex, float height) { return height - (x - apex) * (x - apex); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// The "in" shape of each family, in the order of the codes.
constexpr std::array<Shape, 10> kFamilies{Sine, Power<2>, Power<3>, Power<4>, Power<5>,
                                          Expo, Circ,     Elastic,  Back,     Bounce};

/// `variant` is 0 for in, 1 for out and 2 for in-out.
float Shaped(Shape in, int32_t variant, float t) {
    if (variant == 0)
        return in(t);
    if (variant == 1)
        return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// There, back and there again, so that a flash too ends at the end value.
float FlashLeg(float t) {
    return 1 - std::abs(std::fmod(t * kFlashLegs, 2.0f) - 1);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    if (ease < Ease::Linear || ease > Ease::InOutFlash)
        ease = Ease::OutQuad;
    const auto after = [ease](Ease first) { return static_cast<int32_t>(ease) - static_cast<int32_t>(first); };

    if (ease == Ease::Linear)
        return t;
    if (ease == Ease::Flash)
        return FlashLeg(t);
    if (ease > Ease::Flash)
        return Shaped(Power<2>, after(Ease::InFlash), FlashLeg(t));
    return Shaped(kFamilies[static_cast<size_t>(after(Ease::InSine) / 3)], after(Ease::InSine) % 3, t);
}

}  // namespace kavo::tween
