#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kavo::pathfinding {

/// The cheapest way between two nodes of a grid, by A* over a binary heap, moving straight (cost 1000) or diagonally
/// (cost 1414, only where both nodes beside the diagonal can be entered). Ties go to the node nearer the goal; the
/// same grid always gives the same path. The scratch arrays live from one search to the next.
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
    /// Lower keys first: the estimated total cost, then the estimate of what remains. The heap's order of work is
    /// fixed by the order of its pushes, so equal keys too come out the same in every run.
    struct Entry {
        uint64_t m_key;
        int32_t m_node;
    };

    /// A binary min-heap of the open nodes, each once: a cheaper way to an open node lowers its key in place.
    /// `positions[node]` is where the node stands in it.
    class Heap {
    public:
        bool Empty() const { return m_entries.empty(); }
        void Clear() { m_entries.clear(); }
        void Push(Entry entry, std::vector<int32_t>& positions);
        /// For a node that is in the heap, with a key no greater than its present one.
        void Lower(int32_t position, uint64_t key, std::vector<int32_t>& positions);
        Entry Pop(std::vector<int32_t>& positions);

    private:
        void SiftUp(size_t child, std::vector<int32_t>& positions);

        std::vector<Entry> m_entries;
    };

    /// What one search knows of a node, in eight bytes so that large grids stay in the cache: the search that saw it
    /// (above the low four bits), whether it is closed (bit 3) and the step that reached it (bits 0 to 2). Valid
    /// only while its search is the current one.
    struct NodeState {
        uint32_t m_mark = 0;
        int32_t m_cost = 0;
    };
    static constexpr uint32_t kClosed = 8;
    static constexpr uint32_t kLastSearch = UINT32_MAX >> 4;
    // The eight steps: left, right, down, up, then the diagonals.
    static constexpr int32_t kStepX[8] = {-1, 1, 0, 0, -1, -1, 1, 1};
    static constexpr int32_t kStepZ[8] = {0, 0, -1, 1, -1, 1, -1, 1};

    bool Seen(const NodeState& state) const { return state.m_mark >> 4 == m_search; }
    void Reset(int32_t count);
    void Open(int32_t node, int32_t x, int32_t z, int32_t step, int32_t cost);

    int32_t m_width = 0;
    int32_t m_goal = 0;
    int32_t m_goal_x = 0;
    int32_t m_goal_z = 0;
    int32_t m_start = 0;
    bool m_reached = false;
    uint32_t m_search = 0;
    Heap m_heap;
    std::vector<NodeState> m_nodes;
    std::vector<int32_t> m_positions;
    std::vector<int32_t> m_closed_order;
};

template <class CanEnter>
bool GridAStar::Run(int32_t width, int32_t depth, int32_t start, int32_t goal, const CanEnter& can_enter) {
    constexpr int32_t kStraight = 1000;
    constexpr int32_t kDiagonal = 1414;
    m_width = width;
    m_start = start;
    m_goal = goal;
    m_goal_x = goal % width;
    m_goal_z = goal / width;
    m_reached = false;
    Reset(width * depth);
    Open(start, start % width, start / width, 0, 0);
    while (!m_heap.Empty()) {
        const int32_t node = m_heap.Pop(m_positions).m_node;
        NodeState& state = m_nodes[node];
        state.m_mark |= kClosed;
        m_closed_order.push_back(node);
        if (node == goal) {
            m_reached = true;
            return true;
        }
        const int32_t x = node % width;
        const int32_t z = node / width;
        const int32_t cost = state.m_cost;
        bool straight_open[4] = {};
        for (int32_t step = 0; step < 4; ++step) {
            const int32_t nx = x + kStepX[step];
            const int32_t nz = z + kStepZ[step];
            if (nx < 0 || nx >= width || nz < 0 || nz >= depth)
                continue;
            const int32_t next = nz * width + nx;
            if (!can_enter(next))
                continue;
            straight_open[step] = true;
            Open(next, nx, nz, step, cost + kStraight);
        }
        for (int32_t step = 4; step < 8; ++step) {
            // Both straight steps beside the diagonal must be open.
            if (!straight_open[step < 6 ? 0 : 1] || !straight_open[step % 2 == 0 ? 2 : 3])
                continue;
            const int32_t nx = x + kStepX[step];
            const int32_t nz = z + kStepZ[step];
            const int32_t next = nz * width + nx;
            if (can_enter(next))
                Open(next, nx, nz, step, cost + kDiagonal);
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
    std::vector<int32_t> route{end};
    for (int32_t node = end; node != m_start;) {
        const auto step = static_cast<int32_t>(m_nodes[node].m_mark & 7);
        node -= kStepZ[step] * m_width + kStepX[step];
        route.push_back(node);
    }
    return {route.rbegin(), route.rend()};
}

}  // namespace kavo::pathfinding
