#pragma once

#include <cstdint>
#include <vector>

namespace kavo::pathfinding {

/// The cheapest way between two nodes of a grid, by A* over a binary heap, moving straight (cost 1000) or diagonally
/// (cost 1414, only where both nodes beside the diagonal can be entered). Ties go to the node nearer the goal, then to
/// the lower index, so that the same grid always gives the same path. The scratch arrays live from one search to the
/// next.
class GridAStar {
public:
    /// `can_enter(index)` says whether the node at index z * width + x may be entered.
    template <class CanEnter>
    bool Run(int32_t width, int32_t depth, int32_t start, int32_t goal, const CanEnter& can_enter);

    /// After `Run`: from the start to the goal, or, when the goal was out of reach, to the reached node that
    /// `nearest(index)` rates lowest (the first met among equals).
    template <class Rate>
    std::vector<int32_t> Route(const Rate& nearest) const;

private:
    struct Entry {
        int32_t m_cost;
        int32_t m_estimate;
        int32_t m_node;

        bool operator<(const Entry& other) const {
            if (m_cost != other.m_cost)
                return m_cost < other.m_cost;
            if (m_estimate != other.m_estimate)
                return m_estimate < other.m_estimate;
            return m_node < other.m_node;
        }
    };

    /// A binary min-heap. A node may be in it more than once; the entries of closed nodes are skipped when popped.
    class Heap {
    public:
        bool Empty() const { return m_entries.empty(); }
        void Clear() { m_entries.clear(); }
        void Push(Entry entry);
        Entry Pop();

    private:
        std::vector<Entry> m_entries;
    };

    void Reset(int32_t count);
    int32_t Estimate(int32_t from) const;
    void Open(int32_t node, int32_t parent, int32_t cost);

    int32_t m_width = 0;
    int32_t m_goal = 0;
    int32_t m_start = 0;
    bool m_reached = false;
    uint32_t m_search = 0;
    Heap m_heap;
    std::vector<uint32_t> m_seen;
    std::vector<uint32_t> m_closed;
    std::vector<int32_t> m_cost;
    std::vector<int32_t> m_parent;
    std::vector<int32_t> m_closed_order;
};

template <class CanEnter>
bool GridAStar::Run(int32_t width, int32_t depth, int32_t start, int32_t goal, const CanEnter& can_enter) {
    constexpr int32_t kStraight = 1000;
    constexpr int32_t kDiagonal = 1414;
    m_width = width;
    m_start = start;
    m_goal = goal;
    m_reached = false;
    Reset(width * depth);
    Open(start, -1, 0);
    while (!m_heap.Empty()) {
        const int32_t node = m_heap.Pop().m_node;
        if (m_closed[node] == m_search)
            continue;
        m_closed[node] = m_search;
        m_closed_order.push_back(node);
        if (node == goal) {
            m_reached = true;
            return true;
        }
        const int32_t x = node % width;
        const int32_t z = node / width;
        const int32_t cost = m_cost[node];
        bool straight_open[4] = {};
        // Left, right, down, up; then the diagonals between them.
        constexpr int32_t kStepX[4] = {-1, 1, 0, 0};
        constexpr int32_t kStepZ[4] = {0, 0, -1, 1};
        for (int32_t i = 0; i < 4; ++i) {
            const int32_t nx = x + kStepX[i];
            const int32_t nz = z + kStepZ[i];
            if (nx < 0 || nx >= width || nz < 0 || nz >= depth)
                continue;
            const int32_t next = nz * width + nx;
            if (!can_enter(next))
                continue;
            straight_open[i] = true;
            Open(next, node, cost + kStraight);
        }
        for (int32_t sx = 0; sx < 2; ++sx)
            for (int32_t sz = 2; sz < 4; ++sz) {
                if (!straight_open[sx] || !straight_open[sz])
                    continue;
                const int32_t next = (z + kStepZ[sz]) * width + x + kStepX[sx];
                if (can_enter(next))
                    Open(next, node, cost + kDiagonal);
            }
    }
    return false;
}

template <class Rate>
std::vector<int32_t> GridAStar::Route(const Rate& nearest) const {
    int32_t end = m_goal;
    if (!m_reached) {
        end = m_start;
        auto best = nearest(m_start);
        for (const int32_t node : m_closed_order)
            if (const auto rating = nearest(node); rating < best) {
                best = rating;
                end = node;
            }
    }
    std::vector<int32_t> route;
    for (int32_t node = end; node >= 0; node = m_parent[node])
        route.push_back(node);
    return {route.rbegin(), route.rend()};
}

}  // namespace kavo::pathfinding
