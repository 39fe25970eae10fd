#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>

#include "base/arithmetic.h"

/// The fight's numbers. Every position, distance, speed and factor of the logic is a fixed-point value with 16
/// fraction bits, so that every client computes the same frames. `Fixed` is a strong type over the raw integer that
/// tables, scripts and the wire see; it converts to nothing by itself. Sums and products wrap like native 64-bit
/// integers (a product keeps its low 64 bits before it shifts); `>>` floors and division truncates.
namespace kavo::KavoGame {

class Fixed {
public:
    constexpr Fixed() = default;
    static constexpr Fixed FromRaw(int64_t raw) { return Fixed(raw); }
    constexpr int64_t Raw() const { return m_raw; }

    friend constexpr bool operator==(Fixed, Fixed) = default;
    friend constexpr auto operator<=>(Fixed, Fixed) = default;

    friend constexpr Fixed operator+(Fixed a, Fixed b) { return Fixed(WrappingAdd(a.m_raw, b.m_raw)); }
    friend constexpr Fixed operator-(Fixed a, Fixed b) { return Fixed(WrappingSubtract(a.m_raw, b.m_raw)); }
    friend constexpr Fixed operator-(Fixed a) { return Fixed(WrappingSubtract(int64_t{0}, a.m_raw)); }
    constexpr Fixed& operator+=(Fixed b) { return *this = *this + b; }
    constexpr Fixed& operator-=(Fixed b) { return *this = *this - b; }

private:
    explicit constexpr Fixed(int64_t raw) : m_raw(raw) {}

    int64_t m_raw = 0;
};

namespace FixedMath {

inline constexpr int32_t SHIFT_AMOUNT = 16;
inline constexpr Fixed One = Fixed::FromRaw(65536);
inline constexpr Fixed Half = Fixed::FromRaw(32768);
inline constexpr float OneF = 65536.0f;
inline constexpr double OneD = 65536.0;
inline constexpr Fixed Pi = Fixed::FromRaw(205887);
inline constexpr Fixed TwoPi = Fixed::FromRaw(411774);
inline constexpr Fixed MaxFixedNumber = Fixed::FromRaw(140737488355327);
inline constexpr Fixed TenDegrees = Fixed::FromRaw(11377);
inline constexpr Fixed Epsilon = Fixed::FromRaw(64);

/// A whole number: 3 gives 3.0.
template <std::integral Integer>
constexpr Fixed Create(Integer value) {
    return Fixed::FromRaw(ShiftLeft<int64_t>(static_cast<int64_t>(value), SHIFT_AMOUNT));
}
/// Truncated toward zero: 0.032f gives raw 2097.
constexpr Fixed Create(double value) {
    return Fixed::FromRaw(Truncate<int64_t>(value * OneD));
}
constexpr Fixed Create(float value) {
    return Create(static_cast<double>(value));
}
/// numerator ÷ denominator, truncated; 0 for a zero denominator. 999 ÷ 1000 gives raw 65470.
constexpr Fixed Create(int64_t numerator, int64_t denominator) {
    if (denominator == 0)
        return {};
    return Fixed::FromRaw(Divide(ShiftLeft<int64_t>(numerator, SHIFT_AMOUNT), denominator));
}

constexpr Fixed Add(Fixed a, Fixed b) {
    return a + b;
}
constexpr Fixed Sub(Fixed a, Fixed b) {
    return a - b;
}
/// The low 64 bits of the raw product, shifted: rounds toward minus infinity.
constexpr Fixed Mul(Fixed a, Fixed b) {
    return Fixed::FromRaw(ShiftRight<int64_t>(WrappingMultiply(a.Raw(), b.Raw()), SHIFT_AMOUNT));
}
/// a × i without a shift: i is a plain count, not a fixed-point value.
constexpr Fixed MulInt(Fixed a, int64_t i) {
    return Fixed::FromRaw(WrappingMultiply(a.Raw(), i));
}
/// Raises `RangeError` for a zero divisor. The shift drops the top 16 bits of a.
constexpr Fixed Div(Fixed a, Fixed b) {
    return Fixed::FromRaw(Divide(ShiftLeft<int64_t>(a.Raw(), SHIFT_AMOUNT), b.Raw()));
}

/// The integer root of the raw value, shifted back: it resolves 1/256. Sqrt(2) is raw 92672.
constexpr Fixed Sqrt(Fixed a) {
    const int64_t raw = a.Raw();
    if (raw == 0)
        return {};
    // Newton's steps down from (raw >> 1) + 1 end on ⌊√raw⌋ for every positive value, which is found directly.
    if (raw > 0)
        return Fixed::FromRaw(ShiftLeft<int64_t>(IntegerSqrt(raw), 8));
    // For a negative value those steps stop at their start, (raw >> 1) + 1, which is 0 for -1 and -2: there they
    // divided by zero.
    const int64_t start = (raw >> 1) + 1;
    if (start == 0)
        throw RangeError("division by zero");
    return Fixed::FromRaw(ShiftLeft<int64_t>(start, 8));
}

constexpr Fixed Abs(Fixed a) {
    return a.Raw() >= 0 ? a : -a;
}
/// The floor, in 32 bits: -1.5 gives -2.
constexpr int32_t ToInt(Fixed a) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(a.Raw() >> SHIFT_AMOUNT)));
}
constexpr double ToDouble(Fixed a) {
    return static_cast<double>(a.Raw()) * (1.0 / 65536.0);
}
constexpr float ToFloat(Fixed a) {
    return static_cast<float>(ToDouble(a));
}
constexpr float ToPreciseFloat(Fixed a) {
    return ToFloat(a);
}
/// Rounded to 2 decimals, halves away from zero.
double ToFormattedDouble(Fixed a);
/// Rounded to 4 decimals, halves away from zero, as text.
std::string GetString(Fixed a);

/// The sign of a; raises for a zero divisor.
constexpr Fixed Remainder(Fixed a, Fixed b) {
    return Fixed::FromRaw(kavo::Remainder(a.Raw(), b.Raw()));
}
constexpr Fixed Mod(Fixed a, Fixed b) {
    return Remainder(a, b);
}
constexpr bool AbsMoreThan(Fixed a, Fixed b) {
    return Abs(a) > b;
}
constexpr bool AbsLessThan(Fixed a, Fixed b) {
    return Abs(a) < b;
}

inline constexpr int64_t kFractionMask = 0xFFFF;
constexpr Fixed Floor(Fixed a) {
    return Fixed::FromRaw(a.Raw() & ~kFractionMask);
}
constexpr Fixed Truncate(Fixed a) {
    return Floor(a);
}
/// Adds just under a half: 0.5 rounds to 0, 1.5 to 1.
constexpr Fixed Round(Fixed a) {
    return Floor(a + Fixed::FromRaw(32767));
}
constexpr Fixed Ceil(Fixed a) {
    return Floor(a + Fixed::FromRaw(65535));
}
constexpr int32_t RoundToInt(Fixed a) {
    return ToInt(a + Fixed::FromRaw(32767));
}
constexpr int32_t CeilToInt(Fixed a) {
    return ToInt(a + Fixed::FromRaw(65535));
}

constexpr Fixed Min(Fixed a, Fixed b) {
    return b < a ? b : a;
}
constexpr Fixed Max(Fixed a, Fixed b) {
    return a < b ? b : a;
}
constexpr Fixed Min(Fixed f1, Fixed f2, Fixed f3, Fixed f4) {
    return Min(Min(f1, f2), Min(f3, f4));
}
constexpr Fixed Max(Fixed f1, Fixed f2, Fixed f3, Fixed f4) {
    return Max(Max(f1, f2), Max(f3, f4));
}
constexpr Fixed Clamp(Fixed a, Fixed min, Fixed max) {
    if (a < min)
        return min;
    return max < a ? max : a;
}
constexpr Fixed ClampOne(Fixed a) {
    return Clamp(a, -One, One);
}
/// `to` beyond t = 65535, `from` at or below 0.
constexpr Fixed Lerp(Fixed from, Fixed to, Fixed t) {
    if (t.Raw() > 65535)
        return to;
    if (t.Raw() <= 0)
        return from;
    const int64_t mixed = WrappingAdd(WrappingMultiply(to.Raw(), t.Raw()),
                                      WrappingMultiply(from.Raw(), WrappingSubtract(int64_t{65536}, t.Raw())));
    return Fixed::FromRaw(mixed >> SHIFT_AMOUNT);
}
/// Never passes `to`.
constexpr Fixed MoveTowards(Fixed from, Fixed to, Fixed step) {
    if (from < to)
        return Min(from + step, to);
    if (to < from)
        return Max(from - step, to);
    return from;
}
/// Into [0, range), as adding range while negative and then taking the remainder would; raises for a range that
/// is not positive, which would never end.
constexpr Fixed Normalized(Fixed a, Fixed range) {
    if (range.Raw() <= 0)
        throw RangeError("a fixed-point range must be positive");
    const int64_t rest = a.Raw() % range.Raw();
    return Fixed::FromRaw(rest < 0 ? rest + range.Raw() : rest);
}
constexpr int32_t Sign(Fixed a) {
    return a.Raw() > 0 ? 1 : a.Raw() < 0 ? -1 : 0;
}

}  // namespace FixedMath
}  // namespace kavo::KavoGame
