#pragma once

#include <cstdint>
#include <vector>

#include "base/error.h"

/// The alliance territory of one server region: which alliance holds each block, by the server's newest data.
namespace kavo::territory {

/// Blocks per server region on each axis.
inline constexpr int32_t kBidBase = 400;

enum class BlockStatus : int8_t { Empty = 0, InQueue = 1, Occupied = 2 };
/// A value that scripts send outside these four is kept as it is.
enum class DisplayType : int32_t { Empty = 0, Invalid = 1, Occupied = 2, Constructing = 3 };

struct Coords {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Coords&) const = default;
};

/// What a region pass reads of a block. Its sequence number is kept beside it (`BlockDict::SvrSeq`), so that a fill
/// walks 16 bytes a block.
struct BlockValue {
    int64_t Aid = 0;
    DisplayType Display = DisplayType::Empty;
    BlockStatus Status = BlockStatus::Empty;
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

/// The stored blocks by key (x mod 400) × 1000 + (y mod 400). They are walked in the order of their slots: a new
/// block takes the slot freed last, or else a new one at the end.
class BlockDict {
public:
    /// `item_count` values are ready; more are made, with a complaint, when they run out.
    explicit BlockDict(int32_t item_count);

    static int32_t Key(int32_t x, int32_t y) { return x % kBidBase * 1000 + y % kBidBase; }

    /// A block outside 0..399 raises `RangeError`. An equal or older sequence number changes nothing.
    /// `status` is never `Empty`, which marks a block that is not stored.
    bool Set(int32_t x, int32_t y, int64_t aid, int64_t seq, BlockStatus status, DisplayType display);
    /// The square of side 2 × (size / 2) + 1 around (x, y), without the cells outside the region.
    bool SetArea(int32_t x, int32_t y, int32_t size, int64_t aid, int64_t seq, BlockStatus status, DisplayType display);
    bool Remove(int32_t x, int32_t y);
    void Clear();

    /// The empty value for a block that is not stored.
    const BlockValue& At(int32_t x, int32_t y) const {
        return InRegion(x) && InRegion(y) ? m_cells[static_cast<size_t>(CellOf(x, y))] : EmptyValue();
    }
    const BlockValue& At(Coords coords) const { return At(coords.x, coords.y); }
    /// Only the status of a stored block, never `Empty`, may be changed through this.
    BlockValue* Find(Coords coords) {
        if (!InRegion(coords.x) || !InRegion(coords.y))
            return nullptr;
        BlockValue& value = m_cells[static_cast<size_t>(CellOf(coords.x, coords.y))];
        return value.Status != BlockStatus::Empty ? &value : nullptr;
    }

    /// The sequence number of the server's data for a stored block, else 0.
    int64_t SvrSeq(int32_t x, int32_t y) const;

    int32_t Size() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    /// Calls `visit(key, value)` for each stored block in slot order. `visit` may change statuses, nothing else.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (const int32_t cell : m_slots)
            if (cell >= 0)
                visit(KeyOfCell(cell), m_cells[static_cast<size_t>(cell)]);
    }
    int32_t FreeCount() const { return m_free; }
    /// Raises `RangeError` for a block outside the region, as `Set` and `Remove` do.
    static void CheckInRegion(int32_t x, int32_t y);

private:
    static bool InRegion(int32_t v) { return v >= 0 && v < kBidBase; }
    static const BlockValue& EmptyValue();
    /// Rows of x, as blocks usually arrive.
    static int32_t CellOf(int32_t x, int32_t y) { return y * kBidBase + x; }
    static int32_t KeyOfCell(int32_t cell) { return cell % kBidBase * 1000 + cell / kBidBase; }

    /// Every block of the region, stored or not, so that a fill reads its neighbours close by.
    std::vector<BlockValue> m_cells;
    std::vector<int64_t> m_seqs;
    /// The slot of each cell, or -1.
    std::vector<int32_t> m_slot_of_cell;
    /// The cell in each slot, or -1 for a freed slot.
    std::vector<int32_t> m_slots;
    std::vector<int32_t> m_freed_slots;
    int32_t m_count = 0;
    /// How many of the values made at the start are not in use.
    int32_t m_free;
};

}  // namespace kavo::territory
