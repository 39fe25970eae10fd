/*
 * Checks that objects made in an arena live as long as their own shared pointers and not as long
 * as the handle that made them. Counted keeps a count of living objects outside itself, which
 * shows when destructors run. The second test covers objects that an ordinary block has no place
 * for.
 */
#include "base/shared_arena.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace kavo {
namespace {

// The counter belongs to the test and must outlive the objects. A copy would be counted down but
// not up, so objects are made in place and passed on by pointer.
struct Counted {
    explicit Counted(int32_t value, int32_t& alive) : m_value(value), m_alive(alive) { ++m_alive; }
    ~Counted() { --m_alive; }
    int32_t m_value;
    int32_t& m_alive;
};

TEST(SharedArena, ObjectsOutliveTheHandleAndDieOneByOne) {
    int32_t alive = 0;
    std::vector<std::shared_ptr<Counted>> objects;
    {
        // The handle goes away at the end of this scope, while the pointers in objects stay.
        SharedArena::Handle arena;
        // Enough of them to fill several blocks.
        for (int32_t i = 0; i < 2000; ++i)
            objects.push_back(arena.MakeShared<Counted>(i, alive));
    }
    EXPECT_EQ(alive, 2000);
    for (int32_t i = 0; i < 2000; ++i)
        ASSERT_EQ(objects[static_cast<size_t>(i)]->m_value, i) << "no object overlaps another";
    // Dropping half of the pointers must end just those objects. The arena may not hold them until
    // the last one goes.
    objects.erase(objects.begin(), objects.begin() + 1000);
    EXPECT_EQ(alive, 1000);
    // A weak pointer needs its control block after the object is gone, so that block has to stay
    // readable past the last destructor.
    const std::weak_ptr<Counted> last = objects.back();
    objects.clear();
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(last.expired());
}

TEST(SharedArena, LargeAndOverAlignedObjectsGetRoomOfTheirOwn) {
    struct alignas(64) Aligned {
        std::array<uint8_t, 3> m_bytes{};
    };
    // Twice the size of a block, so no block of the usual size can hold it.
    struct Large {
        std::array<uint8_t, SharedArena::kBlockSize * 2> m_bytes{};
    };
    SharedArena::Handle arena;
    const auto small = arena.MakeShared<uint8_t>(uint8_t{7});
    const auto large = arena.MakeShared<Large>();
    const auto aligned = arena.MakeShared<Aligned>();
    // Writes to the very last byte. If the large object had too little room, this could spoil a
    // neighbour, which is what the check on small looks for.
    large->m_bytes.back() = 9;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(aligned.get()) % 64, 0u);
    EXPECT_EQ(*small, 7);
    EXPECT_EQ(large->m_bytes.back(), 9);
}

}  // namespace
}  // namespace kavo
