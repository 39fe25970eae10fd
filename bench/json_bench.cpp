/*
 * Parses one generated megabyte of JSON with the project's own parser and with nlohmann's, and
 * reports bytes per second for both.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/json/json_object.h"

namespace kavo {
namespace {

std::string MegabyteOfRecords() {
    std::string text = "[";
    // Adds whole records until the limit is passed; id 61 gives level 1, power 2257.25 and pos
    // [61,-62].
    for (int id = 0; text.size() < 1'000'000; ++id)
        text += fmt::format(R"({{"id":{},"name":"player_{}","level":{},"power":{}.25,"online":true,"pos":[{},-{}]}},)",
                            id, id, id % 60, id * 37, id % 1200, id % 700 + 1);
    // The comma after the last record becomes the closing bracket.
    text.back() = ']';
    return text;
}

template <class Parse>
void Json(benchmark::State& state, Parse parse) {
    const std::string text = MegabyteOfRecords();
    for (auto _ : state)
        benchmark::DoNotOptimize(parse(text));
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

BENCHMARK_CAPTURE(Json, own, [](const std::string& text) { return JSONObject(text).list_count(); });
BENCHMARK_CAPTURE(Json, nlohmann, [](const std::string& text) { return nlohmann::json::parse(text).size(); });

}  // namespace
}  // namespace kavo
