/*
 * Pins the fight's maths helpers to results that can be worked out by hand: wrapping and angles,
 * text, circles, directions, intersections, reused arrays and marker meshes. Ground positions lie
 * on x and z, with y as height. Some helpers take degrees and others radians, so the arguments
 * here also show which unit each one expects. Several helpers write through reference arguments,
 * and the tests check what those hold after a failure as well as after a success.
 */
#include "fight/view/math_ex.h"

#include "platform/engine/node.h"
#include "platform/engine/render/renderer.h"
#include "support/engine_test.h"

namespace kavo::KavoGame {
namespace {

// The marker test needs the engine fixture because it creates nodes and a material; the plain TEST
// cases do without it.
struct FightMathEx : test::EngineTest {};

TEST(MathEx, ChecksumsWrapsAndTurnsByTheShortWay) {
    // This is the standard CRC-32 check value for these nine digits, so a wrong polynomial, start
    // value or final inversion would show.
    EXPECT_EQ(MathEx::GetCRC32("123456789"), 0xCBF43926u);
    // The result lies in 0 to 4 for negative input too, where % alone would give -1. A length of
    // zero throws instead of dividing.
    EXPECT_EQ(MathEx::iWrap(-1, 5), 4);
    EXPECT_EQ(MathEx::iWrap(12, 5), 2);
    EXPECT_THROW(MathEx::iWrap(1, 0), RangeError);
    struct Case {
        int32_t from, to, expected;
    };
    // The target is moved by whole turns until it is at most 180 degrees from the start: from 10,
    // 350 becomes -10, and from 350, 10 becomes 370. Exactly half a turn leaves the target alone,
    // while 181 from 0 already becomes -179.
    for (const Case c : {Case{10, 350, -10}, {350, 10, 370}, {0, 180, 180}, {180, 0, 0}, {0, 181, -179}})
        EXPECT_EQ(MathEx::GetMinRotateAngle(c.from, c.to), c.expected) << c.from << " to " << c.to;
    EXPECT_EQ(MathEx::GetMinRotateAngle(10.0f, 350.5f), -9.5f);
}

TEST(MathEx, CountsWideCharactersTwiceAndWritesVectorsWithUnderscores) {
    // The count follows characters, not UTF-8 bytes: three Chinese characters take nine bytes but
    // give 3 * 2 = 6. An accented letter counts twice as well, so the next text gives 1 + 1 + 2 =
    // 4.
    EXPECT_EQ(MathEx::GetLength("\u4e2d\u6587\u5b57"), 6);
    EXPECT_EQ(MathEx::GetLength("ab\u00e9"), 4);
    EXPECT_EQ(MathEx::GetLength(""), 0);
    EXPECT_EQ(MathEx::GetVector3Str(1.5f, 0, -2), "1.5_0_-2");
    EXPECT_EQ(MathEx::GetVector3("1.5_0_-2"), Vector3(1.5f, 0, -2));
    // A KB is 1024 bytes here: 300000 / 1024 = 292.97, rounded to one decimal.
    EXPECT_EQ(MathEx::GetSize(300000), "293.0KB");
}

TEST(MathEx, PlacesPointsOnCircles) {
    Vector2 center(1, 1);
    // The 4 is a diameter, so the point lies 2 from the centre: 1 + 2 = 3 on x.
    const Vector2 point = MathEx::ComputeBallPos(center, 4, 0);
    EXPECT_EQ(point, Vector2(3, 1));
    EXPECT_EQ(center, point) << "the centre moves too";
    // Here the two points are the ends of a diameter: centre (2, 0), radius 2, and a quarter turn
    // leads to (2, 2). The next call takes its angle in degrees instead.
    EXPECT_TRUE(Approximately(MathEx::ComputeBallPos(Vector2(0, 0), Vector2(4, 0), 3.14159265f / 2), {2, 2}));
    EXPECT_TRUE(Approximately(MathEx::ComputeBallPosAngle(1, 1, 2, 90), {1, 2}));
    Vector2 v(1, 0);
    MathEx::Rotate(v, 3.14159265f / 2);
    EXPECT_TRUE(Approximately(v, {0, 1}));
    EXPECT_FLOAT_EQ(MathEx::CalOvalY(0, 2, 3), 3);
    // The distance is squared, with no root taken: 1 + 4 + 9 = 14, and below 9 + 16 = 25. Compare
    // it with squared ranges.
    EXPECT_EQ(MathEx::FastDistance(Vector3(1, 2, 3), Vector3(2, 4, 6)), 14.0f);
    EXPECT_EQ(MathEx::FastDistance(Vector2(0, 0), Vector2(3, 4)), 25.0f);
}

TEST(MathEx, FindsDirectionsAndRotationsOnTheGround) {
    Vector3 dir(9);
    Quaternion rotation;
    // The direction runs from the second point to the first: (3, 4) has length 5, which gives
    // (0.6, 0.8) on x and z.
    EXPECT_TRUE(MathEx::CalDirection(3, 4, 0, 0, dir, rotation));
    EXPECT_EQ(dir, Vector3(0.6f, 0, 0.8f));
    EXPECT_TRUE(Approximately(rotation * Vector3(0, 0, 1), dir));
    // Coincident points have no direction. The call returns false and overwrites the earlier
    // results with a zero vector and the identity rotation, so no stale value stays behind.
    EXPECT_FALSE(MathEx::CalDirection(1, 1, 1, 1, dir, rotation));
    EXPECT_EQ(dir, Vector3(0));
    EXPECT_EQ(rotation, Quaternion(1, 0, 0, 0));
    EXPECT_FALSE(MathEx::CalDirectionEuler(1, 1, 1, 1, dir));
    EXPECT_EQ(MathEx::CalDirection(Vector3(0, 2, 0), Vector3(0)), Vector3(0, 1, 0));

    EXPECT_TRUE(Approximately(MathEx::GetQuaternion(90) * Vector3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(Approximately(MathEx::GetQuaternion(-451) * Vector3(0, 0, 1), {-1, 0, 0})) << "-451 wraps to -90";
    const Matrix4 turn = MathEx::GetYAxisMatrix(90);
    EXPECT_TRUE(Approximately(TransformPoint(turn, {1, 0, 0}), {0, 0, -1}));
    EXPECT_EQ(turn[3][3], 0.0f);
}

TEST(MathEx, IntersectsSegmentsTrianglesAndRays) {
    // The 7 shows that a hit sets x and z but leaves the caller's y: the diagonals below meet at
    // (2, 2) and the result is (2, 7, 2).
    Vector3 cross(0, 7, 0);
    EXPECT_FALSE(MathEx::SegmentsIntr({0, 0, 0}, {4, 0, 0}, {0, 0, 1}, {4, 0, 1}, cross)) << "parallel";
    // The endless lines would meet at (1.5, 1.5), but the first segment stops at (1, 1).
    EXPECT_FALSE(MathEx::SegmentsIntr({0, 0, 0}, {1, 0, 1}, {3, 0, 0}, {0, 0, 3}, cross)) << "short of each other";
    EXPECT_TRUE(MathEx::SegmentsIntr({0, 0, 0}, {4, 0, 4}, {4, 0, 0}, {0, 0, 4}, cross));
    EXPECT_EQ(cross, Vector3(2, 7, 2));

    EXPECT_TRUE(MathEx::PointInTriangle({0, 0, 0}, {4, 0, 0}, {0, 0, 4}, {1, 0, 1}));
    EXPECT_FALSE(MathEx::PointInTriangle({0, 0, 0}, {4, 0, 0}, {0, 0, 4}, {3, 0, 3}));
    // The area is signed by the order of the corners: 4 * 4 / 2 = 8 one way round and -8 the
    // other.
    EXPECT_FLOAT_EQ(MathEx::CalcCircleArea({0, 0, 0}, {4, 0, 0}, {0, 0, 4}), 8);
    EXPECT_FLOAT_EQ(MathEx::CalcCircleArea({0, 0, 0}, {0, 0, 4}, {4, 0, 0}), -8);

    const Vector3 v0(0, 0, 0), v1(4, 0, 0), v2(0, 0, 4);
    EXPECT_TRUE(MathEx::IntersectTriangle(Ray{{1, 5, 1}, {0, -1, 0}}, v0, v1, v2, cross));
    EXPECT_EQ(cross, Vector3(1, 0, 1));
    EXPECT_TRUE(MathEx::IntersectTriangle(Ray{{1, -5, 1}, {0, 1, 0}}, v0, v1, v2, cross)) << "the back face";
    EXPECT_EQ(cross, Vector3(1, 0, 1));
    // At (3, 3) x + z is 6, beyond the slanted edge where it is 4. A miss also resets the hit
    // point to zero.
    EXPECT_FALSE(MathEx::IntersectTriangle(Ray{{3, 5, 3}, {0, -1, 0}}, v0, v1, v2, cross));
    EXPECT_EQ(cross, Vector3(0));
    EXPECT_FALSE(MathEx::IntersectTriangle(Ray{{-1, 0, 1}, {1, 0, 0}}, v0, v1, v2, cross)) << "along its plane";

    EXPECT_TRUE(MathEx::GetParallelogramBoundPointByCenterRay({0, 0, 0}, {4, 0, 0}, {0, 0, 0}, {1, 0, 0}, cross));
    EXPECT_EQ(cross, Vector3(2, 0, 0));
}

TEST(MathEx, HandsReleasedArraysOutAgainEmptied) {
    Array2D<int32_t> array;
    MathEx::NewArray(3, 2, array);
    EXPECT_EQ(array.cells.size(), 6u);
    array(2, 1) = 5;
    // The address of the cells tells whether storage is reused. A released 3 by 2 array comes back
    // for the same shape with its 5 cleared, while 2 by 3 gets other storage although it also has
    // six cells.
    const int32_t* storage = array.cells.data();
    MathEx::ReleaseArray(std::move(array));
    Array2D<int32_t> again;
    MathEx::NewArray(3, 2, again);
    EXPECT_EQ(again.cells.data(), storage);
    EXPECT_EQ(again(2, 1), 0);
    Array2D<int32_t> other;
    MathEx::NewArray(2, 3, other);
    EXPECT_NE(other.cells.data(), storage);
}

TEST_F(FightMathEx, DrawsFlatGroundMarkers) {
    const Ref<engine::Material> material = engine::Create<engine::Material>();
    // The width is halved in whole numbers, 5 / 2 = 2, so the corners lie at -2 and 2, not at 2.5.
    // The length runs from 0 to 3, and the two triangles share no vertices.
    const Ref<Node> square = MathEx::DrawSquare(5, 3, material);
    EXPECT_EQ(square->Name(), "Square");
    const auto renderer = square->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->SharedMaterial(), material);
    const engine::Mesh& mesh = *renderer->m_mesh;
    EXPECT_EQ(mesh.m_vertices,
              (std::vector<Vector3>{{-2, 0, 0}, {-2, 0, 3}, {2, 0, 3}, {-2, 0, 0}, {2, 0, 3}, {2, 0, 0}}));
    EXPECT_EQ(mesh.m_triangles, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));

    // 90 degrees in steps of 30 make three pieces between four edges. Two vertices per edge give
    // 8, and two triangles per piece give 3 * 6 = 18 indices. A step of 0 throws.
    const Ref<Node> sector = MathEx::DrawSector(4, 2, 90, 30, material);
    const engine::Mesh& ring = *sector->GetComponent<engine::MeshRenderer>()->m_mesh;
    EXPECT_EQ(ring.m_vertices.size(), 8u);
    EXPECT_EQ(ring.m_triangles.size(), 18u);
    EXPECT_TRUE(Approximately(ring.m_vertices.back(), {0, 0, -4})) << "a quarter turn from +x";
    EXPECT_THROW(MathEx::DrawSector(4, 2, 90, 0, material), RangeError);
}

}  // namespace
}  // namespace kavo::KavoGame
