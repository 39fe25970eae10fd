#include "base/logic_math.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace kavo::logic {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each constant below is the double nearest to its true value; the pairs carry the rest in the low half.
constexpr double kPiHi = 0x1.921fb54442d18p+1;
constexpr double kPiLo = 0x1.1a62633145c07p-53;
constexpr double kHalfPiHi = 0x1.921fb54442d18p+0;
constexpr double kHalfPiLo = 0x1.1a62633145c07p-54;
constexpr double kQuarterPiHi = 0x1.921fb54442d18p-1;
constexpr double kQuarterPiLo = 0x1.1a62633145c07p-55;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kTanEighthPi = 0x1.a827999fcef32p-2;

// Pi / 2 in four parts. The first three have 26 significant bits, so that their products with a quadrant count
// below 2^27 are exact and the reduction loses nothing before the last part.
constexpr double kHalfPi1 = 0x1.921fb50000000p+0;
constexpr double kHalfPi2 = 0x1.110b460000000p-26;
constexpr double kHalfPi3 = 0x1.1a62630000000p-54;
constexpr double kHalfPi4 = 0x1.8a2e03707344ap-81;
constexpr double kExactReductionLimit = 0x1p26;
// Adding and taking away 1.5 * 2^52 rounds a smaller number to the nearest integer, ties to even.
constexpr double kRoundingShift = 0x1.8p52;

// Taylor coefficients: (-1)^n / (2n + 1)! for the sine, (-1)^n / (2n)! for the cosine, (-1)^n / (2n + 1) for the
// arc tangent, from n = 1. Over |r| <= pi / 4 the sine's and cosine's omitted terms stay below 1e-19; over
// |t| <= tan(pi / 8) the arc tangent's below 1e-18.
constexpr double kSin[] = {
    -0x1.5555555555555p-3,  0x1.1111111111111p-7,  -0x1.a01a01a01a01ap-13, 0x1.71de3a556c734p-19,
    -0x1.ae64567f544e4p-26, 0x1.6124613a86d09p-33, -0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49,
};
constexpr double kCos[] = {
    -0x1.0000000000000p-1,  0x1.5555555555555p-5,  -0x1.6c16c16c16c17p-10, 0x1.a01a01a01a01ap-16,
    -0x1.27e4fb7789f5cp-22, 0x1.1eed8eff8d898p-29, -0x1.93974a8c07c9dp-37, 0x1.ae7f3e733b81fp-45,
    -0x1.6827863b97d97p-53, 0x1.e542ba4020225p-62,
};
constexpr double kAtan[] = {
    -0x1.5555555555555p-2, 0x1.999999999999ap-3,  -0x1.2492492492492p-3, 0x1.c71c71c71c71cp-4,  -0x1.745d1745d1746p-4,
    0x1.3b13b13b13b14p-4,  -0x1.1111111111111p-4, 0x1.e1e1e1e1e1e1ep-5,  -0x1.af286bca1af28p-5, 0x1.8618618618618p-5,
    -0x1.642c8590b2164p-5, 0x1.47ae147ae147bp-5,  -0x1.2f684bda12f68p-5, 0x1.1a7b9611a7b96p-5,  -0x1.0842108421084p-5,
    0x1.f07c1f07c1f08p-6,  -0x1.d41d41d41d41dp-6, 0x1.bacf914c1bad0p-6,  -0x1.a41a41a41a41ap-6, 0x1.8f9c18f9c18fap-6,
    -0x1.7d05f417d05f4p-6, 0x1.6c16c16c16c17p-6,
};

// The bits of 2 / pi after the point, 32 to a word, most significant first: enough for every double's reduction.
constexpr uint32_t kTwoOverPiBits[] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561,
    0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C, 0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484,
    0xE99C7026, 0xB45F7E41, 0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D, 0x7527BAC7, 0xEBE5F17B,
    0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08, 0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D,
};

template <size_t N>
double Horner(const double (&coefficients)[N], double z) {
    double sum = coefficients[N - 1];
    for (size_t i = N - 1; i-- > 0;)
        sum = coefficients[i] + z * sum;
    return sum;
}

double SinNear(double r) {
    // Below this sin(r) rounds to r, and the sum would lose the sign of -0.
    if (r < 0x1p-27 && r > -0x1p-27)
        return r;
    const double z = r * r;
    return r + r * (z * Horner(kSin, z));
}

double CosNear(double r) {
    const double z = r * r;
    return 1 + z * Horner(kCos, z);
}

double AtanNear(double t) {
    const double z = t * t;
    return t + t * (z * Horner(kAtan, z));
}

/// For 0 <= t <= 1.
double AtanUnit(double t) {
    if (t <= kTanEighthPi)
        return AtanNear(t);
    // atan(t) = pi / 4 + atan((t - 1) / (t + 1)), which brings t below tan(pi / 8) again.
    return kQuarterPiHi + (AtanNear((t - 1) / (t + 1)) + kQuarterPiLo);
}

/// 32 bits of 2 / pi from bit `first` on, counting from 1 after the point.
uint32_t TwoOverPiBits(int32_t first) {
    const int32_t word = (first - 1) / 32;
    const int32_t shift = (first - 1) % 32;
    const uint32_t high = kTwoOverPiBits[word];
    return shift == 0 ? high : high << shift | kTwoOverPiBits[word + 1] >> (32 - shift);
}

/// 32 bits of a number of 32-bit limbs, the least significant first, from bit `first` on.
uint32_t LimbBits(const uint32_t* limbs, int32_t first) {
    const int32_t limb = first / 32;
    const int32_t shift = first % 32;
    return shift == 0 ? limbs[limb] : limbs[limb] >> shift | limbs[limb + 1] << (32 - shift);
}

/// The reduction of a large x > 0 in whole numbers: x = m * 2^e, and only the bits of 2 / pi that make m * 2^e * 2 / pi
/// differ from a multiple of 4 matter, 192 of them from there on. Their product with m holds the quadrant in two bits
/// and the fraction of a quarter turn below.
double ReduceLarge(double x, int32_t& quadrant) {
    const auto bits = std::bit_cast<uint64_t>(x);
    const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;
    const int32_t e = static_cast<int32_t>(bits >> 52 & 0x7FF) - 1075;
    const int32_t first = std::max(1, e - 1);
    constexpr int32_t kWindow = 6;
    uint32_t window[kWindow];
    for (int32_t i = 0; i < kWindow; ++i)
        window[kWindow - 1 - i] = TwoOverPiBits(first + 32 * i);
    const uint32_t factor[2] = {static_cast<uint32_t>(m), static_cast<uint32_t>(m >> 32)};
    uint32_t product[kWindow + 3] = {};
    for (int32_t i = 0; i < 2; ++i) {
        uint64_t carry = 0;
        for (int32_t j = 0; j < kWindow; ++j) {
            const uint64_t sum = uint64_t{factor[i]} * window[j] + product[i + j] + carry;
            product[i + j] = static_cast<uint32_t>(sum);
            carry = sum >> 32;
        }
        product[i + kWindow] = static_cast<uint32_t>(carry);
    }
    // The product's bit `units` weighs 1.
    const int32_t units = first + 32 * kWindow - 1 - e;
    quadrant = static_cast<int32_t>(LimbBits(product, units) & 3);
    // The fraction's 128 bits, the most significant first. From a half up it is taken as the next quarter turn less
    // the rest, which is negated while still exact so that no digits go when it is near a whole turn.
    uint32_t chunks[4];
    for (int32_t i = 0; i < 4; ++i)
        chunks[i] = LimbBits(product, units - 32 * (i + 1));
    const bool upper_half = (chunks[0] >> 31) != 0;
    if (upper_half) {
        quadrant = (quadrant + 1) & 3;
        uint64_t carry = 1;
        for (int32_t i = 3; i >= 0; --i) {
            const uint64_t sum = uint64_t{static_cast<uint32_t>(~chunks[i])} + carry;
            chunks[i] = static_cast<uint32_t>(sum);
            carry = sum >> 32;
        }
    }
    constexpr double kChunkWeight[] = {0x1p-32, 0x1p-64, 0x1p-96, 0x1p-128};
    double fraction = 0;
    for (int32_t i = 3; i >= 0; --i)
        fraction += static_cast<double>(chunks[i]) * kChunkWeight[i];
    if (upper_half)
        fraction = -fraction;
    return fraction * kHalfPiHi + fraction * kHalfPiLo;
}

/// x less a whole number of quarter turns, within about pi / 4; `quadrant` is that number modulo 4.
double Reduce(double x, int32_t& quadrant) {
    if (x >= kExactReductionLimit || x <= -kExactReductionLimit) {
        const double r = ReduceLarge(std::fabs(x), quadrant);
        if (x > 0)
            return r;
        quadrant = (4 - quadrant) & 3;
        return -r;
    }
    const double turns = (x * kTwoOverPi + kRoundingShift) - kRoundingShift;
    double r = x - turns * kHalfPi1;
    r -= turns * kHalfPi2;
    r -= turns * kHalfPi3;
    r -= turns * kHalfPi4;
    // The count's last two bits; the remainder is exact and needs no conversion that could overflow.
    quadrant = static_cast<int32_t>(std::fmod(turns, 4.0)) & 3;
    return r;
}

double SinOrCos(double x, bool cosine) {
    if (!std::isfinite(x))
        return kNaN;
    int32_t quadrant = 0;
    const double r = (x < kQuarterPiHi && x > -kQuarterPiHi) ? x : Reduce(x, quadrant);
    quadrant = (quadrant + (cosine ? 1 : 0)) & 3;
    switch (quadrant) {
        case 0:
            return SinNear(r);
        case 1:
            return CosNear(r);
        case 2:
            return -SinNear(r);
        default:
            return -CosNear(r);
    }
}

}  // namespace

double Sin(double x) {
    return SinOrCos(x, false);
}

double Cos(double x) {
    return SinOrCos(x, true);
}

double Atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y))
        return kNaN;
    const double ay = std::fabs(y);
    const double ax = std::fabs(x);
    double angle = 0;
    if (std::isinf(ax) && std::isinf(ay))
        angle = AtanUnit(1);
    else if (ay <= ax)
        angle = ax == 0 ? 0 : AtanUnit(ay / ax);
    else
        angle = kHalfPiHi - (AtanUnit(ax / ay) - kHalfPiLo);
    if (std::signbit(x))
        angle = kPiHi - (angle - kPiLo);
    return std::copysign(angle, y);
}

double Asin(double x) {
    if (!(x >= -1 && x <= 1))
        return kNaN;
    // (1 - x)(1 + x) keeps the digits that 1 - x * x would lose near the ends.
    return Atan2(x, std::sqrt((1 - x) * (1 + x)));
}

double Acos(double x) {
    if (!(x >= -1 && x <= 1))
        return kNaN;
    return Atan2(std::sqrt((1 - x) * (1 + x)), x);
}

double Sqrt(double x) {
    return x < 0 ? kNaN : std::sqrt(x);
}

float Sin(float x) {
    return static_cast<float>(Sin(static_cast<double>(x)));
}

float Cos(float x) {
    return static_cast<float>(Cos(static_cast<double>(x)));
}

float Asin(float x) {
    return static_cast<float>(Asin(static_cast<double>(x)));
}

float Acos(float x) {
    return static_cast<float>(Acos(static_cast<double>(x)));
}

float Atan2(float y, float x) {
    return static_cast<float>(Atan2(static_cast<double>(y), static_cast<double>(x)));
}

float Sqrt(float x) {
    return static_cast<float>(Sqrt(static_cast<double>(x)));
}

}  // namespace kavo::logic
