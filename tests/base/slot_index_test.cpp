/*
 * Runs the map beside a std::map through 20,000 random steps and compares them after each one, so
 * a fault in lookup, growth or removal shows up at the step that caused it.
 */
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "base/ordered_map.h"

namespace kavo {
namespace {

TEST(OrderedMapIndex, AgreesWithATreeThroughGrowthAndRemovals) {
    // The seed is fixed and this generator's sequence is set by the standard, so a failure comes
    // back at the same step.
    std::mt19937 random(1);
    OrderedMap<uint32_t, int> map;
    std::map<uint32_t, int> expected;
    for (int step = 0; step < 20'000; ++step) {
        // The range grows from 4 keys to 403, so early steps hit the same keys often and later
        // ones make the map grow. Multiplying by 1024 leaves the low ten bits zero, which is hard
        // on an index that looks at low bits.
        const uint32_t key = random() % (4 + step / 50) * 1024;
        // Stored values are step numbers from 0 up, so -1 can stand for an absent key.
        ASSERT_EQ(map.Get(key, -1), expected.contains(key) ? expected[key] : -1);
        if (random() % 3 == 0)
            ASSERT_EQ(map.Remove(key), expected.erase(key) == 1);
        else
            map[key] = expected[key] = step;
        ASSERT_EQ(map.size(), expected.size());
    }
    // Copying into a std::map sorts the entries, so the order of the slots does not matter here.
    EXPECT_EQ(std::map(map.begin(), map.end()), expected);
}

}  // namespace
}  // namespace kavo
