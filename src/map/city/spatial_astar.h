#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/error.h"
#include "platform/engine/maths.h"

/// A* over a rectangular grid of the caller's cells, with an indexed binary heap as the open list.
namespace kavo::GridAStar {

/// A cell of the caller's grid: whether a walk may enter it.
template <class TPathNode, class TUserContext>
concept IPathNode = requires(const TPathNode& node, const TUserContext& context) {
    { node.IsWalkable(context) } -> std::convertible_to<bool>;
};

/// An object that knows its place in a priority queue.
struct IIndexedObject {
    int32_t Index = -1;
};

struct Point {
    Point() = default;
    Point(int32_t x, int32_t y) : X(x), Y(y) {}
    int32_t X = 0;
    int32_t Y = 0;
};

/// Orders by `<`: −1, 0 or 1.
struct DefaultComparer {
    template <class T>
    int32_t operator()(const T& a, const T& b) const {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
};

/// A binary min-heap in array form: the children of position i are 2i + 1 and 2i + 2. Items are pointers to
/// `IIndexedObject`s, which learn their position as they move. The comparer is a type, so that the search's many
/// comparisons are plain calls.
template <class T, class Comparer = DefaultComparer>
class PriorityQueue {
public:
    PriorityQueue() = default;
    explicit PriorityQueue(Comparer comparer) : mComparer(std::move(comparer)) {}
    PriorityQueue(Comparer comparer, int32_t capacity) : mComparer(std::move(comparer)) {
        InnerList.reserve(static_cast<size_t>(std::max(capacity, 0)));
    }

    int32_t Push(T item) {
        int32_t p = Count();
        item->Index = p;
        InnerList.push_back(item);
        while (p > 0) {
            const int32_t parent = (p - 1) / 2;
            if (OnCompare(p, parent) >= 0)
                break;
            SwitchElements(p, parent);
            p = parent;
        }
        return p;
    }

    T Pop() {
        if (InnerList.empty())
            throw Error("IndexOutOfRangeException", "pop of an empty queue");
        T result = InnerList.front();
        InnerList.front() = InnerList.back();
        InnerList.front()->Index = 0;
        InnerList.pop_back();
        result->Index = -1;
        SiftDown(0);
        return result;
    }

    /// Restores the heap after the item's key changed, along its parent and child links.
    void Update(T item) {
        int32_t p = item->Index;
        if (p < 0 || p >= Count())
            return;
        while (p > 0 && OnCompare(p, (p - 1) / 2) < 0) {
            SwitchElements(p, (p - 1) / 2);
            p = (p - 1) / 2;
        }
        SiftDown(p);
    }

    std::optional<T> Peek() const {
        if (InnerList.empty())
            return std::nullopt;
        return InnerList.front();
    }
    void Clear() {
        for (T& item : InnerList)
            item->Index = -1;
        InnerList.clear();
    }
    int32_t Count() const { return static_cast<int32_t>(InnerList.size()); }

    void SwitchElements(int32_t i, int32_t j) {
        std::swap(InnerList[static_cast<size_t>(i)], InnerList[static_cast<size_t>(j)]);
        InnerList[static_cast<size_t>(i)]->Index = i;
        InnerList[static_cast<size_t>(j)]->Index = j;
    }
    int32_t OnCompare(int32_t i, int32_t j) const {
        return mComparer(InnerList[static_cast<size_t>(i)], InnerList[static_cast<size_t>(j)]);
    }

    std::vector<T> InnerList;

private:
    Comparer mComparer;

    void SiftDown(int32_t p) {
        const int32_t count = Count();
        while (true) {
            int32_t c = p;
            if (2 * p + 1 < count && OnCompare(p, 2 * p + 1) > 0)
                c = 2 * p + 1;
            if (2 * p + 2 < count && OnCompare(c, 2 * p + 2) > 0)
                c = 2 * p + 2;
            if (c == p)
                return;
            SwitchElements(c, p);
            p = c;
        }
    }
};

/// The search over a Width × Height grid of `TPathNode`s, each answering `IsWalkable(context)`. The nodes, maps and
/// predecessor array are made once per grid; a search is not reentrant, and the grid is not patched during one.
template <class TPathNode, class TUserContext>
    requires IPathNode<TPathNode, TUserContext>
class SpatialAStar {
public:
    using Cell = std::shared_ptr<TPathNode>;
    /// Indexed [x][y].
    using Grid = std::vector<std::vector<Cell>>;

    struct PathNode : IIndexedObject {
        PathNode(int32_t x, int32_t y, Cell cell) : UserContext(std::move(cell)), X(x), Y(y) {}
        bool IsWalkable(const TUserContext& context) const { return UserContext->IsWalkable(context); }
        /// Ties keep the heap's order.
        static int32_t Compare(const PathNode* a, const PathNode* b) {
            return a->F < b->F ? -1 : (a->F > b->F ? 1 : 0);
        }
        struct Comparer {
            int32_t operator()(const PathNode* a, const PathNode* b) const { return Compare(a, b); }
        };

        Cell UserContext;
        double G = 0;
        double H = 0;
        double F = 0;
        int32_t X = 0;
        int32_t Y = 0;
    };

    /// Membership is by coordinates.
    class OpenCloseMap {
    public:
        OpenCloseMap(int32_t width, int32_t height)
            : m_width(width), m_slots(static_cast<size_t>(width) * static_cast<size_t>(height)) {}
        void Add(PathNode* node) {
            Slot(node->X, node->Y) = node;
            ++Count;
        }
        void Remove(PathNode* node) {
            Slot(node->X, node->Y) = nullptr;
            --Count;
        }
        bool Contains(const PathNode* node) const { return m_slots[Index(node->X, node->Y)] != nullptr; }
        PathNode* operator()(int32_t x, int32_t y) const { return m_slots[Index(x, y)]; }
        bool IsEmpty() const { return Count == 0; }
        void Clear() {
            std::fill(m_slots.begin(), m_slots.end(), nullptr);
            Count = 0;
        }

        int32_t Count = 0;

    private:
        size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * m_width + static_cast<size_t>(x); }
        PathNode*& Slot(int32_t x, int32_t y) { return m_slots[Index(x, y)]; }

        size_t m_width;
        std::vector<PathNode*> m_slots;
    };

    static constexpr double SQRT_2 = 1.4142135623730951;

    /// Every cell must be there.
    explicit SpatialAStar(Grid inGrid)
        : SearchSpace(std::move(inGrid)),
          Width(static_cast<int32_t>(SearchSpace.size())),
          Height(SearchSpace.empty() ? 0 : static_cast<int32_t>(SearchSpace[0].size())),
          m_ClosedSet(Width, Height),
          m_OpenSet(Width, Height),
          m_RuntimeGrid(Width, Height),
          m_OrderedOpenSet(typename PathNode::Comparer(), Width * Height),
          m_CameFrom(static_cast<size_t>(Width) * static_cast<size_t>(Height)),
          m_SearchSpace() {
        m_SearchSpace.reserve(m_CameFrom.size());
        for (int32_t x = 0; x < Width; ++x)
            if (static_cast<int32_t>(SearchSpace[static_cast<size_t>(x)].size()) != Height)
                throw Error("ArgumentNullException", "the grid's column " + std::to_string(x) + " is short");
        for (int32_t y = 0; y < Height; ++y) {
            for (int32_t x = 0; x < Width; ++x) {
                Cell cell = SearchSpace[static_cast<size_t>(x)][static_cast<size_t>(y)];
                if (!cell)
                    throw Error("ArgumentNullException", fmt::format("no cell at ({}, {})", x, y));
                m_SearchSpace.emplace_back(x, y, std::move(cell));
            }
        }
    }

    /// From the start cell to the end cell, both included; none when the end cannot be reached. Coordinates are
    /// truncated toward zero.
    std::optional<std::vector<Cell>> Search(Vector2 inStartNode, Vector2 inEndNode, const TUserContext& inUserContext,
                                            bool ignore_diagonal) {
        PathNode* start = NodeAt(inStartNode);
        PathNode* end = NodeAt(inEndNode);
        if (start == end)
            return std::vector<Cell>{start->UserContext};
        m_ClosedSet.Clear();
        m_OpenSet.Clear();
        m_RuntimeGrid.Clear();
        m_OrderedOpenSet.Clear();
        std::fill(m_CameFrom.begin(), m_CameFrom.end(), nullptr);

        start->G = 0;
        start->H = Heuristic(start, end);
        start->F = start->H;
        m_OpenSet.Add(start);
        m_OrderedOpenSet.Push(start);
        m_RuntimeGrid.Add(start);

        std::array<PathNode*, 8> neighbours{};
        while (!m_OpenSet.IsEmpty()) {
            PathNode* x = m_OrderedOpenSet.Pop();
            if (x == end) {
                std::vector<Cell> result = ReconstructPath(m_CameFrom[Index(end->X, end->Y)]);
                result.push_back(end->UserContext);
                return result;
            }
            m_OpenSet.Remove(x);
            m_ClosedSet.Add(x);
            StoreNeighborNodes(x, neighbours, ignore_diagonal);
            for (PathNode* y : neighbours) {
                if (!y || !y->IsWalkable(inUserContext) || m_ClosedSet.Contains(y))
                    continue;
                const double g = x->G + NeighborDistance(x, y);
                const bool is_new = !m_OpenSet.Contains(y);
                if (is_new)
                    m_OpenSet.Add(y);
                else if (g >= y->G)
                    continue;
                m_CameFrom[Index(y->X, y->Y)] = x;
                if (!m_RuntimeGrid.Contains(y))
                    m_RuntimeGrid.Add(y);
                y->G = g;
                y->H = Heuristic(y, end);
                y->F = y->G + y->H;
                if (is_new)
                    m_OrderedOpenSet.Push(y);
                else
                    m_OrderedOpenSet.Update(y);
            }
        }
        return std::nullopt;
    }

    void ChangeNodeProperty(int32_t x, int32_t y, Cell node) {
        CheckCell(x, y);
        m_SearchSpace[Index(x, y)] = PathNode(x, y, node);
        SearchSpace[static_cast<size_t>(x)][static_cast<size_t>(y)] = std::move(node);
    }

    bool TargetWalkable(int32_t x, int32_t y, const TUserContext& context) const {
        CheckCell(x, y);
        return m_SearchSpace[Index(x, y)].IsWalkable(context);
    }

    static double Heuristic(const PathNode* a, const PathNode* b) {
        const int64_t dx = a->X - b->X;
        const int64_t dy = a->Y - b->Y;
        return std::sqrt(static_cast<double>(dx * dx + dy * dy));
    }

    static double NeighborDistance(const PathNode* a, const PathNode* b) {
        switch (std::abs(a->X - b->X) + std::abs(a->Y - b->Y)) {
            case 0:
                return 0;
            case 1:
                return 1;
            case 2:
                return SQRT_2;
            default:
                throw Error("not neighbours");
        }
    }

    Grid SearchSpace;
    const int32_t Width;
    const int32_t Height;

private:
    size_t Index(int32_t x, int32_t y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x);
    }

    void CheckCell(int32_t x, int32_t y) const {
        if (x < 0 || y < 0 || x >= Width || y >= Height)
            throw Error("IndexOutOfRangeException", fmt::format("no cell ({}, {})", x, y));
    }

    PathNode* NodeAt(Vector2 position) {
        // Truncation toward zero, saturating, so that far coordinates fail the range check.
        const auto cell = [](float v) {
            return std::isfinite(v) ? static_cast<int32_t>(std::clamp(v, -1e9f, 1e9f)) : -1;
        };
        const int32_t x = cell(position.x);
        const int32_t y = cell(position.y);
        CheckCell(x, y);
        return &m_SearchSpace[Index(x, y)];
    }

    void StoreNeighborNodes(const PathNode* around, std::array<PathNode*, 8>& neighbours, bool ignore_diagonal) {
        const int32_t x = around->X;
        const int32_t y = around->Y;
        const auto at = [&](bool present, int32_t dx, int32_t dy) {
            return present ? &m_SearchSpace[Index(x + dx, y + dy)] : nullptr;
        };
        const bool left = x >= 1, right = x < Width - 1, down = y >= 1, up = y < Height - 1;
        neighbours[0] = at(!ignore_diagonal && left && down, -1, -1);
        neighbours[1] = at(down, 0, -1);
        neighbours[2] = at(!ignore_diagonal && down && right, 1, -1);
        neighbours[3] = at(left, -1, 0);
        neighbours[4] = at(right, 1, 0);
        neighbours[5] = at(!ignore_diagonal && left && up, -1, 1);
        neighbours[6] = at(up, 0, 1);
        neighbours[7] = at(!ignore_diagonal && right && up, 1, 1);
    }

    /// The cells from the start up to `node`, which is none for the start's own predecessor.
    std::vector<Cell> ReconstructPath(const PathNode* node) const {
        std::vector<Cell> path;
        for (; node; node = m_CameFrom[Index(node->X, node->Y)])
            path.push_back(node->UserContext);
        std::reverse(path.begin(), path.end());
        return path;
    }

    OpenCloseMap m_ClosedSet;
    OpenCloseMap m_OpenSet;
    OpenCloseMap m_RuntimeGrid;
    PriorityQueue<PathNode*, typename PathNode::Comparer> m_OrderedOpenSet;
    std::vector<PathNode*> m_CameFrom;
    /// Row by row, made once, so that the search walks contiguous nodes.
    std::vector<PathNode> m_SearchSpace;
};

}  // namespace kavo::GridAStar
