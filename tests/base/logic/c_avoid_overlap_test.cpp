/*
 * Tests how attackers are spread around a hero over 32 directions, so that they do not stand on
 * each other. Each approach first gives up the slot its id held, then picks the least used slot in
 * a window around its own direction and counts itself there. Near and far rings keep separate
 * counts. Random draws come from a scripted source, which makes the chosen depth repeatable and
 * shows when no draw was made.
 */
#include "base/logic/c_avoid_overlap.h"

#include <vector>

#include <gtest/gtest.h>

namespace kavo::KavoGame {
namespace {

// Stands in for the random source: it records the arguments of each draw and returns the prepared
// answers in order. A draw without an answer throws from at(). The function it hands out points
// back to this object, which must therefore stay in place and outlive it.
struct Draws {
    std::vector<int32_t> answers;
    std::vector<std::vector<int32_t>> calls;
    CAvoidOverlap::RandomDraw Source() {
        return [this](int32_t min, int32_t max, int32_t from) {
            calls.push_back({min, max, from});
            const int32_t answer = answers.at(calls.size() - 1);
            return answer;
        };
    }
};

struct AvoidOverlap : testing::Test {
    // Must be declared before avoid, whose initialiser uses it.
    Draws draws;
    CAvoidOverlap avoid{draws.Source()};
    glm::vec2 target{};

    // Puts the hero at the origin, so target is also the offset from the hero.
    void Approach(glm::vec2 from, int32_t id, float min = 1, float max = 3) {
        avoid.getDirPos(target, from, {0, 0}, min, max, id);
    }
};

TEST_F(AvoidOverlap, TablesUseASlightlyShortQuarterTurnForTheCosine) {
    EXPECT_EQ(avoid.getSin(0), 0.0f);
    EXPECT_FLOAT_EQ(avoid.getCos(0), 0.99999968f);
    EXPECT_NEAR(avoid.getCos(8), 0.0007976f, 1e-6f) << "not quite 0 at a quarter turn";
    EXPECT_FLOAT_EQ(avoid.getSin(8), 1.0f);
    // Slots run from 0 to 31, and the tables are bounds-checked.
    EXPECT_THROW(avoid.getCos(32), RangeError);
    EXPECT_EQ(avoid.getIndex(6.0868f), 31);
    EXPECT_EQ(avoid.getIndex(0.19634938f), 1);
    EXPECT_EQ(avoid.getIndex(-1.0f), 0);
    EXPECT_EQ(avoid.getIndex(7.0f), 0) << "past the last slot";
}

TEST_F(AvoidOverlap, SpreadsAttackersFromOneSideOverTheSlotsOfTheirWindow) {
    // The window around slot 0 is 31, 0 and 1. With a free slot the attacker stands at the largest
    // distance, 3.
    Approach({5, 0}, 1);
    EXPECT_FLOAT_EQ(target.x, avoid.getCos(0) * 3);
    EXPECT_EQ(target.y, 0.0f);
    EXPECT_EQ(avoid.GetDirCount(0, false), 1) << "the wrapped window's tie goes to the lower range";
    EXPECT_EQ(avoid.GetDirCount(31, false), 0);
    Approach({5, 0}, 1);
    EXPECT_EQ(avoid.GetDirCount(0, false), 1) << "the attacker first gave up its slot";

    Approach({5, 0}, 2);
    EXPECT_EQ(avoid.GetDirCount(1, false), 1);
    EXPECT_FLOAT_EQ(target.y, avoid.getSin(1) * 3);
    // Slots 0 and 1 are taken, which leaves 31 as the only empty one.
    Approach({5, 0}, 3);
    EXPECT_EQ(avoid.GetDirCount(31, false), 1);
    EXPECT_TRUE(draws.calls.empty());

    // A fourth shares slot 0 and stands at a random depth, two draws tagged 500.
    draws.answers = {1, 2};
    Approach({5, 0}, 4);
    EXPECT_EQ(avoid.GetDirCount(0, false), 2);
    EXPECT_EQ(draws.calls, (std::vector<std::vector<int32_t>>{{0, 2, 500}, {0, 2, 500}}));
    EXPECT_FLOAT_EQ(target.x, avoid.getCos(0) * 2);
    EXPECT_EQ(target.y, 0.0f);
}

TEST_F(AvoidOverlap, AnAttackerOnTheHeroGetsItsPositionAndHoldsNoSlot) {
    Approach({5, 0}, 1);
    // The two points are 0.0005 apart, close enough to count as the same place. The slot from the
    // first approach is still released.
    avoid.getDirPos(target, {2, 3}, {2, 3.0005f}, 1, 3, 1);
    EXPECT_EQ(target, glm::vec2(2, 3.0005f));
    EXPECT_EQ(avoid.GetDirCount(0, false), 0);
    Approach({5, 0}, 1);
    EXPECT_EQ(avoid.GetDirCount(0, false), 1) << "nothing was held to give up";
}

TEST_F(AvoidOverlap, LongAttackDistancesCountOnTheFarRing) {
    Approach({20, 0}, 1, 1, 10);
    EXPECT_EQ(avoid.GetDirCount(0, false), 1);
    // 10 still belongs to the near ring; only a distance above it counts on the far one.
    Approach({20, 0}, 2, 1, 10.5f);
    EXPECT_EQ(avoid.GetDirCount(0, true), 1);
    EXPECT_EQ(avoid.GetDirCount(0, false), 1);
    EXPECT_FLOAT_EQ(target.x, avoid.getCos(0) * 10.5f);
    avoid.resetUsedDir();
    EXPECT_EQ(avoid.GetDirCount(0, false) + avoid.GetDirCount(0, true), 0);
    // An index outside the table counts as 0 here instead of throwing.
    EXPECT_EQ(avoid.GetDirCount(-1, false), 0);
}

TEST_F(AvoidOverlap, AWesternAttackerIsTurnedByAQuarterFromItsArcSine) {
    // Nearly due west, the attacker lands in the middle of slots 9 to 11, about 112 degrees round rather than 180.
    Approach({-5, 1}, 1);
    // The arc sine of 1/5.1 is about 0.197, and a quarter turn more makes 1.768 radians, about
    // nine slots of 0.196. Slot 10 puts x near -1.15, where due west would be -3.
    EXPECT_EQ(avoid.GetDirCount(10, false), 1);
    EXPECT_FLOAT_EQ(target.x, avoid.getCos(10) * 3);
    EXPECT_GT(target.x, -1.2f);
}

TEST_F(AvoidOverlap, PicksTheMiddleOfAWindowAndWrapsACountAt255) {
    // Each call also claims the slot it returns, so the same window gives the next choice every
    // time.
    EXPECT_EQ(avoid.getBestPos(3, 7, 0, false), 5);
    EXPECT_EQ(avoid.getBestPos(3, 7, 0, false), 3) << "then the even offsets";
    EXPECT_EQ(avoid.getBestPos(3, 7, 0, false), 7);
    EXPECT_EQ(avoid.getBestPos(3, 7, 0, false), 4) << "then the odd ones";
    // 10 + 16 is 26, half a turn away.
    EXPECT_EQ(avoid.getBestPos(10, 10, 0, false), 26) << "a window of one slot has its middle opposite";
    for (int32_t i = 0; i < 254; ++i)
        avoid.getMinIndex(12, 12, 12, 0, false);
    EXPECT_EQ(avoid.GetDirCount(12, false), 254);
    // The 255th claim takes the count from 254 straight back to 0, so the slot looks free again.
    avoid.getMinIndex(12, 12, 12, 0, false);
    EXPECT_EQ(avoid.GetDirCount(12, false), 0);
}

TEST_F(AvoidOverlap, FindsAFreeBoundaryOnlyWhereNoNeighbourIsHeld) {
    EXPECT_EQ(avoid.getPosIfNoMonster(0.5f), 3) << "2 × 0.196 lies nearer than 3 × 0.196";
    EXPECT_EQ(avoid.getPosIfNoMonster(0.45f), 2);
    EXPECT_EQ(avoid.getPosIfNoMonster(7.0f), -1);
    EXPECT_FALSE(avoid.haveMonsterNearly(0));
    // Called only to claim slot 0, as a window that holds nothing else.
    avoid.getMinIndex(0, 0, 0, 0, false);
    EXPECT_EQ(avoid.getPosIfNoMonster(6.2f), -1) << "slot 0 sits next to slot 31 across the wrap";
    EXPECT_TRUE(avoid.haveMonsterNearly(31));
    EXPECT_TRUE(avoid.haveMonsterNearly(1));
    EXPECT_FALSE(avoid.haveMonsterNearly(0)) << "the slot itself only by more than one";
    // A second claim brings slot 0 to two, which is enough for it to count as its own neighbour.
    avoid.getMinIndex(0, 0, 0, 0, false);
    EXPECT_TRUE(avoid.haveMonsterNearly(0));
    // 1.0 / 0.196 is about 5.1, and slots 4 to 6 are free.
    EXPECT_EQ(avoid.getPosIfNoMonster(1.0f), 5);
}

}  // namespace
}  // namespace kavo::KavoGame
