#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kavo::detail {

/// The hash index of an `OrderedMap`: from a key's hash to the slot that holds its entry. It is one flat, linearly
/// probed array, at most half full, so it allocates nothing for an entry and keeps no copy of a key.
class SlotIndex {
public:
    /// Spreads hashes, since that of an integer or a pointer is the value itself.
    static uint32_t Mix(size_t hash) { return static_cast<uint32_t>((hash * uint64_t{0x9E3779B97F4A7C15}) >> 32); }

    bool IsBuilt() const { return !m_cells.empty(); }

    template <class HoldsKey>
    std::optional<size_t> Find(uint32_t hash, HoldsKey holds_key) const {
        for (size_t at = Wrap(hash); m_cells[at].IsUsed(); at = Wrap(at + 1))
            if (m_cells[at].m_hash == hash && holds_key(m_cells[at].m_slot))
                return m_cells[at].m_slot;
        return std::nullopt;
    }

    /// The map hands out slots from 0 up, so the highest bounds the number of entries.
    void Add(uint32_t hash, size_t slot) {
        while (2 * (slot + 1) > m_cells.size())
            Grow();
        Place({hash, static_cast<uint32_t>(slot)});
    }

    /// The slot must be in the index.
    void Remove(uint32_t hash, size_t slot) {
        size_t at = Wrap(hash);
        while (m_cells[at].m_slot != slot)
            at = Wrap(at + 1);
        m_cells[at] = {};
        // A search stops at a free cell, so the rest of the run must be placed anew.
        for (at = Wrap(at + 1); m_cells[at].IsUsed(); at = Wrap(at + 1))
            Place(std::exchange(m_cells[at], {}));
    }

private:
    static constexpr size_t kFirstSize = 32;

    struct Cell {
        bool IsUsed() const { return m_slot != UINT32_MAX; }

        uint32_t m_hash = 0;
        uint32_t m_slot = UINT32_MAX;
    };

    size_t Wrap(size_t position) const { return position & (m_cells.size() - 1); }

    void Place(Cell cell) {
        size_t at = Wrap(cell.m_hash);
        while (m_cells[at].IsUsed())
            at = Wrap(at + 1);
        m_cells[at] = cell;
    }

    void Grow() {
        for (const Cell cell : std::exchange(m_cells, std::vector<Cell>(std::max(kFirstSize, 2 * m_cells.size()))))
            if (cell.IsUsed())
                Place(cell);
    }

    std::vector<Cell> m_cells;
};

}  // namespace kavo::detail
