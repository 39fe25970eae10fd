/*
 * Checks the order in which the map holds its entries and that it can be changed during a walk.
 * Entries live in slots, the order of the slots is the order of the keys, and a removed entry
 * leaves a slot for the next new key.
 */
#include "base/ordered_map.h"

#include <gmock/gmock.h>

namespace kavo {
namespace {

using testing::ElementsAre;

// The keys a to d fill slots 0 to 3. Removing a and then c frees slots 0 and 2, so e takes slot 2,
// f takes slot 0, and g finds none free and goes to the end.
TEST(OrderedMap, AReplacedKeyKeepsItsPlaceAndANewOneTakesTheSlotFreedLast) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    map.Set("b", 20);
    map.Remove("a");
    map.Remove("c");
    map.Set("e", 5);
    map.Set("f", 6);
    map.Set("g", 7);
    EXPECT_THAT(map.Keys(), ElementsAre("f", "b", "e", "d", "g"));
    EXPECT_EQ(map.At("b"), 20);
    EXPECT_THROW(map.At("a"), RangeError);
    EXPECT_THROW(map.Add("b", 0), RangeError);
}

// Key 4 is added before key 2 is removed, so it gets a slot at the end. The other way round it
// would take the slot of 2 and be seen between 1 and 3.
TEST(OrderedMap, MayChangeWhileItIsWalked) {
    OrderedMap<int, int> map{{1, 0}, {2, 0}, {3, 0}};
    std::vector<int> seen;
    for (const auto& entry : map) {
        seen.push_back(entry.first);
        if (seen.size() == 1) {
            map.Set(4, 0);
            map.Remove(2);
        }
    }
    EXPECT_THAT(seen, ElementsAre(1, 3, 4));
}

}  // namespace
}  // namespace kavo
