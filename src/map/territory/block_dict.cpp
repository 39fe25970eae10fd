/*
 * Keeps one entry per cell in flat arrays, plus a list of slots that fixes the order in which
 * stored blocks are walked. A cell's number in m_slot_of_cell says whether it is stored, so `Set`,
 * `Remove` and `Clear` must change the value, sequence number, slot tables and counts together.
 * `SetArea` goes through `Set` cell by cell and follows the same sequence rule.
 */
#include "map/territory/block_dict.h"

#include <fmt/format.h>

#include "base/console.h"

namespace kavo::territory {
namespace {

const BlockValue kEmptyBlockValue;

}  // namespace

const BlockValue& BlockDict::EmptyValue() {
    return kEmptyBlockValue;
}

BlockDict::BlockDict(int32_t item_count)
    : m_cells(static_cast<size_t>(kBidBase) * kBidBase),
      m_seqs(static_cast<size_t>(kBidBase) * kBidBase, 0),
      m_slot_of_cell(static_cast<size_t>(kBidBase) * kBidBase, -1),
      m_free(std::max(item_count, 0)) {
    m_slots.reserve(static_cast<size_t>(std::min(m_free, kBidBase * kBidBase)));
}

void BlockDict::CheckInRegion(int32_t x, int32_t y) {
    if (!InRegion(x) || !InRegion(y))
        throw RangeError(fmt::format("territory block ({}, {}) is outside 0..399", x, y));
}

bool BlockDict::Set(int32_t x, int32_t y, int64_t aid, int64_t seq, BlockStatus status, DisplayType display) {
    CheckInRegion(x, y);
    // `Find` reads an Empty status as no block, so a block stored with it would hold a slot yet
    // never be found.
    if (status == BlockStatus::Empty)
        throw RangeError("a stored block cannot be empty");
    const int32_t cell = CellOf(x, y);
    int32_t& slot = m_slot_of_cell[static_cast<size_t>(cell)];
    BlockValue& value = m_cells[static_cast<size_t>(cell)];
    int64_t& stored_seq = m_seqs[static_cast<size_t>(cell)];
    // Sequence numbers count only for a stored cell: 7 over a stored 7 is refused and 8 replaces
    // it, while a cell that is not stored takes any number, even 0.
    if (slot >= 0 && stored_seq >= seq)
        return false;
    if (slot < 0) {
        if (m_free > 0)
            --m_free;
        else
            console::LogError("-------- Item not full, check the item size");
        if (!m_freed_slots.empty()) {
            slot = m_freed_slots.back();
            m_freed_slots.pop_back();
            m_slots[static_cast<size_t>(slot)] = cell;
        } else {
            slot = static_cast<int32_t>(m_slots.size());
            m_slots.push_back(cell);
        }
        ++m_count;
    }
    value = {.Aid = aid, .Display = display, .Status = status};
    stored_seq = seq;
    return true;
}

bool BlockDict::SetArea(int32_t x, int32_t y, int32_t size, int64_t aid, int64_t seq, BlockStatus status,
                        DisplayType display) {
    // Only the part of the square inside the region is visited, in the same order.
    const int64_t half = size / 2;
    const int64_t last = kBidBase - 1;
    bool changed = false;
    // With x = 0 and size 3, half is 1 and cx runs over 0..1 instead of -1..1, so `Set` gets no
    // cell outside the region. The 64-bit bounds keep x + half from overflowing.
    for (int64_t cx = std::max<int64_t>(int64_t{x} - half, 0); cx <= std::min<int64_t>(int64_t{x} + half, last); ++cx)
        for (int64_t cy = std::max<int64_t>(int64_t{y} - half, 0); cy <= std::min<int64_t>(int64_t{y} + half, last);
             ++cy)
            changed |= Set(static_cast<int32_t>(cx), static_cast<int32_t>(cy), aid, seq, status, display);
    return changed;
}

bool BlockDict::Remove(int32_t x, int32_t y) {
    CheckInRegion(x, y);
    const int32_t cell = CellOf(x, y);
    int32_t& slot = m_slot_of_cell[static_cast<size_t>(cell)];
    if (slot < 0)
        return false;
    // The slot is emptied in place so that the others keep their order. Its number is saved before
    // `slot`, a reference into m_slot_of_cell, becomes -1.
    m_slots[static_cast<size_t>(slot)] = -1;
    m_freed_slots.push_back(slot);
    slot = -1;
    m_cells[static_cast<size_t>(cell)] = kEmptyBlockValue;
    m_seqs[static_cast<size_t>(cell)] = 0;
    --m_count;
    ++m_free;
    return true;
}

void BlockDict::Clear() {
    for (const int32_t cell : m_slots)
        if (cell >= 0) {
            m_slot_of_cell[static_cast<size_t>(cell)] = -1;
            m_cells[static_cast<size_t>(cell)] = kEmptyBlockValue;
            m_seqs[static_cast<size_t>(cell)] = 0;
        }
    m_slots.clear();
    // These numbers index the list just emptied; one left here would make a later `Set` write past
    // its end.
    m_freed_slots.clear();
    m_free += m_count;
    m_count = 0;
}

int64_t BlockDict::SvrSeq(int32_t x, int32_t y) const {
    return InRegion(x) && InRegion(y) ? m_seqs[static_cast<size_t>(CellOf(x, y))] : 0;
}

}  // namespace kavo::territory
