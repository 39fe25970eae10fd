#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "base/logic/fixed_math.h"

/// A position or direction on the fight's ground plane: logic x is the world's X, logic y the world's Z, and the
/// height never enters the logic. Components are `Fixed`.
namespace kavo::KavoGame {

struct Vector2d {
    Fixed x;
    Fixed y;

    constexpr Vector2d() = default;
    constexpr Vector2d(Fixed x_, Fixed y_) : x(x_), y(y_) {}

    static constexpr Vector2d FromRaw(int64_t x, int64_t y) { return {Fixed::FromRaw(x), Fixed::FromRaw(y)}; }
    /// Whole numbers, each shifted as a 32-bit int: exact for -32768..32767 only, as the wire and tables expect.
    static constexpr Vector2d FromInts(int32_t x, int32_t y) { return FromRaw(Shift32(x), Shift32(y)); }
    static constexpr Vector2d FromFloats(float x, float y) { return {FixedMath::Create(x), FixedMath::Create(y)}; }
    static constexpr Vector2d FromDoubles(double x, double y) { return {FixedMath::Create(x), FixedMath::Create(y)}; }
    static constexpr Vector2d FromVector2(glm::vec2 v) { return FromFloats(v.x, v.y); }
    /// The height is dropped.
    static constexpr Vector2d FromVector3(glm::vec3 p) { return FromFloats(p.x, p.z); }
    /// start + (to − start) × t.
    static constexpr Vector2d Between(Vector2d start, Vector2d to, float t) {
        const Fixed ft = FixedMath::Create(t);
        return {start.x + FixedMath::Mul(to.x - start.x, ft), start.y + FixedMath::Mul(to.y - start.y, ft)};
    }

    static const Vector2d zero, one, negative, up, down, right, left, defaultRotation, radian0, radian1, radian2,
        radian3;

    /// Whole degrees through the fight's tables.
    static Vector2d CreateRotation(int32_t degrees);
    /// (sin, cos) of the degrees, truncated to an int.
    static Vector2d CreateDir(float degrees);

    constexpr Fixed Magnitude() const {
        const int64_t squares = FastMagnitudeRaw();
        return squares == 0 ? Fixed{} : FixedMath::Sqrt(Fixed::FromRaw(squares >> 16));
    }
    /// (x² + y²) >> 16.
    constexpr Fixed SqrMagnitude() const { return Fixed::FromRaw(FastMagnitudeRaw() >> 16); }
    /// x² + y², unshifted.
    constexpr Fixed FastMagnitude() const { return Fixed::FromRaw(FastMagnitudeRaw()); }

    /// In place; a zero vector and one of length exactly 1 stay as they are.
    constexpr void Normalize() {
        Fixed magnitude;
        Normalize(magnitude);
    }
    /// Also gives the magnitude it divided by.
    constexpr void Normalize(Fixed& magnitude) {
        magnitude = Magnitude();
        if (magnitude.Raw() == 0 || magnitude == FixedMath::One)
            return;
        x = FixedMath::Div(x, magnitude);
        y = FixedMath::Div(y, magnitude);
    }

    /// (0, 1) by cos 0 and sin 1 gives (1, 0).
    constexpr void Rotate(Fixed cos, Fixed sin) { *this = Rotated(cos, sin); }
    constexpr Vector2d Rotated(Fixed cos, Fixed sin) const {
        return FromRaw(Sum2(x, cos, y, sin) >> 16, WrappingSubtract(Product(y, cos), Product(x, sin)) >> 16);
    }
    constexpr Vector2d Rotated(Vector2d r) const { return Rotated(r.x, r.y); }
    constexpr void RotateInverse(Fixed cos, Fixed sin) { Rotate(cos, -sin); }

    constexpr Fixed Dot(Vector2d o) const { return Fixed::FromRaw(Sum2(x, o.x, y, o.y) >> 16); }
    constexpr Fixed Cross(Vector2d o) const {
        return Fixed::FromRaw(WrappingSubtract(Product(x, o.y), Product(y, o.x)) >> 16);
    }
    static constexpr Fixed Dot(Fixed x1, Fixed y1, Fixed x2, Fixed y2) { return Vector2d(x1, y1).Dot({x2, y2}); }
    static constexpr Fixed Cross(Fixed x1, Fixed y1, Fixed x2, Fixed y2) { return Vector2d(x1, y1).Cross({x2, y2}); }

    /// The unsigned angle in degrees, from the fight's own arc cosine.
    float Angle(Vector2d o) const;

    constexpr Fixed Distance(Vector2d o) const { return (*this - o).Magnitude(); }

    constexpr void Add(Vector2d o) { *this = *this + o; }
    constexpr void Subtract(Vector2d o) { *this = *this - o; }

    /// The target at t ≥ 1, unchanged at t ≤ 0.
    constexpr Vector2d Lerped(Vector2d target, Fixed t) const {
        if (t.Raw() >= 65536)
            return target;
        if (t.Raw() <= 0)
            return *this;
        const int64_t rest = 65536 - t.Raw();
        return FromRaw(WrappingAdd(WrappingMultiply(x.Raw(), rest), WrappingMultiply(target.x.Raw(), t.Raw())) >> 16,
                       WrappingAdd(WrappingMultiply(y.Raw(), rest), WrappingMultiply(target.y.Raw(), t.Raw())) >> 16);
    }
    constexpr void Lerp(Vector2d target, Fixed t) { *this = Lerped(target, t); }
    constexpr void Lerp(Fixed target_x, Fixed target_y, Fixed t) { *this = Lerped({target_x, target_y}, t); }

    constexpr bool EqualsZero() const { return x.Raw() == 0 && y.Raw() == 0; }
    /// These three swap the components: (y, x).
    constexpr Vector2d DirToPos() const { return {y, x}; }
    constexpr Vector2d ToDirection() const { return {y, x}; }
    constexpr Vector2d ToRotation() const { return {y, x}; }

    /// Each component by `Create(f)`.
    constexpr Vector2d Mul(float f) const {
        const Fixed factor = FixedMath::Create(f);
        return {FixedMath::Mul(x, factor), FixedMath::Mul(y, factor)};
    }
    /// Each component times a plain count, without a shift.
    constexpr Vector2d MulInt(int64_t m) const { return {FixedMath::MulInt(x, m), FixedMath::MulInt(y, m)}; }
    /// Each component divided by a plain count; raises for 0.
    constexpr Vector2d DivInt(int64_t d) const { return FromRaw(kavo::Divide(x.Raw(), d), kavo::Divide(y.Raw(), d)); }

    glm::vec2 ToVector2() const {
        return {static_cast<float>(FixedMath::ToDouble(x)), static_cast<float>(FixedMath::ToDouble(y))};
    }
    glm::vec3 ToVector3(float h) const {
        return {static_cast<float>(FixedMath::ToDouble(x)), h, static_cast<float>(FixedMath::ToDouble(y))};
    }
    glm::vec3 ToVector3XY() const {
        return {static_cast<float>(FixedMath::ToDouble(x)), static_cast<float>(FixedMath::ToDouble(y)), 0.0f};
    }

    constexpr int64_t GetLongHashCode() const {
        return WrappingAdd(WrappingMultiply(x.Raw(), int64_t{31}), WrappingMultiply(y.Raw(), int64_t{7}));
    }
    constexpr int32_t GetHashCode() const { return static_cast<int32_t>(GetLongHashCode() % 2147483647); }
    constexpr int32_t GetStateHash() const { return GetHashCode(); }

    friend constexpr bool operator==(Vector2d, Vector2d) = default;
    friend constexpr Vector2d operator+(Vector2d a, Vector2d b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2d operator-(Vector2d a, Vector2d b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2d operator-(Vector2d a) { return {-a.x, -a.y}; }
    /// Each component by a fixed-point factor, shifted.
    friend constexpr Vector2d operator*(Vector2d v, Fixed m) {
        return {FixedMath::Mul(v.x, m), FixedMath::Mul(v.y, m)};
    }
    /// Each component by a fixed-point divisor; raises for 0.
    friend constexpr Vector2d operator/(Vector2d v, Fixed d) {
        return {FixedMath::Div(v.x, d), FixedMath::Div(v.y, d)};
    }
    friend constexpr Vector2d operator>>(Vector2d v, int32_t count) {
        return FromRaw(ShiftRight<int64_t>(v.x.Raw(), count), ShiftRight<int64_t>(v.y.Raw(), count));
    }

private:
    static constexpr int64_t Shift32(int32_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value) << 16); }
    static constexpr int64_t Product(Fixed a, Fixed b) { return WrappingMultiply(a.Raw(), b.Raw()); }
    static constexpr int64_t Sum2(Fixed a, Fixed b, Fixed c, Fixed d) {
        return WrappingAdd(Product(a, b), Product(c, d));
    }
    constexpr int64_t FastMagnitudeRaw() const { return Sum2(x, x, y, y); }
};

inline constexpr Vector2d Vector2d::zero{};
inline constexpr Vector2d Vector2d::one = FromRaw(65536, 65536);
inline constexpr Vector2d Vector2d::negative = FromRaw(-65536, -65536);
inline constexpr Vector2d Vector2d::up = FromRaw(0, 65536);
inline constexpr Vector2d Vector2d::down = FromRaw(0, -65536);
inline constexpr Vector2d Vector2d::right = FromRaw(65536, 0);
inline constexpr Vector2d Vector2d::left = FromRaw(-65536, 0);
inline constexpr Vector2d Vector2d::defaultRotation = FromRaw(65536, 0);
inline constexpr Vector2d Vector2d::radian0 = FromRaw(65536, 0);
inline constexpr Vector2d Vector2d::radian1 = FromRaw(0, 65536);
inline constexpr Vector2d Vector2d::radian2 = FromRaw(-65536, 0);
inline constexpr Vector2d Vector2d::radian3 = FromRaw(0, -65536);

}  // namespace kavo::KavoGame
