#include "platform/pathfinding/astar.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kavo::pathfinding {

void GridAStar::Heap::Push(Entry entry) {
    m_entries.push_back(entry);
    size_t child = m_entries.size() - 1;
    while (child > 0) {
        const size_t parent = (child - 1) / 2;
        if (!(m_entries[child] < m_entries[parent]))
            break;
        std::swap(m_entries[child], m_entries[parent]);
        child = parent;
    }
}

GridAStar::Entry GridAStar::Heap::Pop() {
    const Entry top = m_entries.front();
    m_entries.front() = m_entries.back();
    m_entries.pop_back();
    size_t parent = 0;
    for (;;) {
        const size_t left = parent * 2 + 1;
        if (left >= m_entries.size())
            break;
        const size_t right = left + 1;
        const size_t least = right < m_entries.size() && m_entries[right] < m_entries[left] ? right : left;
        if (!(m_entries[least] < m_entries[parent]))
            break;
        std::swap(m_entries[least], m_entries[parent]);
        parent = least;
    }
    return top;
}

void GridAStar::Reset(int32_t count) {
    m_heap.Clear();
    m_closed_order.clear();
    if (std::cmp_not_equal(m_seen.size(), count) || m_search == UINT32_MAX) {
        m_seen.assign(count, 0);
        m_closed.assign(count, 0);
        m_cost.assign(count, 0);
        m_parent.assign(count, -1);
        m_search = 0;
    }
    ++m_search;
}

int32_t GridAStar::Estimate(int32_t from) const {
    // The cost of the cheapest way on an open grid: diagonally as far as both axes go, then straight.
    const int32_t dx = std::abs(from % m_width - m_goal % m_width);
    const int32_t dz = std::abs(from / m_width - m_goal / m_width);
    return 1000 * std::max(dx, dz) + 414 * std::min(dx, dz);
}

void GridAStar::Open(int32_t node, int32_t parent, int32_t cost) {
    if (m_seen[node] == m_search && (m_closed[node] == m_search || m_cost[node] <= cost))
        return;
    m_seen[node] = m_search;
    m_cost[node] = cost;
    m_parent[node] = parent;
    const int32_t estimate = Estimate(node);
    m_heap.Push({cost + estimate, estimate, node});
}

}  // namespace kavo::pathfinding
