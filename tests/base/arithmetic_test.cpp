/*
 * Pins down the edge cases of the integer helpers: conversion from floating point, overflow,
 * shifts by out-of-range counts and integer square roots.
 */
#include "base/arithmetic.h"

#include <gtest/gtest.h>

namespace kavo {
namespace {

TEST(Arithmetic, ConversionsSaturateAndRoundHalvesToEven) {
    EXPECT_EQ(Truncate(-1.9), -1);
    EXPECT_EQ(Truncate(NAN), 0);
    EXPECT_EQ(Truncate(-1e300), INT32_MIN);
    // The argument is 2^63, one more than INT64_MAX, so it saturates.
    EXPECT_EQ(Truncate<int64_t>(9223372036854775808.0), INT64_MAX);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
}

TEST(Arithmetic, OverflowWrapsOrRaises) {
    EXPECT_EQ(WrappingAdd(INT32_MAX, 1), INT32_MIN);
    // The quotient, 2147483648, does not fit in 32 bits and makes Divide throw, but the remainder
    // is a plain 0.
    EXPECT_EQ(Remainder(INT32_MIN, -1), 0);
    EXPECT_THROW(Divide(INT32_MIN, -1), RangeError);
    EXPECT_THROW(Divide(1, 0), RangeError);
    EXPECT_THROW(CheckedCast<uint8_t>(-1), RangeError);
}

TEST(Arithmetic, ShiftCountsAreMaskedToTheWidth) {
    // 33 & 31 is 1, so this shifts by one place.
    EXPECT_EQ(ShiftLeft(1, 33), 2);
    EXPECT_EQ(ShiftLeft(int64_t{1}, 65), 2);
    EXPECT_EQ(ShiftLeft(int64_t{1}, 33), int64_t{1} << 33);
    // A count of -1 masks to 31, which leaves only the sign bit.
    EXPECT_EQ(ShiftLeft(-1, -1), INT32_MIN);
    EXPECT_EQ(ShiftLeft(0x40000000, 1), INT32_MIN);
    // The shift rounds down: -2.5 becomes -3, not -2.
    EXPECT_EQ(ShiftRight(-5, 1), -3);
    EXPECT_EQ(ShiftRight(INT64_MIN, 127), -1);
    EXPECT_EQ(ShiftRight(uint32_t{0x80000000}, 31), 1u);
    EXPECT_EQ(ShiftRight(256, 40), 1);
}

TEST(Arithmetic, IntegerRootsAreFloorsAtRunTimeAsInConstants) {
    constexpr int64_t kLargest = IntegerSqrt(INT64_MAX);
    static_assert(kLargest == 3037000499);
    static_assert(IntegerSqrt(99) == 9 && IntegerSqrt(100) == 10 && IntegerSqrt(-5) == 0);
    const int64_t largest = INT64_MAX;
    EXPECT_EQ(IntegerSqrt(largest), kLargest);
    // Near the largest square a double cannot hold every integer, so a root taken only in doubles
    // could give root for square - 1.
    for (const int64_t root : {int64_t{1}, int64_t{94906265}, int64_t{3037000499}}) {
        const int64_t square = root * root;
        EXPECT_EQ(IntegerSqrt(square), root);
        EXPECT_EQ(IntegerSqrt(square - 1), root - 1);
        EXPECT_EQ(IntegerSqrt(square + 1), root);
    }
}

}  // namespace
}  // namespace kavo
