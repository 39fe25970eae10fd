/*
 * Keeps the open nodes of a grid search in a heap and the state of each node in arrays that
 * outlast the search. Run calls Reset, opens the start, then pops the lowest key, closes that node
 * and opens its neighbours. Each heap move also updates the positions array, which Open relies on
 * to find a node whose key must fall.
 */
#include "platform/pathfinding/astar.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kavo::pathfinding {

void GridAStar::Heap::SiftUp(size_t child, std::vector<int32_t>& positions) {
    const Entry moving = m_entries[child];
    while (child > 0) {
        const size_t parent = (child - 1) / 2;
        // Stopping on equal keys leaves the entry that is already higher in its place.
        if (moving.m_key >= m_entries[parent].m_key)
            break;
        m_entries[child] = m_entries[parent];
        positions[m_entries[child].m_node] = static_cast<int32_t>(child);
        child = parent;
    }
    m_entries[child] = moving;
    positions[moving.m_node] = static_cast<int32_t>(child);
}

void GridAStar::Heap::Push(Entry entry, std::vector<int32_t>& positions) {
    m_entries.push_back(entry);
    SiftUp(m_entries.size() - 1, positions);
}

void GridAStar::Heap::Lower(int32_t position, uint64_t key, std::vector<int32_t>& positions) {
    m_entries[position].m_key = key;
    SiftUp(position, positions);
}

GridAStar::Entry GridAStar::Heap::Pop(std::vector<int32_t>& positions) {
    const Entry top = m_entries.front();
    const Entry moving = m_entries.back();
    m_entries.pop_back();
    // The only entry was the top itself, so there is nothing to put back at the root.
    if (m_entries.empty())
        return top;
    size_t parent = 0;
    for (;;) {
        const size_t left = parent * 2 + 1;
        if (left >= m_entries.size())
            break;
        const size_t right = left + 1;
        const size_t least = right < m_entries.size() && m_entries[right].m_key < m_entries[left].m_key ? right : left;
        if (m_entries[least].m_key >= moving.m_key)
            break;
        m_entries[parent] = m_entries[least];
        positions[m_entries[parent].m_node] = static_cast<int32_t>(parent);
        parent = least;
    }
    m_entries[parent] = moving;
    positions[moving.m_node] = static_cast<int32_t>(parent);
    return top;
}

void GridAStar::Reset(int32_t count) {
    m_heap.Clear();
    m_closed_order.clear();
    // Raising m_search makes all old marks stale without touching the arrays. They are wiped only
    // when the size changes or the number would outgrow its 28 bits; counting then restarts at 1,
    // so a zero mark is unseen.
    if (std::cmp_not_equal(m_nodes.size(), count) || m_search == kLastSearch) {
        m_nodes.assign(count, NodeState());
        m_positions.assign(count, 0);
        m_search = 0;
    }
    ++m_search;
}

void GridAStar::Open(int32_t node, int32_t x, int32_t z, int32_t step, int32_t cost) {
    NodeState& state = m_nodes[node];
    const bool open = Seen(state);
    // An equal cost changes nothing, so the first way found to a node is kept.
    if (open && ((state.m_mark & kClosed) || state.m_cost <= cost))
        return;
    state = {m_search << 4 | static_cast<uint32_t>(step), cost};
    // The cost of the cheapest way on an open grid: diagonally as far as both axes go, then straight.
    const int32_t dx = std::abs(x - m_goal_x);
    const int32_t dz = std::abs(z - m_goal_z);
    // For 3 across and 1 along this gives 3000 + 414 = 3414, which is one diagonal and two
    // straight steps.
    const auto estimate = static_cast<uint32_t>(1000 * std::max(dx, dz) + 414 * std::min(dx, dz));
    const auto total = static_cast<uint32_t>(cost) + estimate;
    // The total fills the high half, so the remaining estimate decides only between equal totals.
    const uint64_t key = uint64_t{total} << 32 | estimate;
    if (open)
        m_heap.Lower(m_positions[node], key, m_positions);
    else
        m_heap.Push({key, node}, m_positions);
}

}  // namespace kavo::pathfinding
