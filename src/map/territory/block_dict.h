#pragma once

#include <cstdint>

#include "base/ordered_map.h"

/// The alliance territory of one server region: which alliance holds each block, by the server's newest data.
namespace kavo::territory {

/// Blocks per server region on each axis.
inline constexpr int32_t kBidBase = 400;

enum class BlockStatus : int32_t { Empty = 0, InQueue = 1, Occupied = 2 };
enum class DisplayType : int32_t { Empty = 0, Invalid = 1, Occupied = 2, Constructing = 3 };

struct Coords {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Coords&) const = default;
};

struct BlockValue {
    int64_t Aid = 0;
    BlockStatus Status = BlockStatus::Empty;
    int64_t SvrSeq = 0;
    DisplayType Display = DisplayType::Empty;
};

/// The packed block number of a region-local block, and back.
inline int32_t Coords2Bid(Coords coords) {
    return coords.x + coords.y * kBidBase;
}
inline Coords Bid2Coords(int32_t bid) {
    return {bid % kBidBase, bid / kBidBase};
}
/// Division truncates toward zero, so a block at -1 counts as the same region as one at 0; the store holds nothing
/// below 0, which keeps such a block out of every region.
inline bool IsSameSvr(Coords a, Coords b) {
    return a.x / kBidBase == b.x / kBidBase && a.y / kBidBase == b.y / kBidBase;
}

/// The stored blocks by key (x mod 400) × 1000 + (y mod 400), walked in the order of the map beneath.
class BlockDict {
public:
    /// `item_count` values are ready; more are made, with a complaint, when they run out.
    explicit BlockDict(int32_t item_count);

    static int32_t Key(int32_t x, int32_t y) { return x % kBidBase * 1000 + y % kBidBase; }

    /// A block outside 0..399 raises `RangeError`. An equal or older sequence number changes nothing.
    bool Set(int32_t x, int32_t y, int64_t aid, int64_t seq, BlockStatus status, DisplayType display);
    /// The square of side 2 × (size / 2) + 1 around (x, y), without the cells outside the region.
    bool SetArea(int32_t x, int32_t y, int32_t size, int64_t aid, int64_t seq, BlockStatus status, DisplayType display);
    bool Remove(int32_t x, int32_t y);
    void Clear();

    /// The empty value for a block that is not stored.
    const BlockValue& At(int32_t x, int32_t y) const;
    const BlockValue& At(Coords coords) const { return At(coords.x, coords.y); }
    /// Only the status of a stored block may be changed through this.
    BlockValue* Find(Coords coords);

    OrderedMap<int32_t, BlockValue>& Map() { return m_map; }
    const OrderedMap<int32_t, BlockValue>& Map() const { return m_map; }
    int32_t FreeCount() const { return m_free; }

private:
    static void CheckInRegion(int32_t x, int32_t y);

    OrderedMap<int32_t, BlockValue> m_map;
    /// How many of the values made at the start are not in use.
    int32_t m_free;
};

}  // namespace kavo::territory
