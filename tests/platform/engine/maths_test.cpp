/*
 * Pins down tolerances and edge cases of the rotation, vector and plane maths, with tests that
 * work on literal values and share no state.
 */
#include "platform/engine/maths.h"

#include <gtest/gtest.h>

namespace kavo {
namespace {

TEST(Rotations, EqualWhenTheirDotProductIsWithinAMillionth) {
    const Quaternion turn = AngleAxis(30, {0, 1, 0});
    EXPECT_TRUE(Approximately(turn, turn));
    // The dot product is the cosine of half the angle between the turns: 0.05 degrees gives about
    // 1 - 1e-7, while 0.5 degrees gives about 1 - 1e-5, past the limit of 1e-6.
    EXPECT_TRUE(Approximately(turn, AngleAxis(30.05f, {0, 1, 0})));
    EXPECT_FALSE(Approximately(turn, AngleAxis(30.5f, {0, 1, 0})));
    // The same turn written with the opposite sign is not taken for equal.
    EXPECT_FALSE(Approximately(turn, -turn));
}

TEST(Rotations, AngleLerpAndRotateTowardsTakeTheShorterWay) {
    const Quaternion from = AngleAxis(10, {0, 1, 0});
    const Quaternion to = AngleAxis(100, {0, 1, 0});
    EXPECT_NEAR(Angle(from, to), 90, 1e-3f);
    // `-to` is the same rotation as `to`, so the sign must not turn 90 degrees into 270.
    EXPECT_NEAR(Angle(from, -to), 90, 1e-3f);
    EXPECT_EQ(Angle(from, from), 0);

    EXPECT_NEAR(ToEuler(Lerp(from, to, 0.5f)).y, 55, 1e-3f);
    EXPECT_NEAR(ToEuler(Lerp(from, -to, 0.5f)).y, 55, 1e-3f);
    EXPECT_NEAR(glm::length(Lerp(from, to, 0.3f)), 1, 1e-6f);
    EXPECT_TRUE(Approximately(Lerp(from, to, 7), to));

    EXPECT_NEAR(ToEuler(RotateTowards(from, to, 11.52f)).y, 21.52f, 1e-3f);
    EXPECT_EQ(RotateTowards(from, to, 200), to);
    EXPECT_EQ(RotateTowards(to, to, 5), to);
}

TEST(Vectors, ProjectOntoADirectionOfAnyLength) {
    // The squared length is divided out: the dot product 8 over 4 is 2, times (0, 2, 0).
    EXPECT_EQ(Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Project({3, 4, 5}, {0, 0, 0}), Vector3(0));
}

TEST(Planes, ARayMeetsAPlaneOnlyAheadOfItsOrigin) {
    const Plane ground({0, 2, 0}, {5, 1, 5});
    EXPECT_EQ(ground.normal, Vector3(0, 1, 0));
    EXPECT_EQ(ground.distance, -1);

    float enter = -1;
    EXPECT_TRUE(ground.Raycast({{0, 11, 0}, {0, -2, 0}}, enter));
    // `enter` counts multiples of the direction as given: 10 units down at 2 each make 5. A plane
    // behind the origin returns false yet sets -10, and a parallel ray sets 0.
    EXPECT_EQ(enter, 5);
    EXPECT_FALSE(ground.Raycast({{0, 11, 0}, {0, 1, 0}}, enter));
    EXPECT_EQ(enter, -10);
    EXPECT_FALSE(ground.Raycast({{0, 11, 0}, {1, 0, 0}}, enter));
    EXPECT_EQ(enter, 0);
}

}  // namespace
}  // namespace kavo
