#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "base/branch_hint.h"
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
    constexpr Point() = default;
    constexpr Point(int32_t x, int32_t y) : X(x), Y(y) {}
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

/// Tells the items of a queue where they stand: here the items are pointers to `IIndexedObject`s.
struct IndexedPositions {
    template <class T>
    void Set(const T& item, int32_t index) const {
        item->Index = index;
    }
    template <class T>
    int32_t Of(const T& item) const {
        return item->Index;
    }
};

/// A binary min-heap in array form: the children of position i are 2i + 1 and 2i + 2. Every move of an item is told
/// to `Positions` (−1 once it leaves), so that `Update` finds it. The comparer is a type, so that the many comparisons
/// of a search are plain calls.
template <class T, class Comparer = DefaultComparer, class Positions = IndexedPositions>
class PriorityQueue {
public:
    PriorityQueue() = default;
    explicit PriorityQueue(Comparer comparer, Positions positions = {})
        : mComparer(std::move(comparer)), mPositions(std::move(positions)) {}
    PriorityQueue(Comparer comparer, int32_t capacity, Positions positions = {})
        : mComparer(std::move(comparer)), mPositions(std::move(positions)) {
        InnerList.reserve(static_cast<size_t>(std::max(capacity, 0)));
    }

    /// The item's final position.
    int32_t Push(T item) {
        InnerList.push_back(item);
        return SiftUp(Count() - 1, item);
    }

    T Pop() {
        if (InnerList.empty())
            throw Error("IndexOutOfRangeException", "pop of an empty queue");
        T result = InnerList.front();
        T last = InnerList.back();
        InnerList.pop_back();
        if (!InnerList.empty())
            SiftDown(0, last);
        mPositions.Set(result, -1);
        return result;
    }

    /// Takes the item again at its place, after its key changed, and restores the heap along parent and child links.
    void Update(T item) {
        const int32_t p = mPositions.Of(item);
        if (p < 0 || p >= Count())
            return;
        SiftDown(SiftUp(p, item), item);
    }

    std::optional<T> Peek() const {
        if (InnerList.empty())
            return std::nullopt;
        return InnerList.front();
    }
    void Clear() {
        for (const T& item : InnerList)
            mPositions.Set(item, -1);
        InnerList.clear();
    }
    int32_t Count() const { return static_cast<int32_t>(InnerList.size()); }

    void SwitchElements(int32_t i, int32_t j) {
        std::swap(InnerList[static_cast<size_t>(i)], InnerList[static_cast<size_t>(j)]);
        mPositions.Set(InnerList[static_cast<size_t>(i)], i);
        mPositions.Set(InnerList[static_cast<size_t>(j)], j);
    }
    int32_t OnCompare(int32_t i, int32_t j) const { return mComparer(At(i), At(j)); }

    std::vector<T> InnerList;

private:
    Comparer mComparer;
    Positions mPositions;

    const T& At(int32_t i) const { return InnerList[static_cast<size_t>(i)]; }
    void Place(int32_t i, const T& item) {
        InnerList[static_cast<size_t>(i)] = item;
        mPositions.Set(item, i);
    }

    // Both sifts carry the item in hand and write it once where it stops; the comparisons are those of swapping it
    // step by step, so equal keys end where swapping would leave them.
    int32_t SiftUp(int32_t p, const T& item) {
        while (p > 0) {
            const int32_t parent = (p - 1) / 2;
            if (mComparer(item, At(parent)) >= 0)
                break;
            Place(p, At(parent));
            p = parent;
        }
        Place(p, item);
        return p;
    }

    void SiftDown(int32_t p, const T& item) {
        const int32_t count = Count();
        while (2 * p + 1 < count) {
            // Selects rather than branches choose the child: the heap's order is no pattern a predictor learns.
            const int32_t left = 2 * p + 1, right = left + 1;
            const bool to_left = mComparer(item, At(left)) > 0;
            int32_t c = KAVO_UNPREDICTABLE(to_left) ? left : p;
            if (right < count) {
                const T& best = *(KAVO_UNPREDICTABLE(to_left) ? &At(left) : &item);
                c = KAVO_UNPREDICTABLE(mComparer(best, At(right)) > 0) ? right : c;
            }
            if (c == p)
                break;
            Place(p, At(c));
            p = c;
        }
        Place(p, item);
    }
};

/// The search over a Width × Height grid of `TPathNode`s, each answering `IsWalkable(context)`. Its state lives in flat
/// arrays indexed by cell, made once per grid, and the open list holds keys and cell numbers rather than pointers to
/// nodes: a search touches only the cells it reaches, resets only those, and allocates only its result. A search is
/// not reentrant, and the grid changes only through `ChangeNodeProperty`, never during a search.
template <class TPathNode, class TUserContext>
    requires IPathNode<TPathNode, TUserContext>
class SpatialAStar {
public:
    using Cell = std::shared_ptr<TPathNode>;
    /// Indexed [x][y].
    using Grid = std::vector<std::vector<Cell>>;

    /// An entry of the open list: a cell, numbered row by row, and its cost from the start plus its estimate to the
    /// goal.
    struct PathNode {
        double F = 0;
        int32_t CellNumber = 0;

        /// Ties keep the heap's order.
        static int32_t Compare(const PathNode& a, const PathNode& b) { return a.F < b.F ? -1 : (a.F > b.F ? 1 : 0); }
        struct Comparer {
            int32_t operator()(const PathNode& a, const PathNode& b) const { return Compare(a, b); }
        };
    };

    static constexpr double SQRT_2 = 1.4142135623730951;

    /// Every cell must be there.
    explicit SpatialAStar(Grid inGrid)
        : Width(static_cast<int32_t>(inGrid.size())),
          Height(inGrid.empty() ? 0 : static_cast<int32_t>(inGrid[0].size())),
          m_SearchSpace(std::move(inGrid)),
          m_Nodes(CellCount()),
          m_Walkable(kContextFree ? CellCount() : 0),
          m_Index(CellCount(), kUnseen),
          m_G(CellCount()),
          m_CameFrom(CellCount()),
          m_OrderedOpenSet(typename PathNode::Comparer(), Width * Height, OpenPositions{m_Index.data()}) {
        for (int32_t x = 0; x < Width; ++x)
            if (static_cast<int32_t>(m_SearchSpace[static_cast<size_t>(x)].size()) != Height)
                throw Error("ArgumentNullException", "the grid's column " + std::to_string(x) + " is short");
        for (int32_t y = 0; y < Height; ++y)
            for (int32_t x = 0; x < Width; ++x) {
                TPathNode* cell = m_SearchSpace[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
                if (!cell)
                    throw Error("ArgumentNullException", fmt::format("no cell at ({}, {})", x, y));
                m_Nodes[static_cast<size_t>(Index(x, y))] = cell;
                if constexpr (kContextFree)
                    m_Walkable[static_cast<size_t>(Index(x, y))] = cell->IsWalkable(nullptr);
            }
        m_Touched.reserve(CellCount());
    }
    // The open list points into the state.
    SpatialAStar(const SpatialAStar&) = delete;
    SpatialAStar& operator=(const SpatialAStar&) = delete;

    /// From the start cell to the end cell, both included; none when the end cannot be reached. Coordinates are
    /// truncated toward zero.
    std::optional<std::vector<Cell>> Search(Vector2 inStartNode, Vector2 inEndNode, const TUserContext& inUserContext,
                                            bool ignore_diagonal) {
        const Point start = CellAt(inStartNode);
        const Point end = CellAt(inEndNode);
        const int32_t start_cell = Index(start.X, start.Y);
        const int32_t end_cell = Index(end.X, end.Y);
        if (start_cell == end_cell)
            return std::vector<Cell>{CellOf(start_cell)};
        m_OrderedOpenSet.Clear();
        for (const int32_t cell : m_Touched)
            m_Index[static_cast<size_t>(cell)] = kUnseen;
        m_Touched.clear();

        m_Touched.push_back(start_cell);
        m_G[static_cast<size_t>(start_cell)] = 0;
        m_CameFrom[static_cast<size_t>(start_cell)] = -1;
        m_OrderedOpenSet.Push({Heuristic(start, end), start_cell});

        std::array<int32_t, 8> neighbours{};
        while (m_OrderedOpenSet.Count() > 0) {
            const int32_t x = m_OrderedOpenSet.Pop().CellNumber;
            if (x == end_cell)
                return ReconstructPath(end_cell);
            m_Index[static_cast<size_t>(x)] = kClosed;
            const double from_g = m_G[static_cast<size_t>(x)];
            const Point at(x % Width, x / Width);
            StoreNeighborNodes(at, neighbours, ignore_diagonal);
            for (size_t slot = 0; slot < neighbours.size(); ++slot) {
                const int32_t y = neighbours[slot];
                if (y < 0)
                    continue;
                int32_t& index = m_Index[static_cast<size_t>(y)];
                if (index <= kClosed)
                    continue;
                const bool is_new = index == kUnseen;
                if (is_new)
                    m_Touched.push_back(y);
                // A cell is asked once a search: afterwards it is open, closed or known to be blocked.
                if (is_new && !Walkable(y, inUserContext)) {
                    index = kBlocked;
                    continue;
                }
                const Point step = kSteps[slot];
                const double g = from_g + kStepCosts[slot];
                double& to_g = m_G[static_cast<size_t>(y)];
                if (!is_new && g >= to_g)
                    continue;
                m_CameFrom[static_cast<size_t>(y)] = x;
                to_g = g;
                const PathNode node{g + Heuristic(Point(at.X + step.X, at.Y + step.Y), end), y};
                if (is_new)
                    m_OrderedOpenSet.Push(node);
                else
                    m_OrderedOpenSet.Update(node);
            }
        }
        return std::nullopt;
    }

    void ChangeNodeProperty(int32_t x, int32_t y, Cell node) {
        CheckCell(x, y);
        if (!node)
            throw Error("ArgumentNullException", fmt::format("no cell for ({}, {})", x, y));
        m_Nodes[static_cast<size_t>(Index(x, y))] = node.get();
        if constexpr (kContextFree)
            m_Walkable[static_cast<size_t>(Index(x, y))] = node->IsWalkable(nullptr);
        m_SearchSpace[static_cast<size_t>(x)][static_cast<size_t>(y)] = std::move(node);
    }

    bool TargetWalkable(int32_t x, int32_t y, const TUserContext& context) const {
        CheckCell(x, y);
        return Walkable(Index(x, y), context);
    }

    static double Heuristic(Point a, Point b) {
        const int64_t dx = a.X - b.X;
        const int64_t dy = a.Y - b.Y;
        return std::sqrt(static_cast<double>(dx * dx + dy * dy));
    }

    static double NeighborDistance(Point a, Point b) {
        switch (std::abs(a.X - b.X) + std::abs(a.Y - b.Y)) {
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

    /// The caller's cells, indexed [x][y].
    const Grid& SearchSpace() const { return m_SearchSpace; }

    const int32_t Width;
    const int32_t Height;

private:
    /// The open list's position of a cell, or what else the search knows of it.
    static constexpr int32_t kUnseen = -1;
    static constexpr int32_t kClosed = -2;
    static constexpr int32_t kBlocked = -3;

    /// The neighbours' steps in the order they are tried.
    static constexpr std::array<Point, 8> kSteps{
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    static constexpr std::array<double, 8> kStepCosts{SQRT_2, 1, SQRT_2, 1, 1, SQRT_2, 1, SQRT_2};

    /// A search without context asks each cell once, when it enters the grid; the cells are patched only through
    /// `ChangeNodeProperty`. This spares the search a visit to the caller's cells, which lie all over the memory.
    static constexpr bool kContextFree = std::is_same_v<TUserContext, std::nullptr_t>;

    bool Walkable(int32_t cell, [[maybe_unused]] const TUserContext& context) const {
        if constexpr (kContextFree)
            return m_Walkable[static_cast<size_t>(cell)] != 0;
        else
            return m_Nodes[static_cast<size_t>(cell)]->IsWalkable(context);
    }

    struct OpenPositions {
        int32_t* index;
        void Set(const PathNode& node, int32_t at) const { index[node.CellNumber] = at; }
        int32_t Of(const PathNode& node) const { return index[node.CellNumber]; }
    };

    size_t CellCount() const { return static_cast<size_t>(Width) * static_cast<size_t>(Height); }
    int32_t Index(int32_t x, int32_t y) const { return y * Width + x; }
    const Cell& CellOf(int32_t cell) const {
        return m_SearchSpace[static_cast<size_t>(cell % Width)][static_cast<size_t>(cell / Width)];
    }

    void CheckCell(int32_t x, int32_t y) const {
        if (x < 0 || y < 0 || x >= Width || y >= Height)
            throw Error("IndexOutOfRangeException", fmt::format("no cell ({}, {})", x, y));
    }

    Point CellAt(Vector2 position) const {
        // Truncation toward zero, saturating, so that far coordinates fail the range check.
        const auto cell = [](float v) {
            return std::isfinite(v) ? static_cast<int32_t>(std::clamp(v, -1e9f, 1e9f)) : -1;
        };
        const Point at(cell(position.x), cell(position.y));
        CheckCell(at.X, at.Y);
        return at;
    }

    /// The numbers of the eight neighbours in the order of `kSteps`, −1 for those off the grid or diagonal when
    /// diagonals are ignored. A diagonal step may pass between two blocked cells.
    void StoreNeighborNodes(Point around, std::array<int32_t, 8>& neighbours, bool ignore_diagonal) const {
        const bool left = around.X >= 1, right = around.X < Width - 1, down = around.Y >= 1, up = around.Y < Height - 1;
        const bool diagonal = !ignore_diagonal;
        const std::array<bool, 8> present{diagonal && left && down, down, diagonal && down && right, left, right,
                                          diagonal && left && up,   up,   diagonal && right && up};
        const int32_t cell = Index(around.X, around.Y);
        for (size_t slot = 0; slot < neighbours.size(); ++slot)
            neighbours[slot] = present[slot] ? cell + kSteps[slot].Y * Width + kSteps[slot].X : -1;
    }

    /// The cells from the start, the one without a predecessor, up to `cell`.
    std::vector<Cell> ReconstructPath(int32_t cell) const {
        std::vector<Cell> path;
        for (; cell >= 0; cell = m_CameFrom[static_cast<size_t>(cell)])
            path.push_back(CellOf(cell));
        std::reverse(path.begin(), path.end());
        return path;
    }

    Grid m_SearchSpace;
    /// Row by row: the caller's cells, to ask them without following the grid's columns.
    std::vector<TPathNode*> m_Nodes;
    /// The cells' answers, for a search without context.
    std::vector<uint8_t> m_Walkable;
    /// The cell's position in the open list, or whether it is unseen, closed or blocked.
    std::vector<int32_t> m_Index;
    /// The cost of the best known route from the start, for open and closed cells.
    std::vector<double> m_G;
    /// The predecessor on the best known route.
    std::vector<int32_t> m_CameFrom;
    /// The cells that have left `kUnseen` in the last search, to be reset before the next.
    std::vector<int32_t> m_Touched;
    PriorityQueue<PathNode, typename PathNode::Comparer, OpenPositions> m_OrderedOpenSet;
};

}  // namespace kavo::GridAStar
