/*
 * Checks the grid search against a second, simpler one and pins its finer points. MakeGrid builds
 * square grids; on random ones the cost of the found path, added up by CostOf, must equal the
 * cheapest cost from a plain Dijkstra. Exact routes are compared in a test of their own, and the
 * priority queue is tested by itself with changing keys. A path is a list of the grid's own cells,
 * found again by pointer, because a Cell does not know its place.
 */
#include <array>
#include <queue>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "map/city/spatial_astar.h"
#include "platform/engine/random.h"

namespace kavo::test {
namespace {

struct Cell {
    bool IsWalkable(std::nullptr_t) const { return !wall; }
    bool wall = false;
};
using Search = GridAStar::SpatialAStar<Cell, std::nullptr_t>;

Search::Grid MakeGrid(int32_t size, const std::function<bool(int32_t, int32_t)>& wall) {
    // Makes `size` empty columns, then fills each by y, so a cell is grid[x][y]. Walls are asked
    // for column by column, which fixes the order in which a random `wall` draws its numbers.
    Search::Grid grid(static_cast<size_t>(size));
    for (int32_t x = 0; x < size; ++x)
        for (int32_t y = 0; y < size; ++y)
            grid[static_cast<size_t>(x)].push_back(std::make_shared<Cell>(Cell{wall(x, y)}));
    return grid;
}

/// The cost of the cheapest route by a plain Dijkstra over the same moves; -1 when there is none.
double Cheapest(const Search::Grid& grid, int32_t sx, int32_t sy, int32_t ex, int32_t ey) {
    const auto size = static_cast<int32_t>(grid.size());
    std::vector<double> cost(grid.size() * grid.size(), 1e18);
    using Entry = std::pair<double, int32_t>;
    // greater<> puts the cheapest entry on top. A cell whose cost drops is pushed again while the
    // older entry stays, so an entry dearer than the noted cost is stale and gets skipped.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<size_t>(sx * size + sy)] = 0;
    open.push({0, sx * size + sy});
    while (!open.empty()) {
        const auto [c, at] = open.top();
        open.pop();
        if (c > cost[static_cast<size_t>(at)])
            continue;
        const int32_t x = at / size, y = at % size;
        for (int32_t dx = -1; dx <= 1; ++dx)
            for (int32_t dy = -1; dy <= 1; ++dy) {
                const int32_t nx = x + dx, ny = y + dy;
                // Only the cell stepped into is looked at: a diagonal may pass between two walls,
                // and the tested search must allow the same or the costs would differ.
                if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= size || ny >= size ||
                    grid[static_cast<size_t>(nx)][static_cast<size_t>(ny)]->wall)
                    continue;
                const double next = c + (dx != 0 && dy != 0 ? Search::SQRT_2 : 1);
                if (next < cost[static_cast<size_t>(nx * size + ny)]) {
                    cost[static_cast<size_t>(nx * size + ny)] = next;
                    open.push({next, nx * size + ny});
                }
            }
    }
    const double best = cost[static_cast<size_t>(ex * size + ey)];
    return best >= 1e17 ? -1 : best;
}

double CostOf(const std::vector<std::shared_ptr<Cell>>& path, const Search::Grid& grid) {
    const auto where = [&](const std::shared_ptr<Cell>& cell) {
        for (size_t x = 0; x < grid.size(); ++x)
            for (size_t y = 0; y < grid.size(); ++y)
                if (grid[x][y] == cell)
                    return std::pair{static_cast<int32_t>(x), static_cast<int32_t>(y)};
        throw Error("a cell not of the grid");
    };
    double cost = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const auto [ax, ay] = where(path[i - 1]);
        const auto [bx, by] = where(path[i]);
        EXPECT_LE(std::abs(ax - bx), 1);
        EXPECT_LE(std::abs(ay - by), 1);
        // The first cell costs nothing. A cell that came twice in a row would count 1, so a path
        // that stands still shows as too dear.
        cost += (ax != bx && ay != by) ? Search::SQRT_2 : 1;
    }
    return cost;
}

TEST(GridAStar, FindsTheCheapestRouteOnRandomGrids) {
    engine::Random::Seed(7);
    for (int32_t round = 0; round < 300; ++round) {
        const Search::Grid grid = MakeGrid(20, [](int32_t, int32_t) { return engine::Random::Range(0, 4) == 0; });
        Search search(grid);
        const int32_t sx = engine::Random::Range(0, 20), sy = engine::Random::Range(0, 20);
        const int32_t ex = engine::Random::Range(0, 20), ey = engine::Random::Range(0, 20);
        // Cheapest does not look at whether the start is a wall, so walled ends are left out, and
        // so are equal ends, which EdgesOfTheSearch covers.
        if (grid[static_cast<size_t>(sx)][static_cast<size_t>(sy)]->wall ||
            grid[static_cast<size_t>(ex)][static_cast<size_t>(ey)]->wall || (sx == ex && sy == ey))
            continue;
        const auto path = search.Search(Vector2(sx, sy), Vector2(ex, ey), nullptr, false);
        const double best = Cheapest(grid, sx, sy, ex, ey);
        ASSERT_EQ(path.has_value(), best >= 0) << "round " << round;
        if (path)
            ASSERT_NEAR(CostOf(*path, grid), best, 1e-9) << "round " << round;
    }
}

TEST(GridAStar, EdgesOfTheSearch) {
    Search::Grid grid = MakeGrid(4, [](int32_t x, int32_t y) { return x == 1 && y < 3; });
    Search search(grid);
    const auto same = search.Search({1.9f, 0.5f}, {1.2f, 0}, nullptr, false);
    ASSERT_TRUE(same);
    EXPECT_EQ(*same, std::vector{grid[1][0]}) << "start equal to end, blocked or not, truncated";

    // The only gap in the wall is (1, 3): three steps up, two across and three down make 8 steps
    // and so 9 cells.
    const auto straight = search.Search({0, 0}, {2.9f, 0}, nullptr, true);
    ASSERT_TRUE(straight);
    EXPECT_EQ(straight->size(), 9u) << "round the wall without diagonals";
    EXPECT_EQ(straight->back(), grid[2][0]);

    search.ChangeNodeProperty(1, 3, std::make_shared<Cell>(Cell{true}));
    EXPECT_FALSE(search.Search({0, 0}, {3, 0}, nullptr, false)) << "no route is no result";
    EXPECT_FALSE(search.TargetWalkable(1, 3, nullptr));
    EXPECT_THROW(search.Search({-1.5f, 0}, {3, 0}, nullptr, false), Error);

    grid[2][2] = nullptr;
    EXPECT_THROW(Search{grid}, Error);
}

TEST(GridAStar, QueueFollowsChangedKeysAndTellsItemsWhereTheyStand) {
    struct Item : GridAStar::IIndexedObject {
        int32_t key = 0;
    };
    struct ByKey {
        int32_t operator()(const Item* a, const Item* b) const { return a->key < b->key ? -1 : (a->key > b->key); }
    };
    engine::Random::Seed(3);
    // The queue holds pointers into this vector, so it gets its full size first and is not
    // resized.
    std::vector<Item> items(200);
    GridAStar::PriorityQueue<Item*, ByKey> queue;
    for (Item& item : items) {
        item.key = engine::Random::Range(0, 1000);
        queue.Push(&item);
    }
    for (int32_t i = 0; i < 300; ++i) {
        Item& item = items[static_cast<size_t>(engine::Random::Range(0, 200))];
        // The key is changed first and Update called straight after, so at most one item is out of
        // place at a time.
        item.key = engine::Random::Range(0, 1000);
        queue.Update(&item);
    }
    for (int32_t at = 0; at < queue.Count(); ++at)
        ASSERT_EQ(queue.InnerList[static_cast<size_t>(at)]->Index, at);
    int32_t last = -1;
    while (queue.Count() > 0) {
        Item* item = queue.Pop();
        EXPECT_GE(item->key, last);
        EXPECT_EQ(item->Index, -1);
        last = item->key;
    }
    EXPECT_FALSE(queue.Peek());
    EXPECT_THROW(queue.Pop(), Error);
}

TEST(GridAStar, ChoosesAmongEqualRoutesByTheHeapsOrder) {
    // Many routes are equally cheap here; the one taken follows from the order of the steps and of equal keys.
    const std::array<std::string, 6> rows{"......", "..#...", "..#.#.", "......", ".##...", "......"};
    const Search::Grid grid =
        MakeGrid(6, [&](int32_t x, int32_t y) { return rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#'; });
    Search search(grid);
    const auto cells = [&](const std::vector<std::shared_ptr<Cell>>& path) {
        std::string text;
        for (const auto& cell : path)
            for (size_t x = 0; x < grid.size(); ++x)
                for (size_t y = 0; y < grid[x].size(); ++y)
                    if (grid[x][y] == cell)
                        text += fmt::format("{}{} ", x, y);
        return text;
    };
    // A change in the order of neighbours or in how the queue settles equal keys can alter these
    // routes without making them dearer. The second has 10 steps, the fewest possible without
    // diagonals from (0, 0) to (5, 5). One Search object runs the cases in turn, so nothing of one
    // search may carry over into the next.
    const struct {
        Vector2 start, end;
        bool ignore_diagonal;
        std::string route;
    } cases[] = {
        {{0, 0}, {5, 5}, false, "00 11 12 23 34 44 55 "}, {{0, 0}, {5, 5}, true, "00 10 20 30 31 32 33 43 44 45 55 "},
        {{5, 0}, {0, 5}, false, "50 41 32 23 13 04 05 "}, {{0, 3}, {5, 1}, true, "03 13 23 33 32 31 41 51 "},
        {{1, 5}, {4, 0}, false, "15 25 34 33 32 31 40 "},
    };
    for (const auto& c : cases) {
        const auto path = search.Search(c.start, c.end, nullptr, c.ignore_diagonal);
        ASSERT_TRUE(path);
        EXPECT_EQ(cells(*path), c.route) << c.start.x << "," << c.start.y << " to " << c.end.x << "," << c.end.y;
    }
}

}  // namespace
}  // namespace kavo::test
