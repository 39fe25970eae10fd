#include "map/territory/block_dict.h"

#include <fmt/format.h>

#include "base/console.h"

namespace kavo::territory {
namespace {

const BlockValue kEmptyBlockValue;

bool InRegion(int32_t v) {
    return v >= 0 && v < kBidBase;
}

}  // namespace

BlockDict::BlockDict(int32_t item_count)
    : m_cells(static_cast<size_t>(kBidBase) * kBidBase),
      m_slot_of_cell(static_cast<size_t>(kBidBase) * kBidBase, -1),
      m_free(std::max(item_count, 0)) {
    m_slots.reserve(static_cast<size_t>(m_free));
}

void BlockDict::CheckInRegion(int32_t x, int32_t y) {
    if (!InRegion(x) || !InRegion(y))
        throw RangeError(fmt::format("territory block ({}, {}) is outside 0..399", x, y));
}

bool BlockDict::Set(int32_t x, int32_t y, int64_t aid, int64_t seq, BlockStatus status, DisplayType display) {
    CheckInRegion(x, y);
    const int32_t cell = CellOf(x, y);
    int32_t& slot = m_slot_of_cell[static_cast<size_t>(cell)];
    BlockValue& value = m_cells[static_cast<size_t>(cell)];
    if (slot >= 0 && value.SvrSeq >= seq)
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
    value = {aid, status, seq, display};
    return true;
}

bool BlockDict::SetArea(int32_t x, int32_t y, int32_t size, int64_t aid, int64_t seq, BlockStatus status,
                        DisplayType display) {
    const int32_t half = size / 2;
    bool changed = false;
    for (int32_t dx = -half; dx <= half; ++dx)
        for (int32_t dy = -half; dy <= half; ++dy)
            if (InRegion(x + dx) && InRegion(y + dy))
                changed |= Set(x + dx, y + dy, aid, seq, status, display);
    return changed;
}

bool BlockDict::Remove(int32_t x, int32_t y) {
    CheckInRegion(x, y);
    const int32_t cell = CellOf(x, y);
    int32_t& slot = m_slot_of_cell[static_cast<size_t>(cell)];
    if (slot < 0)
        return false;
    m_slots[static_cast<size_t>(slot)] = -1;
    m_freed_slots.push_back(slot);
    slot = -1;
    m_cells[static_cast<size_t>(cell)] = kEmptyBlockValue;
    --m_count;
    ++m_free;
    return true;
}

void BlockDict::Clear() {
    for (const int32_t cell : m_slots)
        if (cell >= 0) {
            m_slot_of_cell[static_cast<size_t>(cell)] = -1;
            m_cells[static_cast<size_t>(cell)] = kEmptyBlockValue;
        }
    m_slots.clear();
    m_freed_slots.clear();
    m_free += m_count;
    m_count = 0;
}

const BlockValue& BlockDict::At(int32_t x, int32_t y) const {
    if (!InRegion(x) || !InRegion(y))
        return kEmptyBlockValue;
    return m_cells[static_cast<size_t>(CellOf(x, y))];
}

BlockValue* BlockDict::Find(Coords coords) {
    if (!InRegion(coords.x) || !InRegion(coords.y))
        return nullptr;
    const int32_t cell = CellOf(coords.x, coords.y);
    return m_slot_of_cell[static_cast<size_t>(cell)] >= 0 ? &m_cells[static_cast<size_t>(cell)] : nullptr;
}

}  // namespace kavo::territory
