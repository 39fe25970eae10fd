/*
 * Tests the hand-written containers and array helpers, above all where they differ from the
 * standard ones. The lists separate the count from the storage behind it: some accesses are
 * checked only against the storage, and clearing may keep it. The sorter keeps a sorted run that
 * can move along its storage, and it is compared with a plain sorted vector. The dictionary gives
 * each hash slot a single entry and refuses a second one. The shortcuts move and clear array
 * ranges and handle single bits of a mask.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/logic/better_list.h"
#include "base/logic/fast_dictionary.h"
#include "base/logic/fast_list.h"
#include "base/logic/fast_sorter.h"
#include "base/logic/shortcuts.h"

namespace kavo::KavoGame {
namespace {

TEST(FastList, GrowsByDoublingOrToWhatARangeNeedsPlusOne) {
    FastList<int32_t> list;
    // Eight elements fill the initial storage exactly, so the ninth triggers the doubling.
    for (int32_t i = 0; i < 8; ++i)
        list.Add(i);
    EXPECT_EQ(list.Capacity(), 8);
    list.Add(8);
    EXPECT_EQ(list.Capacity(), 16);

    FastList<int32_t> ranged;
    // Doubling 8 would not hold 20 elements, so the storage becomes 20 + 1.
    ranged.AddRange(std::vector<int32_t>(20, 7));
    EXPECT_EQ(ranged.Capacity(), 21);
    EXPECT_EQ(ranged.Count(), 20);
    // The arguments are a start and a count: two elements from index 1, which are 2 and 3. They do
    // not fit in 21, so the storage doubles to 42.
    ranged.AddRange({1, 2, 3, 4}, 1, 2);
    EXPECT_EQ(ranged.Count(), 22);
    EXPECT_EQ(ranged[20], 2);
    EXPECT_EQ(ranged[21], 3);
    // Start 1 plus count 2 runs past the two elements given.
    EXPECT_THROW(ranged.AddRange({1, 2}, 1, 2), RangeError);
    EXPECT_THROW(ranged[42], RangeError) << "beyond the storage";
    EXPECT_EQ(ranged[41], 0) << "past the count but inside the storage";
}

TEST(FastList, CopiesOnlyItsElementsAndGrowsACopyTarget) {
    FastList<int32_t> source(16);
    for (int32_t i = 0; i < 10; ++i)
        source.Add(i);
    const FastList<int32_t> copy(source);
    EXPECT_EQ(copy.Count(), 10) << "the count, not the storage length";
    EXPECT_EQ(copy.ToArray(), source.ToArray());

    FastList<int32_t> target;
    target.Add(99);
    // Copying replaces what the target held: the 99 is gone, and the next Add lands at index 10.
    source.CopyTo(target);
    EXPECT_EQ(target.Count(), 10);
    EXPECT_EQ(target.Capacity(), 16);
    EXPECT_EQ(target.ToArray(), source.ToArray());
    target.Add(10);
    EXPECT_EQ(target[10], 10);

    FastList<int32_t> output;
    output.Add(5);
    // Enumerate overwrites its output in the same way instead of appending to it.
    source.Enumerate(output);
    EXPECT_EQ(output.ToArray(), source.ToArray());

    const FastList<int32_t> wrapped(std::vector<int32_t>{4, 5, 6});
    EXPECT_EQ(wrapped.Count(), 3);
    EXPECT_EQ(wrapped.Capacity(), 3);
}

TEST(FastList, RemovesInOrderAndClearsWhatElementsHold) {
    FastList<std::shared_ptr<int32_t>> list;
    // The test keeps its own references, so use_count shows what the list still holds.
    const auto a = std::make_shared<int32_t>(1);
    const auto b = std::make_shared<int32_t>(2);
    const auto c = std::make_shared<int32_t>(3);
    list.Add(a);
    list.Add(b);
    list.Add(c);
    EXPECT_TRUE(list.Remove(b));
    EXPECT_FALSE(list.Remove(b));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1], c);
    // Index 2 is past the count but readable, since indexing checks only the storage.
    EXPECT_EQ(list[2], nullptr) << "the freed slot lets go";
    // RemoveAt, unlike indexing, checks against the count, which is now 2.
    EXPECT_THROW(list.RemoveAt(2), RangeError);
    list.Reverse();
    EXPECT_EQ(list[0], c);
    EXPECT_TRUE(list.Contains(a));

    list.FastClear();
    EXPECT_EQ(list.Count(), 0);
    // One reference is the test's and one is still in the list's storage, although the count is 0.
    EXPECT_EQ(a.use_count(), 2) << "a fast clear keeps the storage";
    list.Clear();
    EXPECT_EQ(a.use_count(), 1);
}

TEST(FastList, AWalkSeesWhatIsAddedDuringItAndTheTextListsTheElements) {
    FastList<int32_t> list;
    list.Add(1);
    list.Add(2);
    std::vector<int32_t> seen;
    // The walk has to compare with the current count at each step. Visiting 1 adds 3 and visiting
    // 2 adds 4; those two add nothing, so it ends.
    for (const int32_t item : list) {
        seen.push_back(item);
        if (item < 3)
            list.Add(item + 2);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(list.ToString(), "FastList<int>: 1, 2, 3, 4");
    EXPECT_EQ(FastList<int32_t>().ToString(), "FastList<int>");
}

using Tagged = std::pair<int32_t, char>;
// Compares the number only, so the letter tells equal elements apart. The difference must fit in
// 32 bits, as it does for the small numbers used here.
int32_t ByNumber(const Tagged& a, const Tagged& b) {
    return a.first - b.first;
}

TEST(FastSorter, KeepsOrderPutsAnEqualElementAfterTheOneMetAndPopsAtBothEnds) {
    FastSorter<Tagged> sorter(ByNumber);
    // (2, 'd') arrives when (2, 'c') is already in place and must end up behind it.
    for (const Tagged item : {Tagged{3, 'a'}, {1, 'b'}, {2, 'c'}, {2, 'd'}})
        sorter.Add(item);
    EXPECT_EQ(sorter.PeekMin(), Tagged(1, 'b'));
    EXPECT_EQ(sorter.PeekMax(), Tagged(3, 'a'));
    EXPECT_EQ(sorter[1], Tagged(2, 'c'));
    EXPECT_EQ(sorter[2], Tagged(2, 'd'));
    EXPECT_EQ(sorter.PopMin(), Tagged(1, 'b'));
    EXPECT_EQ(sorter.PopMax(), Tagged(3, 'a'));
    EXPECT_EQ(sorter.Count(), 2);
    sorter.PopMax();
    sorter.PopMax();
    // The two pops above took the last elements; popping or peeking at nothing throws.
    EXPECT_THROW(sorter.PopMin(), RangeError);
    EXPECT_THROW(sorter.PeekMax(), RangeError);
    sorter.Add({5, 'e'});
    EXPECT_EQ(sorter.GetIndex(0), 0) << "an emptied sorter starts again at the front";
}

TEST(FastSorter, InsertsOnEitherSideOfARunThatHasMovedAlongItsStorage) {
    FastSorter<int32_t> sorter;
    std::vector<int32_t> expected;
    // Pops at the front leave room there, which later insertions near the front use.
    const int32_t adds[] = {50, 10, 40, 20, 30, 60, 70, 80, 5, 45, 15, 25, 35, 65, 12, 13, 14, 90, 1, 2};
    // Six of the twenty insertions are followed by a pop of the smallest, so 14 elements remain
    // for the final drain.
    for (int32_t i = 0; i < 20; ++i) {
        sorter.Add(adds[i]);
        // upper_bound gives the position after any equal element, the same rule the sorter
        // follows.
        expected.insert(std::upper_bound(expected.begin(), expected.end(), adds[i]), adds[i]);
        if (i % 3 == 2) {
            EXPECT_EQ(sorter.PopMin(), expected.front());
            expected.erase(expected.begin());
        }
    }
    std::vector<int32_t> drained;
    while (sorter.Count() > 0)
        drained.push_back(sorter.PopMin());
    EXPECT_EQ(drained, expected);
}

// A key that names its own hash code, so a test can aim at a particular slot.
struct Coded {
    int32_t code;
    int32_t GetHashCode() const { return code; }
};

TEST(FastDictionary, FindsEntriesByHashCodeAndRefusesACodeWhoseSlotIsHeld) {
    FastDictionary<int32_t, std::string> dictionary;
    EXPECT_TRUE(dictionary.Add(7, "seven"));
    EXPECT_FALSE(dictionary.Add(7, "again"));
    // There are 4096 slots, so 7 and 4103 share one. The newcomer is refused, not chained, and the
    // entry for 7 stays as it was.
    EXPECT_FALSE(dictionary.Add(7 + 4096, "collides")) << "the same slot, another code";
    EXPECT_FALSE(dictionary.Add(-7, "collides")) << "a negative code takes the slot of its magnitude";
    // The magnitude 4105 leaves 9 when divided by 4096, so this entry blocks key 9 below.
    EXPECT_TRUE(dictionary.Add(-9 - 4096, "minus"));
    EXPECT_FALSE(dictionary.Add(9, "collides"));
    EXPECT_EQ(dictionary[7], "seven");
    EXPECT_EQ(dictionary[-9 - 4096], "minus");
    // The slot is occupied, but its stored code is 7, so the lookup compares codes and not just
    // slots.
    EXPECT_FALSE(dictionary.ContainsKey(7 + 4096));
    EXPECT_THROW(dictionary[7 + 4096], RangeError);

    std::string value = "stale";
    EXPECT_FALSE(dictionary.TryGetValue(8, value));
    // A failed lookup resets the output, and the old value does not survive.
    EXPECT_EQ(value, "");
    EXPECT_TRUE(dictionary.Remove(7));
    EXPECT_FALSE(dictionary.Remove(7));
    EXPECT_FALSE(dictionary.TryGetValue(7, value));
    // Removing 7 freed the slot, so the code refused earlier now fits.
    EXPECT_TRUE(dictionary.Add(7 + 4096, "now free"));
    EXPECT_EQ(dictionary[7 + 4096], "now free");

    FastDictionary<Coded, int32_t> by_code;
    // 4095 is the last slot.
    EXPECT_TRUE(by_code.Add({4095}, 1));
    EXPECT_TRUE(by_code.ContainsKey({4095}));
    EXPECT_FALSE(by_code.ContainsKey({4094}));
    FastDictionary<int64_t, int32_t> wide;
    // The halves 1 and 0 fold into code 1, the same code as key 1.
    EXPECT_TRUE(wide.Add(INT64_C(1) << 32, 1));
    EXPECT_FALSE(wide.Add(1, 2)) << "a 64-bit key folds its halves into one code";
}

// Collects what iteration yields, which is the counted elements and not the whole buffer.
template <class T>
std::vector<T> Walk(const BetterList<T>& list) {
    std::vector<T> items;
    for (const T& item : list)
        items.push_back(item);
    return items;
}

TEST(BetterList, StartsWithoutABufferAndGrowsTo32ThenDoubles) {
    BetterList<int32_t> list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.ToArray().empty());
    EXPECT_TRUE(Walk(list).empty());
    // Popping an empty list gives a default value, where the sorter would throw.
    EXPECT_EQ(list.Pop(), 0);
    // The first Add allocates 32 slots and the 33rd doubles them.
    for (int32_t i = 0; i < 33; ++i)
        list.Add(i);
    EXPECT_EQ(list.Capacity(), 64);
    list.Clear();
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list.Count(), 0);
    // Unlike Clear, this gives up the buffer as well.
    list.Release();
    EXPECT_EQ(list.Capacity(), 0);
}

TEST(BetterList, WritingPastTheCountAddsOneWhateverTheIndex) {
    BetterList<int32_t> list;
    // The value goes to slot 5 but the count rises only to 1, so the one counted element is slot
    // 0, still at its default.
    list.Set(5, 9);
    EXPECT_EQ(list.Capacity(), 32);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Get(5), 9);
    EXPECT_EQ(list.Get(0), 0);
    EXPECT_THROW(list.Get(100), RangeError);
    EXPECT_THROW(list.Set(-1, 1), RangeError);
    // Trimming cuts the buffer down to one slot, and the 9 in slot 5 is lost.
    EXPECT_EQ(list.ToArray(), std::vector<int32_t>{0}) << "the trim keeps the counted elements only";
}

TEST(BetterList, InsertsRemovesAndPopsInPlace) {
    BetterList<std::string> list;
    list.Add("b");
    list.Insert(0, "a");
    // An index that is negative or past the count appends at the end.
    list.Insert(-1, "c");
    list.Insert(list.Count() + 3, "d");
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(list.IndexOf("c"), 2);
    EXPECT_TRUE(list.Remove("b"));
    EXPECT_FALSE(list.Remove("b"));
    EXPECT_EQ(list.Buffer()[3], "") << "the slot left at the end is cleared";
    // An index out of range removes nothing; the return value is the count after the call.
    EXPECT_EQ(list.RemoveAt(7), 3);
    EXPECT_EQ(list.RemoveAt(0), 2);
    EXPECT_EQ(list.Pop(), "d");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.Contains("d"));
    // ToArray trims the buffer to the count and returns a reference to it, so what the caller
    // holds is the list's own storage and not a copy.
    const std::vector<std::string>& trimmed = list.ToArray();
    EXPECT_EQ(&trimmed, &list.Buffer()) << "the buffer itself";
    EXPECT_EQ(trimmed, std::vector<std::string>{"c"});
}

TEST(BetterList, SortsInPlaceKeepingEqualElementsInOrder) {
    BetterList<Tagged> list;
    for (const Tagged item : {Tagged{3, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}, {2, 'f'}})
        list.Add(item);
    list.Sort(ByNumber);
    EXPECT_EQ(Walk(list), (std::vector<Tagged>{{0, 'e'}, {1, 'b'}, {1, 'd'}, {2, 'c'}, {2, 'f'}, {3, 'a'}}));
    // This list has no buffer at all, and sorting must cope with that.
    BetterList<Tagged> empty;
    empty.Sort(ByNumber);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(Shortcuts, ShiftsRunsThatOverlapThemselves) {
    std::vector<int32_t> right = {0, 1, 2, 3, 4, 5};
    // Elements 1 to 3 move two places right, and index 3 is both source and target. Copying from
    // the front would overwrite the 3 before it was read, so the order has to protect it.
    Shortcuts::Shift(right, 1, 4, 2);
    EXPECT_EQ(right, (std::vector<int32_t>{0, 1, 2, 1, 2, 3}));
    std::vector<int32_t> left = {0, 1, 2, 3, 4, 5};
    // Moving left has the opposite need: here the front must be copied first.
    Shortcuts::Shift(left, 2, 6, -2);
    EXPECT_EQ(left, (std::vector<int32_t>{2, 3, 4, 5, 4, 5}));
    // The end, 6, moved by 1 would fall outside the six elements.
    EXPECT_THROW(Shortcuts::Shift(left, 4, 6, 1), RangeError);
    // A shift by 0 returns without checking the range, although 9 is past the end.
    Shortcuts::Shift(left, 4, 9, 0);
    // Clearing resets the elements and keeps the length at 6.
    Shortcuts::ClearArray(left);
    EXPECT_EQ(left, std::vector<int32_t>(6, 0));
}

TEST(Shortcuts, TakesBitIndexesModuloTheMaskWidth) {
    uint64_t wide = 0;
    Shortcuts::SetBitTrue(wide, 40);
    // 104 modulo 64 is 40, the bit just set.
    EXPECT_TRUE(Shortcuts::GetBit(wide, 104));
    EXPECT_FALSE(Shortcuts::GetBit(wide, 41));
    // The top bit and bit 40 both need a 64-bit one to be shifted; a 32-bit one could not reach
    // them.
    Shortcuts::SetBitTrue(wide, 63);
    EXPECT_EQ(wide, (uint64_t{1} << 40) | (uint64_t{1} << 63));
    Shortcuts::SetBitFalse(wide, 104);
    EXPECT_EQ(wide, uint64_t{1} << 63);

    uint32_t narrow = 0;
    // In a 32-bit mask 33 wraps to bit 1, which has the value 2.
    Shortcuts::SetBitTrue(narrow, 33);
    EXPECT_EQ(narrow, 2u);
    EXPECT_TRUE(Shortcuts::GetBit(narrow, 1));
    Shortcuts::SetBitFalse(narrow, 1);
    EXPECT_EQ(narrow, 0u);
}

}  // namespace
}  // namespace kavo::KavoGame
