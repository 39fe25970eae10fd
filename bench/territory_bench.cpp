#include <benchmark/benchmark.h>

#include "map/territory/alliance_territory_border_generator.h"
#include "platform/engine/node.h"
#include "platform/engine/render/renderer.h"
#include "support.h"

namespace kavo {
namespace {

constexpr int32_t kAlliances = 50;
/// Territories are patches of this many blocks a side: a full region holds 400 of them.
constexpr int32_t kPatch = 20;
/// For the frames, two territories an alliance: each result fits the pool's hundred free nodes, so the frames measure
/// the worker's pass and not nodes made again.
constexpr int32_t kFramePatch = 40;

territory::BlockLists Blocks(int32_t count, int32_t patch = kPatch) {
    territory::BlockLists blocks;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t x = i % territory::kBidBase;
        const int32_t y = i / territory::kBidBase;
        blocks.x.push_back(x);
        blocks.y.push_back(y);
        blocks.aid.push_back(1 + (x / patch + y / patch * 7) % kAlliances);
        blocks.seq.push_back(1);
        blocks.status.push_back(2);
    }
    return blocks;
}

territory::ColorLists Colors() {
    territory::ColorLists colors;
    for (int32_t aid = 1; aid <= kAlliances; ++aid) {
        colors.aid.push_back(aid);
        colors.color.push_back("#FF8000FF");
    }
    return colors;
}

/// One close-view region pass over `range(0)` blocks.
void TerritoryRegion(benchmark::State& state) {
    const auto count = static_cast<int32_t>(state.range(0));
    territory::TerritoryStore store(count, 4096);
    territory::RegionPass pass(store);
    pass.UpdateData(0, 0, Blocks(count), Colors(), nullptr, nullptr, true);
    for (auto _ : state) {
        pass.HandleData(0, 0);
        benchmark::DoNotOptimize(store.m_point_array_list);
    }
    state.counters["outlines"] = static_cast<double>(store.m_point_array_list->size());
}
BENCHMARK(TerritoryRegion)->Name("Territory/region")->Arg(16000)->Arg(160000)->Unit(benchmark::kMillisecond);

/// A scene that does some work of its own each frame, and a generator that holds a full region in the overview, whose
/// results the frames draw.
struct FrameScene {
    struct Busy : engine::Component {
        void OnUpdate() override { m_sum += GetNode()->Position().x; }
        float m_sum = 0;
    };

    FrameScene() {
        bench::StartEngine();
        m_root = Node::Create("bench");
        for (int32_t i = 0; i < 2000; ++i)
            Node::Create("busy", m_root)->AddComponent<Busy>();
        const Ref<Node> borders = Node::Create("borders", m_root);
        Node::Create("alliance_territory_border", Node::Create("item_pool", borders))
            ->AddComponent<engine::MeshRenderer>();
        Node::Create("item_root", borders);
        m_generator = borders->AddComponent<AllianceTerritoryBorderGenerator>();
        m_generator->SetIsBaseView(false);
        const territory::BlockLists blocks = Blocks(160000, kFramePatch);
        const territory::ColorLists colors = Colors();
        m_generator->SetData(0, 0, blocks.x, blocks.y, blocks.aid, blocks.seq, blocks.status, colors.aid, colors.color);
        for (int32_t i = 0; i < 8; ++i)
            bench::RunFrame();
    }
    ~FrameScene() {
        while (m_generator->IsJobRunning())
            bench::RunFrame();
        DestroyNow(m_root);
    }

    Ref<Node> m_root;
    Ref<AllianceTerritoryBorderGenerator> m_generator;
};

void TerritoryFrameIdle(benchmark::State& state) {
    const FrameScene scene;
    for (auto _ : state)
        bench::RunFrame();
}
BENCHMARK(TerritoryFrameIdle)->Name("Territory/frame_idle")->Unit(benchmark::kMicrosecond);

/// The same frames while the worker runs one overview pass after another.
void TerritoryFrameDuringPass(benchmark::State& state) {
    const FrameScene scene;
    int64_t passes = 0;
    for (auto _ : state) {
        if (!scene.m_generator->IsJobRunning()) {
            scene.m_generator->SetLineWidth(0.05f, 0, 0);
            ++passes;
        }
        bench::RunFrame();
    }
    state.counters["passes"] = static_cast<double>(passes);
}
BENCHMARK(TerritoryFrameDuringPass)->Name("Territory/frame_during_pass")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavo
