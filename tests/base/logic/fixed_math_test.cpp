/*
 * Pins the exact raw results of the fixed-point helpers, where 65536 raw units make 1, and then of
 * the vectors, degree tables, text helpers and curve that go with them. Most checks compare whole
 * raw values without a tolerance, so a change in rounding direction fails even when it is a single
 * unit. The root is also held against a slow reference over many inputs. The vector checks rest on
 * that root and on the table values, so a failure there is best traced from the scalar tests
 * first.
 */
#include "base/logic/fixed_math.h"

#include <vector>

#include <gtest/gtest.h>

#include "base/logic/custom_math.h"
#include "base/logic/vector2d.h"

namespace kavo::KavoGame {
namespace {

using namespace FixedMath;

constexpr Fixed Raw(int64_t raw) {
    return Fixed::FromRaw(raw);
}

// Conversions drop the fraction: 0.032 * 65536 is 2097.152 and gives 2097, and 999/1000 is (999 <<
// 16) / 1000 = 65470.46, giving 65470. A zero denominator in the two-argument form gives 0 here,
// while Div raises for one.
TEST(FixedMath, CreatesByTruncationAndShift) {
    EXPECT_EQ(Create(0.032f), Raw(2097));
    EXPECT_EQ(Create(-1.5f), Raw(-98304));
    EXPECT_EQ(Create(int64_t{999}, 1000), Raw(65470));
    EXPECT_EQ(Create(int64_t{5}, 0), Raw(0));
    EXPECT_EQ(Create(3), Raw(196608));
    EXPECT_EQ(Create(-1), Raw(-65536));
}

TEST(FixedMath, ProductsFloorQuotientsTruncateAndBothRaiseWhereThereIsNoResult) {
    EXPECT_EQ(Mul(Raw(-1), Raw(1)), Raw(-1)) << "the shift floors";
    EXPECT_EQ(Mul(Create(3), Create(-0.5f)), Create(-1.5f));
    EXPECT_EQ(MulInt(Raw(2097), 2), Raw(4194)) << "a plain count is not shifted";
    EXPECT_EQ(Div(Create(-3), Create(2)), Create(-1.5f));
    // The exact quotient is half a raw unit below zero. Truncation gives 0 where flooring, as Mul
    // does, would give -1, so the two can't share a rounding step.
    EXPECT_EQ(Div(Raw(-1), Create(2)), Raw(0)) << "division truncates toward zero";
    EXPECT_THROW(Div(One, Raw(0)), RangeError);
    EXPECT_THROW(Remainder(One, Raw(0)), RangeError);
    // A product that reaches 2^63 wraps, keeping the low 64 bits before the shift.
    EXPECT_EQ(Mul(Raw(INT64_C(1) << 62), Raw(4)), Raw(0));
    EXPECT_EQ(Raw(INT64_MAX) + Raw(1), Raw(INT64_MIN));
    // The lowest value has no positive counterpart in 64 bits, so negation and Abs both hand it
    // back unchanged. A caller can't assume that Abs gives a result of 0 or more.
    EXPECT_EQ(-Raw(INT64_MIN), Raw(INT64_MIN));
    EXPECT_EQ(Abs(Raw(INT64_MIN)), Raw(INT64_MIN));
}

TEST(FixedMath, RootsResolveA256th) {
    // The integer root of the raw value is taken first and then shifted left by 8, since the root
    // of 65536 is 256. For 2 the raw value is 131072, its integer root is 362, and 362 * 256 =
    // 92672.
    EXPECT_EQ(Sqrt(Create(2)), Raw(92672));
    EXPECT_EQ(Sqrt(One), One);
    EXPECT_EQ(Sqrt(Raw(0)), Raw(0));
    EXPECT_EQ(Sqrt(Raw(1)), Raw(256));
    // The shift by 8 leaves the low byte empty for the largest input as well, so a root can't be
    // finer than 256 raw units.
    EXPECT_EQ(Sqrt(MaxFixedNumber).Raw() & 0xFF, 0);
}

// The root as first written: Newton's steps down from (raw >> 1) + 1. Recorded fights depend on its every result.
Fixed NewtonSqrt(Fixed a) {
    const int64_t raw = a.Raw();
    if (raw == 0)
        return {};
    // For raw -1 and -2 this start is 0, so the first division has a zero divisor. For -3 it is
    // -1: the next step gives (-1 + 3) >> 1 = 1, the loop doesn't run, and the result is -1 << 8 =
    // -256. Negative inputs thus have fixed results that Sqrt must match.
    int64_t n = (raw >> 1) + 1;
    int64_t n1 = (n + Divide(raw, n)) >> 1;
    // For a positive input the guesses fall until they reach the floor of the root. The first step
    // that doesn't fall ends the loop, and n rather than n1 holds the answer.
    while (n1 < n) {
        n = n1;
        n1 = (n + Divide(raw, n)) >> 1;
    }
    return Fixed::FromRaw(ShiftLeft<int64_t>(n, 8));
}

TEST(FixedMath, RootsGiveWhatNewtonsStepsGaveForEveryValue) {
    std::vector<int64_t> values = {1,
                                   2,
                                   3,
                                   4,
                                   5,
                                   8,
                                   9,
                                   65535,
                                   65536,
                                   65537,
                                   INT64_MAX,
                                   INT64_MAX - 1,
                                   (int64_t{1} << 62),
                                   (int64_t{1} << 53) + 1,
                                   -3,
                                   -4,
                                   -100,
                                   INT64_MIN};
    // Squares and their neighbours, where a rounded guess is off by one.
    for (const int64_t root : {int64_t{3}, int64_t{46341}, int64_t{94906265}, int64_t{3037000499}}) {
        // The roots sit at the edges of number ranges: 46341 is the first whose square passes the
        // 32-bit maximum, 94906265 the last whose square stays below 2^53, up to which a double
        // holds each integer, and 3037000499 the last whose square fits in 64 signed bits.
        values.push_back(root * root - 1);
        values.push_back(root * root);
        values.push_back(root * root + 1);
    }
    uint64_t state = 1;
    for (int i = 0; i < 100000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // The first shift clears the sign bit and the second, by 0 to 61 places, spreads the
        // samples over small and large magnitudes. The generator starts from a constant, so a
        // failing value comes up again on the next run.
        values.push_back(static_cast<int64_t>((state >> 1) >> (state % 62)));
    }
    for (const int64_t raw : values)
        ASSERT_EQ(Sqrt(Raw(raw)), NewtonSqrt(Raw(raw))) << raw;
    // The values -1 and -2 are left out because they raise; they are checked on their own below.
    for (int64_t raw = -1000; raw < 0; ++raw)
        if (raw < -2)
            ASSERT_EQ(Sqrt(Raw(raw)), NewtonSqrt(Raw(raw))) << raw;
    EXPECT_EQ(Sqrt(Raw(INT64_MIN + 1)), NewtonSqrt(Raw(INT64_MIN + 1)));
    EXPECT_THROW(Sqrt(Raw(-1)), RangeError);
    EXPECT_THROW(Sqrt(Raw(-2)), RangeError);
    // The root must stay usable in constant expressions; this line stops the build if it no longer
    // is.
    static_assert(Sqrt(Create(2)) == Raw(92672));
}

TEST(FixedMath, RoundsClampsAndMovesByItsOwnRules) {
    EXPECT_EQ(ToInt(Create(-1.5f)), -2);
    EXPECT_EQ(Floor(Create(-1.5f)), Raw(-131072));
    // An exact half goes down: 0.5 gives 0 and 1.5 gives 1. Rounding halves to even would give 2
    // for the second.
    EXPECT_EQ(Round(Half), Raw(0));
    EXPECT_EQ(Round(Create(1.5f)), One);
    EXPECT_EQ(Ceil(Raw(1)), One);
    EXPECT_EQ(RoundToInt(Create(2.75f)), 3);
    EXPECT_EQ(Clamp(Create(5), -One, One), One);
    EXPECT_EQ(ClampOne(Create(-5)), -One);
    EXPECT_EQ(Lerp(Create(2), Create(4), Half), Create(3));
    EXPECT_EQ(Lerp(Create(2), Create(4), Raw(65536)), Create(4));
    // The fraction is clamped to 0..1. Unclamped, raw -1 would land slightly below the start.
    EXPECT_EQ(Lerp(Create(2), Create(4), Raw(-1)), Create(2));
    EXPECT_EQ(MoveTowards(Create(1), Create(2), Create(5)), Create(2));
    EXPECT_EQ(MoveTowards(Create(2), Create(1), Half), Create(1.5f));
    EXPECT_EQ(Normalized(Create(-1), Create(360)), Create(359));
    EXPECT_EQ(Normalized(Create(725), Create(360)), Create(5));
    EXPECT_THROW(Normalized(Create(-1), Raw(0)), RangeError);
    EXPECT_EQ(Max(Raw(1), Raw(4), Raw(3), Raw(2)), Raw(4));
    EXPECT_EQ(Sign(Raw(-7)), -1);
    // The value 1.125 is exact in binary, so this shows how a tie at the third decimal is settled:
    // upwards, to 1.13.
    EXPECT_EQ(ToFormattedDouble(Create(1.125)), 1.13);
    EXPECT_EQ(GetString(Create(0.5)), "0.5");
    EXPECT_EQ(GetString(Raw(1)), "0");
}

TEST(Vector2d, MeasuresAndNormalisesOnTheFixedRoot) {
    EXPECT_EQ(Vector2d::FromInts(3, 4).Magnitude(), Create(5));
    EXPECT_EQ(Vector2d::FromInts(0, 0).Distance(Vector2d::FromInts(3, 4)), Create(5));
    Vector2d unit = Vector2d::right;
    unit.Normalize();
    EXPECT_EQ(unit, Vector2d::right);
    Vector2d zero;
    // A zero vector has no direction and stays zero instead of raising for the division by its
    // length.
    zero.Normalize();
    EXPECT_EQ(zero, Vector2d::zero);
    Vector2d v = Vector2d::FromInts(0, 10);
    Fixed magnitude;
    v.Normalize(magnitude);
    EXPECT_EQ(v, Vector2d::up);
    EXPECT_EQ(magnitude, Create(10));
    // The shifted value 40000 * 65536 = 2621440000 is above the 32-bit maximum, so this form can't
    // carry a coordinate of that size.
    EXPECT_NE(Vector2d::FromInts(40000, 0).x, Create(40000)) << "the whole-number form shifts in 32 bits";
}

TEST(Vector2d, TurnsByTheDegreeTables) {
    // The arguments are the cosine and then the sine. A positive turn takes up to right, which is
    // clockwise with y pointing up.
    EXPECT_EQ(Vector2d::up.Rotated(Raw(0), One), Vector2d::right);
    EXPECT_EQ(Vector2d::up.Rotated(Vector2d::CreateRotation(90)), Vector2d::right);
    EXPECT_EQ(Vector2d::up.Rotated(Vector2d::CreateRotation(-90)), Vector2d::left);
    EXPECT_EQ(Vector2d::right.Angle(Vector2d::left), 180.0f);
    EXPECT_EQ(Vector2d::right.Angle(Vector2d::up), 90.0f);
    EXPECT_EQ(Vector2d::FromInts(2, 3).Dot(Vector2d::FromInts(4, 5)), Create(23));
    EXPECT_EQ(Vector2d::right.Cross(Vector2d::up), One);
    // Swapping x and y turns a direction into a cosine and sine pair measured from up: up itself,
    // (0, 1), becomes (1, 0), the turn by 0 degrees.
    EXPECT_EQ(Vector2d::FromInts(1, 2).ToRotation(), Vector2d::FromInts(2, 1));
    EXPECT_EQ(Vector2d::FromInts(4, 6) * Half, Vector2d::FromInts(2, 3));
    EXPECT_EQ(Vector2d::FromRaw(3, 5).MulInt(2), Vector2d::FromRaw(6, 10));
    EXPECT_EQ(Vector2d::FromInts(0, 0).Lerped(Vector2d::FromInts(4, 8), Half), Vector2d::FromInts(2, 4));
    // The plane is made of x and z. The height, here 9, is dropped, and the way back takes it as
    // an argument.
    EXPECT_EQ(Vector2d::FromVector3({1.5f, 9, -2}), Vector2d::FromFloats(1.5f, -2));
    EXPECT_EQ(Vector2d::FromFloats(1.5f, -2).ToVector3(7), glm::vec3(1.5f, 7, -2));
}

// Each table entry is cut to three decimals before it is scaled. The sine of 1 degree is 0.01745,
// cut to 0.017, and 0.017 * 65536 = 1114.1 gives 1114. Negative entries mirror the positive ones,
// so they are cut toward zero as well.
TEST(CustomMath, DegreeTablesHoldTheirTruncatedThousandths) {
    struct Case {
        int32_t degrees;
        int64_t cos, sin;
    };
    const Case cases[] = {
        {0, 65536, 0},      {1, 65470, 1114},  {30, 56754, 32768},    {45, 46333, 46333},
        {60, 32768, 56754}, {89, 1114, 65470}, {90, 0, 65536},        {120, -32768, 56754},
        {180, -65536, 0},   {-180, -65536, 0}, {210, -56754, -32768}, {270, 0, -65536},
        {360, 65536, 0},    {-360, 65536, 0},  {-60, 32768, -56754},  {-90, 0, -65536},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomMath::GetCos(c.degrees).Raw(), c.cos) << c.degrees;
        EXPECT_EQ(CustomMath::GetSin(c.degrees).Raw(), c.sin) << c.degrees;
    }
    for (int32_t d = 0; d <= 90; ++d)
        EXPECT_EQ(CustomMath::GetSin(d), CustomMath::GetCos(90 - d)) << d;
    EXPECT_EQ(CustomMath::ClampAngle(540), 180);
    EXPECT_EQ(CustomMath::ClampAngle(-190), 170);
    EXPECT_EQ(CustomMath::ClampAngle(190), -170);
}

TEST(CustomMath, ReadsAndWritesVectorCells) {
    EXPECT_EQ(CustomMath::GetVector3("1.5_0_-2"), glm::vec3(1.5f, 0, -2));
    // A text with two cells instead of three gives the zero vector and doesn't raise.
    EXPECT_EQ(CustomMath::GetVector3("1_2"), glm::vec3(0));
    EXPECT_EQ(CustomMath::Vectro3ToStr(glm::vec3(0)), "0");
    EXPECT_EQ(CustomMath::Vectro3ToStr({1.5f, 0, -2}), "1.5_0_-2");
    EXPECT_EQ(CustomMath::GetSize(300000), "293.0KB");
    // The unit changes at half a megabyte: 524288 bytes print as MB, and one byte less still
    // prints as KB.
    EXPECT_EQ(CustomMath::GetSize(524288), "0.5MB");
    EXPECT_EQ(CustomMath::GetSize(524287), "512.0KB");
    EXPECT_EQ(CustomMath::GetSize(2097204428), "2000.1MB") << "2000.0499992 MB, which a float holds as 2000.0500488";
}

TEST(Bezier, RunsFromItsStartToItsEndAndFollowsMovedPoints) {
    Bezier curve({0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {4, 0, 0});
    EXPECT_EQ(curve.GetPointAtTime(0), glm::vec3(0));
    EXPECT_EQ(curve.GetPointAtTime(1), glm::vec3(4, 0, 0));
    // The curve has already been evaluated when this point moves, so anything it derived from the
    // old points must not be reused.
    curve.p3 = {0, 8, 0};
    EXPECT_EQ(curve.GetPointAtTime(1), glm::vec3(0, 8, 0));
}

}  // namespace
}  // namespace kavo::KavoGame
