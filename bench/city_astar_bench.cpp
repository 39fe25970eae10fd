#include <random>

#include <benchmark/benchmark.h>

#include "map/city/npc_mgr.h"

namespace kavo {
namespace {

/// A quarter of the cells walls, the same ones in every run, with the two corners free.
NpcMgr::Search::Grid MakeGrid(int32_t size) {
    std::mt19937 random(static_cast<uint32_t>(size));
    std::bernoulli_distribution wall(0.25);
    NpcMgr::Search::Grid grid(static_cast<size_t>(size));
    for (int32_t x = 0; x < size; ++x)
        for (int32_t y = 0; y < size; ++y) {
            const bool corner = (x < 2 && y < 2) || (x >= size - 2 && y >= size - 2);
            grid[static_cast<size_t>(x)].push_back(PathBlockNode::New(x, y, !corner && wall(random), Vector3(0)));
        }
    return grid;
}

/// One search from corner to corner, with diagonal steps, on a grid made once.
void CityAStarSearch(benchmark::State& state) {
    const auto size = static_cast<int32_t>(state.range(0));
    NpcMgr::Search search(MakeGrid(size));
    const Vector2 end(static_cast<float>(size - 1), static_cast<float>(size - 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(search.Search({0, 0}, end, nullptr, false));
}

BENCHMARK(CityAStarSearch)->Name("CityAStar/search")->Arg(32)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavo
