#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"

/// Float geometry for the fight's presentation: squared distances, angle wrapping, points on circles, directions and
/// rotations, segment, triangle and ray tests, and flat meshes for ground markers. The logic uses none of it.
namespace kavo::KavoGame {

/// A w × h array, row by row.
template <class T>
struct Array2D {
    int32_t w = 0;
    int32_t h = 0;
    std::vector<T> cells;

    T& operator()(int32_t x, int32_t y) { return cells.at(static_cast<size_t>(y) * w + x); }
};

namespace MathEx {

/// A display width: each character above code 128 counts twice.
int32_t GetLength(std::string_view text);
std::string GetSize(int32_t bytes);
/// "1.5_0_-2"; the zero vector for any other number of parts than three.
Vector3 GetVector3(std::string_view text);
std::string GetVector3Str(float x, float y, float z);
uint32_t GetCRC32(BytesView bytes);

/// The new angle moved by a full turn where that makes the turn from the old one at most half a turn.
int32_t GetMinRotateAngle(int32_t oldAngle, int32_t newAngle);
float GetMinRotateAngle(float oldAngle, float newAngle);

/// Squared distances.
float FastDistance(float x, float y, float z, float x1, float y1, float z1);
float FastDistance(Vector3 a, Vector3 b);
float FastDistance(float x, float y, float x1, float y1);
float FastDistance(Vector2 a, Vector2 b);

void Rotate(Vector2& v, float radians);
/// A point at half of r from the centre, which moves there as well.
Vector2 ComputeBallPos(Vector2& center, float r, float radians);
/// A point on the circle whose diameter is ab.
Vector2 ComputeBallPos(Vector2 a, Vector2 b, float radians);
/// (x, z) moved by half of r toward the angle in degrees.
Vector2 ComputeBallPosAngle(float x, float z, float r, float degrees);
/// v into 0 … hi − 1; raises `RangeError` for a zero hi.
int32_t iWrap(int32_t v, int32_t hi);

/// The ground direction from (x1, z1) to (x, z), normalised; false, with zero, when the points are one.
bool CalDirectionEuler(float x, float z, float x1, float z1, Vector3& dir);
Vector3 CalDirection(Vector3 v1, Vector3 v0);
/// The rotation that looks along that direction; the identity and false when there is none.
bool CalDirection(float x, float z, float x1, float z1, Quaternion& rotation);
bool CalDirection(float x, float z, float x1, float z1, Vector3& dir, Quaternion& rotation);
bool CalDirection(float x, float z, float x1, float z1, Vector3& dir);

/// Where the ray from the centre along dir leaves a band as wide as ab; always true.
bool GetParallelogramBoundPointByCenterRay(Vector3 a, Vector3 b, Vector3 center, Vector3 dir, Vector3& cross);
/// The crossing of the ground segments ab and cd, in x and z (cross.y is left alone); false when they are
/// parallel or do not meet.
bool SegmentsIntr(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3& cross);
bool PointInTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 p);
/// Either face of the triangle; false, with cross zero, when the ray misses it or runs along it.
bool IntersectTriangle(const Ray& ray, Vector3 v0, Vector3 v1, Vector3 v2, Vector3& cross);

/// The turns about the up axis from −361 to 360 degrees, made once.
void InitAllQuat();
/// The turn for the degrees, which wrap at 361.
Quaternion GetQuaternion(int32_t degrees);

/// Not synchronised: the engine's own random numbers.
Vector2 GetSphereRandomPoint(float r, Vector2 center);
Vector3 GetSphereRandomPoint(float r, Vector3 center);

float CalOvalY(float x, float a, float b);
/// Signed: positive for a triangle that turns one way on the ground, negative the other.
float CalcCircleArea(Vector3 p1, Vector3 p2, Vector3 p3);
/// The turn about the up axis, with the fourth row and column zero.
Matrix4 GetYAxisMatrix(float degrees);

namespace detail {
template <class T>
std::map<std::pair<int32_t, int32_t>, std::vector<Array2D<T>>>& ms_staticArray() {
    static std::map<std::pair<int32_t, int32_t>, std::vector<Array2D<T>>> arrays;
    return arrays;
}
}  // namespace detail

/// The array released last with this size, emptied, or else a new one.
template <class T>
void NewArray(int32_t w, int32_t h, Array2D<T>& array) {
    auto& released = detail::ms_staticArray<T>()[{w, h}];
    if (released.empty()) {
        array = {w, h, std::vector<T>(static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)))};
        return;
    }
    array = std::move(released.back());
    released.pop_back();
    std::fill(array.cells.begin(), array.cells.end(), T{});
}
template <class T>
void ReleaseArray(Array2D<T> array) {
    auto& released = detail::ms_staticArray<T>()[{array.w, array.h}];
    released.push_back(std::move(array));
}

/// A flat rectangle on the ground, width across x about the origin and height along z, named "Square".
Ref<Node> DrawSquare(int32_t width, int32_t height, const Ref<engine::Material>& material);
/// A flat ring sector from +x, swept in steps of `step` degrees until it spans `degrees`; raises `RangeError` for a
/// step that is not positive.
Ref<Node> DrawSector(float outerRadius, float innerRadius, float degrees, int32_t step,
                     const Ref<engine::Material>& material);

}  // namespace MathEx
}  // namespace kavo::KavoGame
