/*
 * Pins the sine, cosine, arc and square root functions to exact bits, so that a change in even the
 * last digit fails. The tables hold arguments and results, ByName turns a function's name into the
 * call, and the comparison is made on the bits of the result. A separate sweep sets the float
 * functions against the standard library in double precision and measures the gap with
 * UlpDistance. Another test feeds arguments that must give NaN.
 */
#include "base/logic_math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include <gtest/gtest.h>

namespace kavo::logic {
namespace {

// The type of the argument picks the overload, so a float tests the float functions and a double
// the double ones. A name that matches no branch falls through to Sqrt, so a function added to the
// tables needs a branch of its own above the last line.
template <class Real>
Real ByName(std::string_view name, Real x) {
    if (name == "Sin")
        return Sin(x);
    if (name == "Cos")
        return Cos(x);
    if (name == "Asin")
        return Asin(x);
    if (name == "Acos")
        return Acos(x);
    return Sqrt(x);
}

/// Signed distance in representable floats.
int64_t UlpDistance(float a, float b) {
    // Maps a float to an integer that grows with its value. Raw bits of negative floats grow away
    // from zero, so the sign bit is cleared and the rest negated: 0x80000001 becomes -1, and -0
    // (0x80000000) becomes 0, the same as +0.
    auto ordered = [](float value) {
        const auto bits = static_cast<int64_t>(std::bit_cast<int32_t>(value));
        return bits < 0 ? -(bits & 0x7FFFFFFF) : bits;
    };
    // The difference needs 64 bits: the largest finite float maps to 2139095039 and its negative
    // to -2139095039, which lie 4278190078 apart.
    return ordered(a) - ordered(b);
}

// Arguments are given as bits so that the tested value is exact; the decimals beside them are
// labels. The row for pi shows the difference: the nearest float lies about 8.7e-8 above pi, so
// its sine is about -8.7e-8 and not 0.
TEST(LogicMath, FloatFunctionsGiveTheseBits) {
    struct Case {
        std::string_view function;
        uint32_t argument;
        uint32_t result;
    };
    // The results are the floats nearest to the true values.
    const Case cases[] = {
        {"Sin", 0x3F000000u, 0x3EF57744u},   // 0.5
        {"Sin", 0x3F800000u, 0x3F576AA4u},   // 1
        {"Sin", 0xC0000000u, 0xBF68C7B7u},   // -2
        {"Sin", 0x3FC90FDBu, 0x3F800000u},   // pi / 2
        {"Sin", 0x40490FDBu, 0xB3BBBD2Eu},   // pi
        {"Sin", 0x41200000u, 0xBF0B44F8u},   // 10
        {"Sin", 0xC0F00000u, 0xBF7020C4u},   // -7.5
        {"Sin", 0x42C80000u, 0xBF01A12Eu},   // 100
        {"Sin", 0x4640E6B6u, 0xBF344B08u},   // 12345.678
        {"Sin", 0x4B189680u, 0x3ED7520Au},   // 1e7
        {"Sin", 0x1F0DABC6u, 0x1F0DABC6u},   // 3e-20
        {"Sin", 0x80000000u, 0x80000000u},   // -0
        {"Sin", 0x501502F9u, 0xBEF99A64u},   // 1e10
        {"Sin", 0xE0AD78ECu, 0xBF281569u},   // -1e20
        {"Sin", 0x7F61B1E6u, 0x3F5FF9C4u},   // 3e38
        {"Cos", 0x3F000000u, 0x3F60A940u},   // 0.5
        {"Cos", 0x3F800000u, 0x3F0A5140u},   // 1
        {"Cos", 0xC0000000u, 0xBED51133u},   // -2
        {"Cos", 0x3FC90FDBu, 0xB33BBD2Eu},   // pi / 2
        {"Cos", 0x40490FDBu, 0xBF800000u},   // pi
        {"Cos", 0x41200000u, 0xBF56CD64u},   // 10
        {"Cos", 0xC0F00000u, 0x3EB17A2Fu},   // -7.5
        {"Cos", 0x42C80000u, 0x3F5CC0EEu},   // 100
        {"Cos", 0x4640E6B6u, 0x3F35BE20u},   // 12345.678
        {"Cos", 0x4B189680u, 0xBF6842DFu},   // 1e7
        {"Cos", 0x1F0DABC6u, 0x3F800000u},   // 3e-20
        {"Cos", 0x501502F9u, 0x3F5F84C5u},   // 1e10
        {"Cos", 0xE0AD78ECu, 0x3F411723u},   // -1e20
        {"Cos", 0x7F61B1E6u, 0xBEF7F57Cu},   // 3e38
        {"Asin", 0xBF800000u, 0xBFC90FDBu},  // -1
        {"Asin", 0xBF000000u, 0xBF060A92u},  // -0.5
        {"Asin", 0x3E99999Au, 0x3E9C00ADu},  // 0.3
        {"Asin", 0x3F7FBE77u, 0x3FC35650u},  // 0.999
        {"Asin", 0x3F800000u, 0x3FC90FDBu},  // 1
        {"Asin", 0x0DA24260u, 0x0DA24260u},  // 1e-30
        {"Acos", 0xBF800000u, 0x40490FDBu},  // -1
        {"Acos", 0xBF000000u, 0x40060A92u},  // -0.5
        {"Acos", 0x3E99999Au, 0x3FA20FAFu},  // 0.3
        {"Acos", 0x3F7FBE77u, 0x3D37315Au},  // 0.999
        {"Acos", 0x3F800000u, 0x00000000u},  // 1
        {"Acos", 0x0DA24260u, 0x3FC90FDBu},  // 1e-30
        {"Sqrt", 0x40000000u, 0x3FB504F3u},  // 2
        {"Sqrt", 0x3DCCCCCDu, 0x3EA1E89Bu},  // 0.1
        {"Sqrt", 0x4640E400u, 0x42DE3753u},  // 12345
        {"Sqrt", 0x80000000u, 0x80000000u},  // -0
    };
    for (const Case& c : cases) {
        const float result = ByName(c.function, std::bit_cast<float>(c.argument));
        // Comparing bits also tells -0 from +0, which a comparison of floats takes as equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(result), c.result)
            << c.function << "(" << std::bit_cast<float>(c.argument) << ") = " << result;
    }
}

// The signs of zeros choose the result here: (+0, -0) gives pi, (-0, -0) gives -pi and (-0, +0)
// gives -0. That is why the results are held as bits while the arguments can stay literals, which
// keep the sign of a zero.
TEST(LogicMath, Atan2GivesTheseBitsAndTreatsZerosAndInfinitiesAsTheLibraryDoes) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float y;
        float x;
        uint32_t result;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 0x3F490FDBu},       {1.0f, -1.0f, 0x4016CBE4u}, {-3.0f, -4.0f, 0xC01FE0BBu},
        {0.001f, -1000.0f, 0x40490FD6u}, {5.0f, 0.0f, 0x3FC90FDBu},  {-1e-8f, 2.0f, 0xB1ABCC77u},
        {0.0f, 0.0f, 0x00000000u},       {-0.0f, 0.0f, 0x80000000u}, {0.0f, -0.0f, 0x40490FDBu},
        {-0.0f, -0.0f, 0xC0490FDBu},     {kInf, kInf, 0x3F490FDBu},  {-kInf, -kInf, 0xC016CBE4u},
        {1.0f, -kInf, 0x40490FDBu},      {-1.0f, kInf, 0x80000000u}, {kInf, -5.0f, 0x3FC90FDBu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::bit_cast<uint32_t>(Atan2(c.y, c.x)), c.result) << "Atan2(" << c.y << ", " << c.x << ")";
}

// The rows for 0.5 check each other: acos(0.5) is pi/3, twice asin(0.5), so the two results differ
// by one in the exponent and share every lower digit.
TEST(LogicMath, DoubleFunctionsGiveTheseBits) {
    struct Case {
        std::string_view function;
        uint64_t argument;
        uint64_t result;
    };
    const Case cases[] = {
        {"Sin", 0x3FF0000000000000u, 0x3FEAED548F090CEEu},   // 1
        {"Cos", 0x3FF0000000000000u, 0x3FE14A280FB5068Cu},   // 1
        {"Sin", 0x4059000000000000u, 0xBFE03425B78C4DB8u},   // 100
        {"Asin", 0x3FE0000000000000u, 0x3FE0C152382D7366u},  // 0.5
        {"Acos", 0x3FE0000000000000u, 0x3FF0C152382D7366u},  // 0.5
    };
    // The cast to double makes ByName instantiate with double, which is what selects the double
    // overloads.
    for (const Case& c : cases)
        EXPECT_EQ(std::bit_cast<uint64_t>(ByName(c.function, std::bit_cast<double>(c.argument))), c.result)
            << c.function;
    // One double ulp above the nearest, which is allowed; what matters is that it never changes.
    EXPECT_EQ(std::bit_cast<uint64_t>(Atan2(1.0, 2.0)), 0x3FDDAC670561BB50u);
}

// NaN is unequal to itself, so these checks go through isnan and not through a comparison.
TEST(LogicMath, ArgumentsOutsideTheDomainGiveNaN) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    for (float x : {kInf, -kInf, kNaN}) {
        EXPECT_TRUE(std::isnan(Sin(x)));
        EXPECT_TRUE(std::isnan(Cos(x)));
    }
    // 1.0000001f reads as the first float above 1, so the arc functions must refuse an argument
    // that is a single step outside their domain.
    for (float x : {1.0000001f, -1.0000001f, kInf, kNaN}) {
        EXPECT_TRUE(std::isnan(Asin(x)));
        EXPECT_TRUE(std::isnan(Acos(x)));
    }
    EXPECT_TRUE(std::isnan(Sqrt(-1.0f)));
    EXPECT_TRUE(std::isnan(Sqrt(-1.0)));
    // A NaN in either place must come through, whatever the other argument is.
    EXPECT_TRUE(std::isnan(Atan2(kNaN, 1.0f)));
    EXPECT_TRUE(std::isnan(Atan2(1.0f, kNaN)));
}

// A sweep over every quadrant and magnitude the game uses catches a wrong reduction or a lost sign, which the
// pinned table might straddle.
TEST(LogicMath, SweepStaysWithinAnUlpOfTheTrueValue) {
    int64_t worst = 0;
    // About 108,000 points, some 17 to a full turn, so each quadrant is hit about four times per
    // turn. Rounding in the running sum shifts the points a little, which is harmless because both
    // sides get the same x.
    for (float x = -20000.0f; x < 20000.0f; x += 0.37f) {
        // The cast to double selects the double overload of the library; its result, rounded to
        // float, stands for the true value.
        worst = std::max(worst, std::abs(UlpDistance(Sin(x), static_cast<float>(std::sin(static_cast<double>(x))))));
        worst = std::max(worst, std::abs(UlpDistance(Cos(x), static_cast<float>(std::cos(static_cast<double>(x))))));
    }
    // The bound keeps x inside the domain of the arc functions. One step past 1 they would give
    // NaN.
    for (float x = -1.0f; x <= 1.0f; x += 0.0001f) {
        worst = std::max(worst, std::abs(UlpDistance(Asin(x), static_cast<float>(std::asin(static_cast<double>(x))))));
        worst = std::max(worst, std::abs(UlpDistance(Acos(x), static_cast<float>(std::acos(static_cast<double>(x))))));
        // As x runs from -1 to 1, the second argument falls from 1.3 to -0.7, so the point moves
        // through the fourth, first and second quadrants. The subtraction is done in float on both
        // sides, so both see the same rounded number.
        worst = std::max(worst, std::abs(UlpDistance(Atan2(x, 0.3f - x),
                                                     static_cast<float>(std::atan2(double{x}, double{0.3f - x})))));
    }
    // One step is allowed, so a result may be the neighbour of the nearest float but no further
    // off.
    EXPECT_LE(worst, 1);
}

}  // namespace
}  // namespace kavo::logic
