/*
 * Computes the float geometry of the fight's presentation and builds flat meshes for the ground.
 * Most functions work on their arguments alone, and the ground ones use x and z and leave height
 * out. The direction overloads all end in the one that subtracts two ground points, and the sector
 * mesh is swept with the matrix of GetYAxisMatrix. The one state kept here is the table of turns,
 * which GetQuaternion fills through InitAllQuat on first use.
 */
#include "fight/view/math_ex.h"

#include <cmath>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/digest.h"
#include "base/error.h"
#include "base/logic/better_list.h"
#include "base/logic/c_algo.h"
#include "base/logic/custom_math.h"
#include "base/number_format.h"
#include "base/utf16.h"
#include "platform/engine/node.h"
#include "platform/engine/random.h"
#include "platform/engine/render/renderer.h"

namespace kavo::KavoGame {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr Vector3 kUp{0, 1, 0};

BetterList<Quaternion>& ms_AllAngleQuaternion() {
    static BetterList<Quaternion> rotations;
    return rotations;
}

// Shared end of DrawSquare and DrawSector. The data is assigned to the mesh's MeshData part first,
// because bounds and normals are worked out from the vertices.
Ref<Node> FlatMesh(std::string name, engine::MeshData data, const Ref<engine::Material>& material) {
    const Ref<Node> node = Node::Create(std::move(name));
    const auto renderer = node->AddComponent<engine::MeshRenderer>();
    const Ref<engine::Mesh> mesh = renderer->OwnMesh();
    static_cast<engine::MeshData&>(*mesh) = std::move(data);
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    renderer->SetMaterial(material);
    return node;
}

}  // namespace

// Counts UTF-16 units, not bytes: "aé" gives 1 + 2 = 3, and a character outside the basic plane is
// two units and so counts 4.
int32_t MathEx::GetLength(std::string_view text) {
    int32_t length = 0;
    for (const char16_t unit : ToUtf16(text))
        length += unit > 128 ? 2 : 1;
    return length;
}

std::string MathEx::GetSize(int32_t bytes) {
    return CustomMath::GetSize(bytes);
}

Vector3 MathEx::GetVector3(std::string_view text) {
    return CustomMath::GetVector3(text);
}

std::string MathEx::GetVector3Str(float x, float y, float z) {
    return fmt::format("{}_{}_{}", FormatFloat(x), FormatFloat(y), FormatFloat(z));
}

uint32_t MathEx::GetCRC32(BytesView bytes) {
    return Crc32(bytes);
}

// From 350 to 10 the turn is -340, so the result is 370, a turn of 20; from 10 to 350 it is -10. A
// turn of exactly 180 stays as it is. Only one full turn is added or taken, so the two angles must
// lie within 540 degrees of each other.
int32_t MathEx::GetMinRotateAngle(int32_t oldAngle, int32_t newAngle) {
    const int32_t turn = newAngle - oldAngle;
    if (turn > 180)
        return newAngle - 360;
    return turn < -180 ? newAngle + 360 : newAngle;
}

float MathEx::GetMinRotateAngle(float oldAngle, float newAngle) {
    const float turn = newAngle - oldAngle;
    if (turn > 180.0f)
        return newAngle - 360.0f;
    return turn < -180.0f ? newAngle + 360.0f : newAngle;
}

// Leaves out the square root, so compare the result with a squared range: a distance of 5 comes
// back as 25.
float MathEx::FastDistance(float x, float y, float z, float x1, float y1, float z1) {
    return (x - x1) * (x - x1) + (y - y1) * (y - y1) + (z - z1) * (z - z1);
}

float MathEx::FastDistance(Vector3 a, Vector3 b) {
    return FastDistance(a.x, a.y, a.z, b.x, b.y, b.z);
}

float MathEx::FastDistance(float x, float y, float x1, float y1) {
    return (x - x1) * (x - x1) + (y - y1) * (y - y1);
}

float MathEx::FastDistance(Vector2 a, Vector2 b) {
    return FastDistance(a.x, a.y, b.x, b.y);
}

void MathEx::Rotate(Vector2& v, float radians) {
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    // Both components are computed from the old v before it is overwritten. A quarter turn takes
    // (1, 0) to (0, 1).
    v = {cos * v.x - sin * v.y, sin * v.x + cos * v.y};
}

Vector2 MathEx::ComputeBallPos(Vector2& center, float r, float radians) {
    center += r / 2 * Vector2(std::cos(radians), std::sin(radians));
    return center;
}

Vector2 MathEx::ComputeBallPos(Vector2 a, Vector2 b, float radians) {
    const Vector2 center = (a + b) / 2.0f;
    const float r = glm::distance(a, b) / 2;
    return center + r * Vector2(std::cos(radians), std::sin(radians));
}

Vector2 MathEx::ComputeBallPosAngle(float x, float z, float r, float degrees) {
    const float radians = degrees * kDegreesToRadians;
    return Vector2(x, z) + r / 2 * Vector2(std::cos(radians), std::sin(radians));
}

// A negative remainder is moved up by one hi: for v = -1 and hi = 5 the result is 4. Expects a
// positive hi.
int32_t MathEx::iWrap(int32_t v, int32_t hi) {
    const int32_t rest = Remainder(v, hi);
    return rest < 0 ? rest + hi : rest;
}

bool MathEx::CalDirectionEuler(float x, float z, float x1, float z1, Vector3& dir) {
    return CalDirection(x, z, x1, z1, dir);
}

Vector3 MathEx::CalDirection(Vector3 v1, Vector3 v0) {
    return Normalized(v1 - v0);
}

bool MathEx::CalDirection(float x, float z, float x1, float z1, Quaternion& rotation) {
    Vector3 dir;
    return CalDirection(x, z, x1, z1, dir, rotation);
}

bool MathEx::CalDirection(float x, float z, float x1, float z1, Vector3& dir, Quaternion& rotation) {
    const bool found = CalDirection(x, z, x1, z1, dir);
    // The direction is checked first because a zero vector gives LookRotation nothing to look
    // along.
    rotation = found ? LookRotation(dir, kUp) : Quaternion(1, 0, 0, 0);
    return found;
}

// Points from the second point to the first: (3, 4) and (0, 0) give (0.6, 0, 0.8). Equal points
// return early, since normalising a zero vector would divide by zero.
bool MathEx::CalDirection(float x, float z, float x1, float z1, Vector3& dir) {
    const Vector3 way(x - x1, 0, z - z1);
    if (way == Vector3(0)) {
        dir = Vector3(0);
        return false;
    }
    dir = glm::normalize(way);
    return true;
}

bool MathEx::GetParallelogramBoundPointByCenterRay(Vector3 a, Vector3 b, Vector3 center, Vector3 dir, Vector3& cross) {
    const Vector3 ground(b.x - a.x, 0, b.z - a.z);
    const float cos = std::cos(Angle(dir, ground) * kDegreesToRadians);
    // Half the width divided by the cosine is the slanted way to the edge: with a level ab of
    // length 4 and dir at 60 degrees to it, 2 / 0.5 = 4. Needs a dir of length one that is not at
    // right angles to ab.
    cross = center + dir * (glm::distance(a, b) / 2 / cos);
    return true;
}

bool MathEx::SegmentsIntr(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3& cross) {
    const float denominator = (b.z - a.z) * (d.x - c.x) - (a.x - b.x) * (c.z - d.z);
    // Zero for parallel segments, also for two that overlap on one line.
    if (denominator == 0)
        return false;
    const float x =
        ((b.x - a.x) * (d.x - c.x) * (c.z - a.z) + (b.z - a.z) * (d.x - c.x) * a.x - (d.z - c.z) * (b.x - a.x) * c.x) /
        denominator;
    const float z =
        -((b.z - a.z) * (d.z - c.z) * (c.x - a.x) + (b.x - a.x) * (d.z - c.z) * a.z - (d.x - c.x) * (b.z - a.z) * c.z) /
        denominator;
    // The product is zero or negative when the value lies between both ends, so touching an end
    // point counts as meeting. For (0, 0)-(2, 2) and (0, 2)-(2, 0) the denominator is 8 and the
    // crossing (1, 1) passes both checks.
    const auto within = [x, z](Vector3 p, Vector3 q) {
        return (x - p.x) * (x - q.x) <= 0 && (z - p.z) * (z - q.z) <= 0;
    };
    if (!within(a, b) || !within(c, d))
        return false;
    cross.x = x;
    cross.z = z;
    return true;
}

bool MathEx::PointInTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 p) {
    return CAlgo::isContain(a, b, c, p);
}

bool MathEx::IntersectTriangle(const Ray& ray, Vector3 v0, Vector3 v1, Vector3 v2, Vector3& cross) {
    cross = Vector3(0);
    const Vector3 e1 = v1 - v0;
    const Vector3 e2 = v2 - v0;
    const Vector3 p = glm::cross(ray.direction, e2);
    float det = glm::dot(e1, p);
    Vector3 t = ray.origin - v0;
    // A back face: the same test from the other side.
    if (det < 0) {
        // Turning both signs leaves the ratios to det unchanged, so the checks below serve both
        // faces.
        t = v0 - ray.origin;
        det = -det;
    }
    // Must follow the sign change, or each back face would be dropped here. It also keeps the
    // division by det away from zero.
    if (det < 0.0001f)
        return false;
    // u and v are still scaled by det, so they are compared with det instead of 1, and the one
    // division waits until a hit is certain.
    const float u = glm::dot(t, p);
    if (u < 0 || u > det)
        return false;
    const Vector3 q = glm::cross(t, e1);
    const float v = glm::dot(ray.direction, q);
    if (v < 0 || u + v > det)
        return false;
    cross = ray.PointAt(glm::dot(e2, q) / det);
    return true;
}

void MathEx::InitAllQuat() {
    BetterList<Quaternion>& rotations = ms_AllAngleQuaternion();
    if (rotations.Count() > 0)
        return;
    // The entry for a degree stands at index degree + 361, which GetQuaternion relies on; the
    // range gives 722 entries.
    for (int32_t degrees = -361; degrees <= 360; ++degrees)
        rotations.Add(AngleAxis(static_cast<float>(degrees), kUp));
}

Quaternion MathEx::GetQuaternion(int32_t degrees) {
    InitAllQuat();
    // The remainder lies in -360 to 360 and the index therefore in 1 to 721: -90 reads entry 271,
    // the turn by -90.
    return ms_AllAngleQuaternion().Get(degrees % 361 + 361);
}

Vector2 MathEx::GetSphereRandomPoint(float r, Vector2 center) {
    return center + r * engine::Random::InsideUnitCircle();
}

Vector3 MathEx::GetSphereRandomPoint(float r, Vector3 center) {
    const Vector2 point = engine::Random::InsideUnitCircle();
    // The circle's second coordinate goes to z, so the point keeps the centre's height.
    return {center.x + r * point.x, center.y, center.z + r * point.y};
}

// The height of an ellipse with half axes a and b at x: x = 3, a = 5, b = 10 gives 0.8 * 10 = 8.
// An x beyond a gives NaN, as acos has no value there.
float MathEx::CalOvalY(float x, float a, float b) {
    return std::sin(std::acos(x / a)) * b;
}

// Corners at the origin, one unit along x and one along z, in that order, give 0.5; swapping the
// last two gives -0.5.
float MathEx::CalcCircleArea(Vector3 p1, Vector3 p2, Vector3 p3) {
    return ((p1.z * p3.x - p1.x * p3.z) + (p1.x * p2.z - p1.z * p2.x) + (p2.x * p3.z - p2.z * p3.x)) / 2;
}

// A positive angle turns +x toward -z.
Matrix4 MathEx::GetYAxisMatrix(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    Matrix4 matrix(0.0f);
    // Columns first: matrix[column][row].
    matrix[0][0] = std::cos(radians);
    matrix[2][0] = std::sin(radians);
    matrix[0][2] = -std::sin(radians);
    matrix[2][2] = std::cos(radians);
    matrix[1][1] = 1;
    return matrix;
}

Ref<Node> MathEx::DrawSquare(int32_t width, int32_t height, const Ref<engine::Material>& material) {
    // Half the width in whole units: an odd width draws one unit narrower.
    const int32_t halfWidth = width / 2;
    const float half = static_cast<float>(halfWidth);
    const float h = static_cast<float>(height);
    engine::MeshData data;
    // Two triangles with corners of their own, so the indices simply count up. A width of 5 gives
    // corners at x = -2 and 2.
    data.m_vertices = {{-half, 0, 0}, {-half, 0, h}, {half, 0, h}, {-half, 0, 0}, {half, 0, h}, {half, 0, 0}};
    data.m_uv = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    data.m_triangles = {0, 1, 2, 3, 4, 5};
    return FlatMesh("Square", std::move(data), material);
}

Ref<Node> MathEx::DrawSector(float outerRadius, float innerRadius, float degrees, int32_t step,
                             const Ref<engine::Material>& material) {
    // Without a positive step, swept would never reach a positive span and the loop below would
    // not end.
    if (step <= 0)
        throw RangeError(fmt::format("a sector cannot be swept in steps of {} degrees", step));
    const Matrix4 turn = GetYAxisMatrix(static_cast<float>(step));
    Vector3 inner(innerRadius, 0, 0);
    Vector3 outer(outerRadius, 0, 0);
    engine::MeshData data;
    data.m_vertices = {inner, outer};
    data.m_uv = {{0, 0}, {1, 0}};
    // Whole steps only, so the last may pass the span: 50 degrees in steps of 20 make three steps
    // and end at 60. A span of zero or less adds no triangles.
    for (int32_t swept = 0; static_cast<float>(swept) < degrees; swept += step) {
        inner = TransformPoint(turn, inner);
        outer = TransformPoint(turn, outer);
        // Index of the previous edge's inner vertex, taken before the new pair is added; that pair
        // becomes first + 2 and first + 3.
        const int32_t first = static_cast<int32_t>(data.m_vertices.size()) - 2;
        data.m_vertices.push_back(inner);
        data.m_vertices.push_back(outer);
        // Capped at 1 for a last step that passes the span: 50 degrees in steps of 20 give 0.4,
        // 0.8 and 1.
        const float along = std::min(static_cast<float>(swept + step) / degrees, 1.0f);
        data.m_uv.push_back({0, along});
        data.m_uv.push_back({1, along});
        // Clockwise seen from above: inner, outer, next outer; inner, next outer, next inner.
        data.m_triangles.insert(data.m_triangles.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    return FlatMesh("Sector", std::move(data), material);
}

}  // namespace kavo::KavoGame
