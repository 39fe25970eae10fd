/*
 * Implements the vector, angle, plane and rotation functions on top of glm. Degenerate input such
 * as zero vectors, empty ranges or parallel directions is mostly caught by small thresholds and
 * given a fixed result, which keeps NaN out of later sums. FromEuler and ToEuler share one axis
 * order and must change together.
 */
#include "platform/engine/maths.h"

#include <cmath>
#include <limits>

namespace kavo {
namespace {

constexpr float kEpsilon = 1e-5f;
constexpr float kRotationTolerance = 1e-6f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kEpsilon ? vector / length : Vector(0);
}

float WrapDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // Rounding noise just below zero would otherwise read back as 360.
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // A reversed range works too: from 10 to 0, the value 2 gives -8 / -10 = 0.8.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Rounding down makes negatives wrap upwards: -90 with length 360 gives -90 + 360 = 270.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, and a zero length gives NaN; both end
    // as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 near 1000. Against 0 it shrinks with
    // the other value, so just numbers below the smallest normal float match.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

bool Approximately(Vector2 a, Vector2 b) {
    return Approximately(Vector3(a, 0), Vector3(b, 0));
}

bool Approximately(Vector3 a, Vector3 b) {
    return glm::dot(a - b, a - b) < kEpsilon * kEpsilon;
}

bool Approximately(Quaternion a, Quaternion b) {
    return glm::dot(a, b) > 1 - kRotationTolerance;
}

Vector2 Normalized(Vector2 vector) {
    return NormalizedOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return NormalizedOrZero(vector);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float max_distance) {
    const float distance = glm::distance(from, to);
    // The test for 0 prevents a division by zero when `max_distance` is negative.
    return distance == 0 || distance <= max_distance ? to : from + (to - from) / distance * max_distance;
}

float Angle(Vector3 from, Vector3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN, hence
    // the clamp.
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(Clamp(glm::dot(from, to) / lengths, -1, 1)));
}

Vector3 Project(Vector3 vector, Vector3 on_normal) {
    const float squared = glm::dot(on_normal, on_normal);
    return squared < std::numeric_limits<float>::min() ? Vector3(0)
                                                       : on_normal * (glm::dot(vector, on_normal) / squared);
}

// `distance` reads the normalised member, which works because `normal` is declared first. Normal
// (0, 2, 0) through (0, 5, 0) gives (0, 1, 0) and -5.
Plane::Plane(Vector3 normal, Vector3 point) : normal(Normalized(normal)), distance(-glm::dot(this->normal, point)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    if (Approximately(along, 0)) {
        enter = 0;
        return false;
    }
    enter = (-glm::dot(ray.origin, normal) - distance) / along;
    return enter > 0;
}

Quaternion FromEuler(Vector3 degrees) {
    // The rightmost factor acts first.
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vector3 ToEuler(Quaternion rotation) {
    // glm indexes by column, then row, so m[2] is where +z ends up and -m[2][1] is the sine of x.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sin_x = Clamp(-m[2][1], -1, 1);
    const float x = WrapDegrees(std::asin(sin_x));
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    if (std::abs(sin_x) > 1 - 1e-9)
        return {x, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3(0) ? Quaternion() : glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3(0))
        return {};
    // `up` need not be perpendicular to `forward`. If the two are parallel the cross product
    // vanishes, and a substitute is chosen by how steep `forward` is.
    Vector3 right = Normalized(glm::cross(up, forward));
    if (right == Vector3(0))
        right =
            Normalized(glm::cross(std::abs(forward.y) > 0.5f ? Vector3(0, 0, -forward.y) : Vector3(0, 1, 0), forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::slerp(from, to, Clamp01(t));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so flipping the sign takes the shorter
    // way.
    const float toward = glm::dot(from, to) < 0 ? -t : t;
    const Quaternion mixed = from * (1 - t) + to * toward;
    const float length = glm::length(mixed);
    return length < kEpsilon ? Quaternion() : mixed / length;
}

float Angle(Quaternion from, Quaternion to) {
    // The dot product is the cosine of half the turn, hence the doubling below. Turns under about
    // 0.16 degrees count as 0.
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
    return dot > 1 - kRotationTolerance ? 0 : glm::degrees(std::acos(dot) * 2);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float max_degrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, t is 1/3.
    return angle == 0 ? to : glm::slerp(from, to, std::min(1.0f, max_degrees / angle));
}

}  // namespace kavo
