/*
 * Measures a frame of the widget system and a frame of running tweens. The widget benchmark builds
 * a window of sprites, draws one frame to warm up, then reports how much geometry and how many
 * list versions each later frame adds. The tween benchmark keeps endless moves running and counts
 * the allocations made inside the engine frame. Both destroy their root node at the end, so the
 * next benchmark does not inherit its nodes.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/render/atlas.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/texture.h"
#include "platform/tween/shortcuts.h"
#include "platform/widgets/draw_list.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite_widget.h"
#include "support.h"

namespace kavo {
namespace {

Ref<Node> MakeSprites(int64_t count) {
    const auto atlas = engine::Create<engine::Atlas>();
    atlas->SetTexture(engine::Create<engine::Texture>(64, 64));
    atlas->SetSprites({{"frame", 0, 0, 32, 32, Vector4(4)}, {"icon", 32, 0, 32, 32}});
    const Ref<Node> root = Node::Create("window");
    root->AddComponent<widgets::Panel>();
    for (int32_t i = 0; i < count; ++i) {
        const auto sprite = Node::Create("sprite", root)->AddComponent<widgets::SpriteWidget>();
        // Forty sprites a row, 20 units apart: i = 85 lands in column 5, row 2, at (100, 40).
        sprite->GetNode()->SetLocalPosition({i % 40 * 20, i / 40 * 20, 0});
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName(i % 2 ? "icon" : "frame");
        sprite->SetDrawType(i % 2 ? widgets::DrawType::Simple : widgets::DrawType::Sliced);
        // Seven is odd, so each depth mixes both sprite kinds: 0 and 7 share depth 0, one sliced
        // and one simple.
        sprite->SetDepth(i % 7);
    }
    return root;
}

/// With `rebuild`, every widget is built again in each frame: the cost that caching saves.
void Widgets(benchmark::State& state, bool rebuild) {
    bench::StartEngine();
    const Ref<Node> root = MakeSprites(state.range(0));
    widgets::DrawList list;
    const auto frame = [&] {
        bench::RunFrame();
        // The rebuild comes after the engine frame and before the list is filled, so its cost
        // falls into the same iteration.
        if (rebuild)
            root->GetComponent<widgets::Panel>()->RebuildDrawCalls();
        list.Begin();
        widgets::AddWidgets(list, engine::kAllLayers);
        list.End();
    };
    // The first build of every widget happens here, before the starting counts are taken, and
    // stays out of the averages.
    frame();

    const uint64_t builds = widgets::Geometry::BuildCount();
    const uint32_t version = list.Version();
    for (auto _ : state)
        frame();
    // kAvgIterations divides the total by the iterations: 2000 builds over 10 frames show as 200.
    const auto per_frame = [](uint64_t count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["draw_calls"] = static_cast<double>(list.Calls().size());
    state.counters["geometry_builds"] = per_frame(widgets::Geometry::BuildCount() - builds);
    state.counters["uploads"] = per_frame(list.Version() - version);
    engine::DestroyNow(root);
}

void Tweens(benchmark::State& state) {
    bench::StartEngine();
    const Ref<Node> root = Node::Create("movers");
    // Endless yoyo loops keep the tweens from finishing, so the load stays the same however many
    // frames run.
    for (int64_t i = 0; i < state.range(0); ++i)
        tween::LocalMove(Node::Create("mover", root), Vector3(100), 1).SetLoops(tween::kEndless, tween::LoopType::Yoyo);
    bench::RunFrame();

    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        bench::RunFrame();
        allocations += bench::AllocationCount() - before;
    }
    // A sum over all iterations, not an average.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["tweens"] = tween::ActiveCount();
    engine::DestroyNow(root);
}

BENCHMARK_CAPTURE(Widgets, frame, false)->Arg(2000);
BENCHMARK_CAPTURE(Widgets, rebuilding_frame, true)->Arg(2000);
BENCHMARK(Tweens)->Name("Tweens/frame")->Arg(2000);

}  // namespace
}  // namespace kavo
