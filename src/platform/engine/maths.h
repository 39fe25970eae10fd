#pragma once

#include <algorithm>

#include "base/vector_types.h"

/// Vectors, rotations, colours and boxes. Space is left-handed with y up, and angles are in degrees.
namespace kavo {

/// (x, y) is the corner with the least coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    bool operator==(const Rect&) const = default;
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// Half-open: the greater edges are outside.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return other.x + other.width > x && other.x < x + width && other.y + other.height > y && other.y < y + height;
    }
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center{0};
    Vector3 size{0};

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, max - min}; }

    bool operator==(const Bounds&) const = default;
    Vector3 Extents() const { return size / 2.0f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    void Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
};

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0; the normal has unit length.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    /// Through `point`, facing along `normal`, which need not have unit length.
    Plane(Vector3 normal, Vector3 point);

    /// Where the ray meets the plane, in lengths of its direction. False, with `enter` 0, for a ray parallel to the
    /// plane; false, with a negative or zero `enter`, for a plane behind the ray's origin.
    bool Raycast(const Ray& ray, float& enter) const;
};

/// Unlike `std::clamp`, defined also when `low` exceeds `high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// For floats, vectors and colours.
template <class T>
T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

bool Approximately(float a, float b);
/// The same rotation or so close that the dot product of the two exceeds 1 - 1e-6.
bool Approximately(Quaternion a, Quaternion b);
/// The squared distance is below 1e-10.
bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);

/// Zero for a vector shorter than 1e-5.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector3 MoveTowards(Vector3 from, Vector3 to, float max_distance);
/// The unsigned angle between two directions; 0 when one is zero.
float Angle(Vector3 from, Vector3 to);
/// The part of `vector` along `on_normal`; zero when `on_normal` is zero.
Vector3 Project(Vector3 vector, Vector3 on_normal);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle is in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +z to `forward`; the identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
Quaternion Slerp(Quaternion from, Quaternion to, float t);
/// Straight between the two along the shorter way, `t` clamped to 0..1, then normalised: cheaper than `Slerp` and
/// not at a constant rate.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
/// The angle in degrees of the turn from one rotation to the other, in [0, 180]; 0 when they are `Approximately` equal.
float Angle(Quaternion from, Quaternion to);
/// `from` turned towards `to` by at most `max_degrees`, never past it.
Quaternion RotateTowards(Quaternion from, Quaternion to, float max_degrees);

inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}

}  // namespace kavo
