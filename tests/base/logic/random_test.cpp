/*
 * Pins both random sources down to single draws, since the same seed must replay the same
 * sequence. The congruential source is checked through its visible seed, with starting states
 * chosen to reach its lowest and highest values. The subtractive one is checked by running equal
 * seeds side by side and against a short fixed sequence.
 */
#include "base/logic/random.h"

#include <gtest/gtest.h>

#include "base/error.h"

namespace kavo::KavoGame {
namespace {

// The state that steps to 0, whose draw is the lowest: the 15-bit value 0, minus one.
constexpr int32_t kSeedBeforeZero = -1586432447;

TEST(FSPRandom, StepsItsCongruentialStateAndDrawsTheValueMinusOne) {
    FSPRandom random;
    // From seed 0 the state becomes 2531011. Its bits from 16 up hold 38, and one less is the 37
    // that is scaled.
    EXPECT_EQ(random.Rnd(), 37 * 3.0518509e-05f);
    EXPECT_EQ(random.Seed(), 2531011);
    random.Rnd();
    // The expected state is computed unsigned because the product passes 32 bits; unsigned
    // arithmetic wraps, while signed overflow is undefined.
    EXPECT_EQ(static_cast<uint32_t>(random.Seed()), 2531011u * 214013u + 2531011u);

    random.SetSeed(kSeedBeforeZero);
    EXPECT_EQ(random.Rnd(), -3.0518509e-05f);
    random.SetSeed(kSeedBeforeZero);
    EXPECT_EQ(random.Range(5, 10), 4) << "just below 5 truncates to 4";
    random.SetSeed(kSeedBeforeZero);
    // The unrounded draw is about -3.00018. Truncation goes toward zero and gives -3, so only
    // ranges above zero can fall below their lower bound.
    EXPECT_EQ(random.Range(-3, 3), -3);
}

TEST(FSPRandom, NeverReachesOneAndDrawsOneStepPerRange) {
    FSPRandom random;
    float highest = -1;
    for (int i = 0; i < 70000; ++i)
        highest = std::max(highest, random.Rnd());
    EXPECT_EQ(highest, 32766 * 3.0518509e-05f);
    FSPRandom a, b;
    a.Range(1.0f, 2.0f);
    b.Range(7);
    // Equal seeds show that the float and integer forms advance the state equally, so swapping one
    // for the other doesn't shift later draws.
    EXPECT_EQ(a.Seed(), b.Seed());
}

TEST(SubtractiveRandom, DrawsTheSameSequenceForTheSameSeedWithinItsBounds) {
    SubtractiveRandom first(12345), second(12345), other(54321);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int32_t value = first.Next(0, 1000);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 1000);
        EXPECT_EQ(value, second.Next(0, 1000));
        differs |= value != other.Next(0, 1000);
        const int32_t wait = first.Next(600, 1000);
        EXPECT_TRUE(wait >= 600 && wait < 1000);
        // The second source must repeat this draw too, or it falls one step behind and the next
        // comparison fails.
        second.Next(600, 1000);
        other.Next(600, 1000);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(first.Next(7, 7), 7);
    EXPECT_THROW(first.Next(2, 1), RangeError);
    SubtractiveRandom extreme(INT32_MIN);
    // The span of this range is 4294967295, which a signed 32-bit integer can't hold.
    EXPECT_GE(extreme.Next(INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST(SubtractiveRandom, KeepsItsPublishedSequence) {
    // Pinned: a change here changes every fight's crits and waits.
    SubtractiveRandom random(1);
    int32_t drawn[5];
    for (int32_t& value : drawn)
        value = random.Next(0, 1000);
    EXPECT_EQ(std::vector<int32_t>(std::begin(drawn), std::end(drawn)),
              (std::vector<int32_t>{248, 110, 467, 771, 657}));
}

}  // namespace
}  // namespace kavo::KavoGame
