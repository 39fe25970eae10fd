/*
 * Times CheckBaseFile against a server list of 2,000 or 20,000 made-up assets while the package's
 * own list is empty. The manifests are written once to a temporary folder; each iteration then
 * resets the shared update state and loads them again off the clock, so that only the check is
 * measured.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "base/digest.h"
#include "base/files.h"
#include "resources/update/update_state.h"
#include "support/temp_folder.h"

namespace kavo {
namespace {

using namespace AssetUpdateManager;

/// Every fourth asset is forced, and none is on the device.
void WriteManifests(const test::TempFolder& folder, int32_t count) {
    SvrFileDict list;
    for (int32_t i = 0; i < count; ++i) {
        const std::string key = fmt::format("ui%window_{}.assetbundle---{}", i, i % 4 ? FEATURE_OPTION : FEATURE_FORCE);
        // Size and hash both derive from the key, so they vary between assets yet are the same in
        // every run.
        const auto size = static_cast<int32_t>(Crc32(key) % 100'000);
        list.m_pkg.Dict()["ui"].Dict().Add(key, {size, i, Md5Hex(key)});
    }
    folder.Write(SVR_FILE_LIST_UTILITY_NAME, list.ToJson().ToString());
    folder.Write(ASSET_PKG_NAME, R"({"pkg":{}})");
}

void BaseCheck(benchmark::State& state) {
    const test::TempFolder folder;
    WriteManifests(folder, static_cast<int32_t>(state.range(0)));
    SetAssetPath(folder / "");
    for (auto _ : state) {
        state.PauseTiming();
        UnInit();
        State().m_asset_dict.Clear();
        State().m_manifests.Load();
        state.ResumeTiming();
        CheckBaseFile();
    }
    // Read after the loop, so this is the size of the plan that the last iteration left.
    state.counters["planned"] = static_cast<double>(State().m_plan.size());
}

BENCHMARK(BaseCheck)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavo
