/*
 * Checks the fixed-point and float geometry helpers with small hand-computed figures. The
 * fixed-point results are compared exactly, so the direction of each rounding step is part of what
 * is tested. Collision tests pass an edge out through a reference, and the bounce and slide
 * helpers take such an edge and turn a step into a new direction.
 */
#include "base/logic/c_algo.h"

#include <gtest/gtest.h>

namespace kavo::KavoGame {
namespace {

using namespace FixedMath;

Vector2d At(float x, float y) {
    return Vector2d::FromFloats(x, y);
}

TEST(CAlgo, NormalisesDirectionsByTruncation) {
    // 0.6 and 0.8 of 65536 are 39321.6 and 52428.8, and both lose their fraction.
    EXPECT_EQ(CAlgo::CalcDir(At(3, 4)), Vector2d::FromRaw(39321, 52428));
    // The direction runs from the second point to the first: (5, 5) - (2, 1) is (3, 4).
    EXPECT_EQ(CAlgo::CalcDir(At(5, 5), At(2, 1)), Vector2d::FromRaw(39321, 52428));
    EXPECT_EQ(CAlgo::CalcDir(Vector2d::zero), Vector2d::zero);
}

TEST(CAlgo, MeasuresTheFacingAngleInWholeDegreesWith360StraightBehind) {
    // The facing is along positive x. The angle has no sign, so targets to either side both read
    // 90.
    struct Case {
        Vector2d target;
        int32_t degrees;
    };
    // The diagonal reads 44: the root and the quotient both truncate before the degrees do.
    const Case cases[] = {
        {At(5, 0), 0}, {At(0, 3), 90}, {At(0, -3), 90},  {At(-2, 0), 360},
        {At(0, 0), 0}, {At(1, 1), 44}, {At(-1, 1), 135}, {At(-100, 1), 179},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAlgo::angle(Vector2d::zero, c.target, One, Fixed{}), c.degrees)
            << ToFloat(c.target.x) << ", " << ToFloat(c.target.y);
    EXPECT_EQ(CAlgo::angle(At(1, 1), At(2, 1), Fixed{}, Fixed{}), 0) << "no facing";
}

TEST(CAlgo, ContainsTheTrianglesEdgesButNothingOfADegenerateOne) {
    const Vector2d a = At(0, 0), b = At(4, 0), c = At(0, 4);
    EXPECT_TRUE(CAlgo::isContain(a, b, c, a));
    EXPECT_TRUE(CAlgo::isContain(a, b, c, At(2, 2)));
    EXPECT_TRUE(CAlgo::isContain(a, b, c, At(1, 1)));
    EXPECT_FALSE(CAlgo::isContain(a, b, c, At(2.01f, 2.01f)));
    EXPECT_FALSE(CAlgo::isContain(a, b, c, At(-0.01f, 1)));
    // All three corners lie on one line. The point is on it too, yet there is no area to contain
    // it.
    EXPECT_FALSE(CAlgo::isContain(a, b, At(8, 0), At(2, 0)));
}

TEST(CAlgo, CrossesAnEdgeWithinTheStepOrJustBehindItsStart) {
    // A box from (0, 0) to (4, 4); steps go right toward its left edge x = 0, which runs down from (0, 4).
    const Vector2d p1 = At(0, 0), p2 = At(4, 0), p3 = At(4, 4), p4 = At(0, 4);
    struct Case {
        float start_x;
        bool crosses;
    };
    const Case cases[] = {
        {-0.5f, true},   // crossing halfway
        {-1.0f, false},  // ends exactly on the edge
        {0.05f, true},   // starts just inside: the crossing lies 0.05 behind
        {0.2f, false},   // too far behind
        {-2.0f, false},  // short of it
    };
    for (const Case& c : cases) {
        // A value no edge here can have, to show that a miss leaves the output untouched.
        Vector2d edge = At(9, 9);
        EXPECT_EQ(CAlgo::isCollision(p1, p2, p3, p4, At(c.start_x, 2), At(1, 0), edge), c.crosses) << c.start_x;
        // The left edge runs from p4 to p1, hence (0, -4).
        EXPECT_EQ(edge, c.crosses ? At(0, -4) : At(9, 9)) << c.start_x;
    }
    // A diagonal step through a corner region takes the edge it meets first.
    Vector2d edge;
    EXPECT_TRUE(CAlgo::isCollision(p1, p2, p3, p4, At(-1, 2), At(4, 0.5f), edge));
    EXPECT_EQ(edge, At(0, -4));
    // From y = 3.5 to 4.5 the step crosses the top edge, which runs from p3 to p4.
    EXPECT_TRUE(CAlgo::isCollision(p1, p2, p3, p4, At(2, 3.5f), At(0, 1), edge));
    EXPECT_EQ(edge, At(-4, 0));
}

TEST(CAlgo, BouncesOffAndSlidesAlongAnEdge) {
    Vector2d result;
    // The part of the step along the edge is kept and the part across it is reversed.
    CAlgo::caclCollisionDir(At(1, -1), At(2, 0), result);
    EXPECT_EQ(result, At(1, 1));
    CAlgo::caclCollisionDir(At(1, -1), Vector2d::zero, result);
    EXPECT_EQ(result, At(-1, 1)) << "a zero edge reverses the step";
    // The result is the whole edge, not a projection of the step. Its sign follows the dot
    // product: -2 here, so the edge is reversed.
    CAlgo::caclCollisionDirMove(At(-1, -1), At(2, 0), result);
    EXPECT_EQ(result, At(-2, 0));
    CAlgo::caclCollisionDirMove(At(1, -1), At(2, 0), result);
    EXPECT_EQ(result, At(2, 0));
    // The product is -1/65536 of a raw unit. Flooring makes it -1, while truncation would give 0
    // and lose the sign.
    CAlgo::caclCollisionDirMove(Vector2d::FromRaw(-1, 0), Vector2d::FromRaw(1, 0), result);
    EXPECT_EQ(result, Vector2d::FromRaw(-1, 0)) << "a dot product that floors to -1 raw counts as against";
}

TEST(CAlgo, FloatDistanceIsSquaredAndDistanceSqIsNot) {
    EXPECT_EQ(CAlgo::Distance(0, 0, 3, 4), 25.0);
    // Heights 7 and -5 are ignored; only x and z count, 3² + 4².
    EXPECT_EQ(CAlgo::Distance(glm::vec3(0, 7, 0), glm::vec3(3, -5, 4)), 25.0) << "on the ground";
    EXPECT_EQ(CAlgo::DistanceSq({0, 0}, {3, 4}), 5.0);
    EXPECT_EQ(CAlgo::angle(glm::vec3(1, 0, 1), glm::vec2(0, 0)), 90.0f) << "twice the 45 degrees";
    EXPECT_EQ(CAlgo::angle(glm::vec3(0, 0, -1), glm::vec2(0, 0)), 180.0f);
}

}  // namespace
}  // namespace kavo::KavoGame
