/*
 * Times one broadcast with 10 or 10,000 listeners registered, each under its own message name.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/bus/msg_manager.h"

namespace kavo {
namespace {

void BusBroadcast(benchmark::State& state) {
    int64_t heard = 0;
    for (int64_t i = 0; i < state.range(0); ++i)
        MsgManager::AddListener(fmt::format("plugin:action_{:05}", i), [&heard](Params) { ++heard; });
    const Params param{{"value", 1}};
    for (auto _ : state)
        MsgManager::Broadcast("plugin:action_00007", param);
    benchmark::DoNotOptimize(heard);
    // The listeners hold a reference to the local counter, so they have to go before this function
    // returns.
    MsgManager::UnInit();
}
BENCHMARK(BusBroadcast)->Name("Bus/broadcast")->Arg(10)->Arg(10000);

}  // namespace
}  // namespace kavo
