#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "base/error.h"

/// Integer operations with a defined result for every input.
namespace kavo {

/// Towards zero; saturates at the ends of `Integer`; NaN gives 0.
template <std::integral Integer = int32_t>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value)
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(value);
}

inline double RoundHalfToEven(double value) {
    return std::nearbyint(value);
}
inline int32_t RoundToInt(double value) {
    return Truncate(RoundHalfToEven(value));
}
inline int32_t FloorToInt(double value) {
    return Truncate(std::floor(value));
}
inline int32_t CeilToInt(double value) {
    return Truncate(std::ceil(value));
}

/// A container's size as the `int32_t` that the game counts in.
template <class Container>
constexpr int32_t CountOf(const Container& container) {
    return static_cast<int32_t>(std::size(container));
}

template <std::integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    __builtin_add_overflow(a, b, &a);
    return a;
}
template <std::integral T>
constexpr T WrappingSubtract(T a, std::type_identity_t<T> b) {
    __builtin_sub_overflow(a, b, &a);
    return a;
}
template <std::integral T>
constexpr T WrappingMultiply(T a, std::type_identity_t<T> b) {
    __builtin_mul_overflow(a, b, &a);
    return a;
}

/// Shifts by the count's low bits (5 for 32-bit types, 6 for 64-bit ones), as the fight's wire and tables expect:
/// `ShiftLeft(1, 33)` is 2. Left shifts wrap; right shifts of signed values floor.
template <std::integral T>
constexpr T ShiftLeft(T value, int32_t count) {
    using Unsigned = std::make_unsigned_t<T>;
    constexpr int32_t kMask = std::numeric_limits<Unsigned>::digits - 1;
    return static_cast<T>(static_cast<Unsigned>(value) << (count & kMask));
}
template <std::integral T>
constexpr T ShiftRight(T value, int32_t count) {
    constexpr int32_t kMask = std::numeric_limits<std::make_unsigned_t<T>>::digits - 1;
    return static_cast<T>(value >> (count & kMask));
}

/// The checked operations raise `RangeError` where the result does not fit or does not exist.
template <std::integral To, std::integral From>
constexpr To CheckedCast(From value) {
    if (!std::in_range<To>(value))
        throw RangeError("the number is too large or too small");
    return static_cast<To>(value);
}
template <std::integral T>
constexpr T CheckedAdd(T a, std::type_identity_t<T> b) {
    if (__builtin_add_overflow(a, b, &a))
        throw RangeError("integer overflow");
    return a;
}
template <std::integral T>
constexpr T CheckedMultiply(T a, std::type_identity_t<T> b) {
    if (__builtin_mul_overflow(a, b, &a))
        throw RangeError("integer overflow");
    return a;
}
template <std::integral T>
constexpr T Divide(T a, std::type_identity_t<T> b) {
    if (b == 0)
        throw RangeError("division by zero");
    return std::cmp_equal(b, -1) ? CheckedMultiply(a, b) : a / b;
}
/// ⌊√v⌋ for v ≥ 0, exact for every value; a negative v gives 0. The floating-point root is only a first guess that
/// integer squares then correct, so the result is the same on every machine and at every optimisation.
constexpr int64_t IntegerSqrt(int64_t v) {
    if (v <= 0)
        return 0;
    const auto value = static_cast<uint64_t>(v);
    uint64_t root = 0;
    if (std::is_constant_evaluated()) {
        // Digit by digit, two bits at a time.
        uint64_t rest = value;
        uint64_t bit = uint64_t{1} << 62;
        while (bit > rest)
            bit >>= 2;
        while (bit != 0) {
            if (rest >= root + bit) {
                rest -= root + bit;
                root = (root >> 1) + bit;
            } else {
                root >>= 1;
            }
            bit >>= 2;
        }
        return static_cast<int64_t>(root);
    }
    // The guess is within one of the root, and below 2^32, so no square below overflows 64 bits.
    root = static_cast<uint64_t>(std::sqrt(static_cast<double>(value)));
    while (root * root > value)
        --root;
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return static_cast<int64_t>(root);
}

template <std::integral T>
constexpr T Remainder(T a, std::type_identity_t<T> b) {
    if (b == 0)
        throw RangeError("division by zero");
    return std::cmp_equal(b, -1) ? 0 : a % b;
}

}  // namespace kavo
