/*
 * Checks that RandomPos shifts its node a single time, on x and z but not y, by two seeded draws.
 */
#include "fight/view/entities/random_pos.h"

#include <gtest/gtest.h>

#include "game_support/game_test.h"
#include "platform/engine/node.h"
#include "platform/engine/random.h"

namespace kavo::test {
namespace {

using ScatteredProps = GameTest;

TEST_F(ScatteredProps, MoveOnTheGroundWithinTheirRangeOnceWhenTheyFirstRun) {
    // Seeding with 11, drawing twice and seeding with 11 again lets the component's first run meet
    // the same two numbers. Another draw between the second seed and the step would break the
    // match.
    engine::Random::Seed(11);
    const float x = engine::Random::Range(-0.5f, 0.5f);
    const float z = engine::Random::Range(-0.5f, 0.5f);
    engine::Random::Seed(11);
    const Ref<Node> prop =
        Build(R"({"name": "crate", "position": [1, 2, 3], "components": [{"type": "RandomPos", "random": 0.5}]})");
    Step();
    EXPECT_EQ(prop->LocalPosition(), Vector3(1 + x, 2, 3 + z)) << "x is drawn before z";
    // With equal draws, a swapped x and z would go unnoticed.
    EXPECT_NE(x, z);
    Step(3);
    EXPECT_EQ(prop->LocalPosition(), Vector3(1 + x, 2, 3 + z));

    const Ref<Node> still =
        Build(R"({"name": "barrel", "position": [4, 0, 4], "components": [{"type": "RandomPos"}]})");
    Step();
    EXPECT_EQ(still->LocalPosition(), Vector3(4, 0, 4)) << "no range, no move";
}

}  // namespace
}  // namespace kavo::test
