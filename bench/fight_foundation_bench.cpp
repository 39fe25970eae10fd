#include <vector>

#include <benchmark/benchmark.h>

#include "base/arithmetic.h"
#include "base/logic/fixed_math.h"
#include "base/logic/vector2d.h"
#include "fight/core/fight_session.h"
#include "fight/sync/c_frame_time_mgr.h"

namespace kavo {
namespace {

using KavoGame::Fixed;
using KavoGame::Vector2d;

constexpr int32_t kPoints = 1'000'000;

std::vector<Vector2d> Points() {
    std::vector<Vector2d> points;
    points.reserve(kPoints);
    uint32_t state = 12345;
    for (int32_t i = 0; i < kPoints; ++i) {
        state = state * 1664525u + 1013904223u;
        const int64_t x = static_cast<int64_t>(state % 2'000'000) - 1'000'000;
        state = state * 1664525u + 1013904223u;
        const int64_t y = static_cast<int64_t>(state % 2'000'000) - 1'000'000;
        points.push_back(Vector2d::FromRaw(x, y));
    }
    return points;
}

/// A million distances and normalisations through the fixed-point types.
void FixedMathDistance(benchmark::State& state) {
    const std::vector<Vector2d> points = Points();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t i = 1; i < kPoints; ++i) {
            const Vector2d& a = points[static_cast<size_t>(i)];
            sum += a.Distance(points[static_cast<size_t>(i - 1)]).Raw();
            Vector2d n = a;
            n.Normalize();
            sum += n.x.Raw() + n.y.Raw();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(FixedMathDistance)->Name("FixedMath/distance")->Unit(benchmark::kMillisecond);

// The types' root on a bare integer; the points keep every square positive.
int64_t InlineSqrt(int64_t raw) {
    return IntegerSqrt(raw) << 8;
}

/// The same computation on bare integers: what the types cost, not the maths.
void FixedMathDistanceInline(benchmark::State& state) {
    const std::vector<Vector2d> vectors = Points();
    std::vector<std::pair<int64_t, int64_t>> points;
    for (const Vector2d& v : vectors)
        points.emplace_back(v.x.Raw(), v.y.Raw());
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t i = 1; i < kPoints; ++i) {
            const auto [x, y] = points[static_cast<size_t>(i)];
            const auto [px, py] = points[static_cast<size_t>(i - 1)];
            const int64_t dx = x - px, dy = y - py;
            const int64_t squares = dx * dx + dy * dy;
            sum += squares == 0 ? 0 : InlineSqrt(squares >> 16);
            const int64_t m2 = x * x + y * y;
            const int64_t m = m2 == 0 ? 0 : InlineSqrt(m2 >> 16);
            sum += (m == 0 || m == 65536) ? x + y : (x << 16) / m + (y << 16) / m;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(FixedMathDistanceInline)->Name("FixedMath/distance_inline")->Unit(benchmark::kMillisecond);

/// One advance over running timers, none of them due.
void FrameTimerAdvance(benchmark::State& state) {
    // The timers are the current fight's: each run of the benchmark walks its own.
    FightSession::Begin();
    CFrameTimeMgr timers;
    for (int64_t i = 0; i < state.range(0); ++i)
        timers.RegisterEvent(INT32_MAX, [] {});
    for (auto _ : state)
        timers.Advance();
    FightSession::End();
}
BENCHMARK(FrameTimerAdvance)->Name("FrameTimer/advance")->Arg(100)->Arg(1000);

}  // namespace
}  // namespace kavo
