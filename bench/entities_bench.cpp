/*
 * Measures a frame of the entity manager plus an engine frame, with a steady population of 30 or
 * 300 box entities. Each spawn uses one of ten resources made beforehand, so no loading is timed.
 * The live handles are kept oldest first; a replacement removes the front one and appends a new
 * one, which keeps the count constant.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "fight/view/entities/entity_mgr.h"
#include "fight_bench_support.h"
#include "support.h"

namespace kavo {
namespace {

constexpr int32_t kResources = 10;

/// A frame of the entity manager with N live entities, 50 of them made and removed a second (at 60 frames a second).
void EntitiesUpdate(benchmark::State& state) {
    bench::StartEngine();
    const auto count = static_cast<int32_t>(state.range(0));
    EntityMgr& entities = *EntityMgr::CreateInstance(true);
    std::vector<KavoGame::ResourcePtr> resources;
    for (int32_t id = 0; id < kResources; ++id)
        resources.push_back(bench::BoxResource(id));
    std::vector<int32_t> live;
    const auto spawn = [&](int32_t i) {
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_strName = "bench_box";
        const int32_t handle = entities.CreateEntity(eEntityType::eEffectEntity, info, {});
        const NewEntityPtr entity = entities.GetEnity(handle);
        // An entity that is already inited is left as it is; the others are handed their resource
        // here.
        if (!entity->IsInited())
            entity->ResourceLoaded(resources[static_cast<size_t>(i % kResources)]);
        live.push_back(handle);
    };
    for (int32_t i = 0; i < count; ++i)
        spawn(i);
    int32_t frame = 0;
    for (auto _ : state) {
        // The condition holds in five frames out of six, and 60 * 5 / 6 gives the 50 replacements
        // a second.
        if (frame % 6 != 0) {
            entities.RemoveEntity(live.front());
            live.erase(live.begin());
            spawn(frame);
        }
        entities.Update(0, 1.0f / 60);
        bench::RunFrame();
        ++frame;
    }
    int32_t ready = 0;
    for (const int32_t handle : live)
        ready += entities.GetEnity(handle)->IsInited() ? 1 : 0;
    // A figure below the entity count means that some of the entities were not inited, and the
    // time is then not that of a full scene.
    state.counters["ready"] = ready;
    for (const int32_t handle : live)
        entities.RemoveEntity(handle, false);
    entities.ClearCache();
}

BENCHMARK(EntitiesUpdate)->Name("Entities/update")->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavo
