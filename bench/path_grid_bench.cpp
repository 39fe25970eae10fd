/*
 * Times path searches across a square grid with random obstacles. The grid is built once per run,
 * and each iteration then makes a hundred searches between its corners, checking that every path
 * arrives.
 */
#include <random>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "platform/pathfinding/path_grid.h"
#include "support.h"

namespace kavo {
namespace {

constexpr float kNodeSize = 0.99200004f;
constexpr int32_t kSearches = 100;

/// One fifth of the nodes blocked at random, the same ones in every run; three by three nodes at each corner stay free,
/// so that no corner is walled in.
Ref<pathfinding::PathGrid> MakeGrid(int32_t size) {
    // The size is the seed, so a given size yields the same obstacles each time.
    std::mt19937 random(size);
    std::bernoulli_distribution blocked(0.2);
    std::vector<std::string> rows(size, std::string(size, '.'));
    for (std::string& row : rows)
        for (char& node : row)
            node = blocked(random) ? '#' : '.';
    for (int32_t z : {0, 1, 2, size - 3, size - 2, size - 1})
        for (int32_t x : {0, 1, 2, size - 3, size - 2, size - 1})
            rows[z][x] = '.';

    const Ref<Node> node = Node::Create(fmt::format("grid{}", size));
    // The node stays inactive until size, centre and rows are set, so that activation finds the
    // grid complete.
    node->SetActive(false);
    const auto grid = node->AddComponent<pathfinding::PathGrid>();
    grid->m_width = grid->m_depth = size;
    grid->m_node_size = kNodeSize;
    // Puts the grid's low corner at the origin: for size 100 the centre lies at 49.6.
    grid->m_center = Vector3(size * kNodeSize / 2, 0, size * kNodeSize / 2);
    grid->m_rows = rows;
    node->SetActive(true);
    return grid;
}

/// Smoothed searches between opposite corners, both ways along both diagonals.
void PathGridSearch(benchmark::State& state) {
    bench::StartEngine();
    const auto size = static_cast<int32_t>(state.range(0));
    const Ref<pathfinding::PathGrid> grid = MakeGrid(size);
    const float near = kNodeSize / 2;
    // Middle of the last node, as near is of the first: 98.704 and 0.496 for size 100.
    const float far = (size - 0.5f) * kNodeSize;
    const Vector3 corners[4] = {{near, 0, near}, {far, 0, far}, {far, 0, near}, {near, 0, far}};
    size_t points = 0;
    for (auto _ : state)
        for (int32_t i = 0; i < kSearches; ++i) {
            // Opposite corners are neighbours in the array, so flipping the lowest bit gives the
            // goal: 0 to 1, 1 to 0, 2 to 3, 3 to 2.
            const int32_t pair = i % 4;
            pathfinding::Path path(corners[pair], corners[pair ^ 1]);
            grid->Search(path, {pathfinding::kAllTags, true});
            // The error is tested first, so that back() isn't called on a failed path.
            if (path.HasError() || path.m_points.back() != corners[pair ^ 1])
                state.SkipWithError("a corner is walled in");
            points += path.m_points.size();
            benchmark::DoNotOptimize(path);
        }
    state.counters["points"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kAvgIterations);
    DestroyNow(grid->GetNode());
}
BENCHMARK(PathGridSearch)->Name("PathGrid/Search")->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavo
