/*
 * Measures a frame of dragging a virtual list back and forth near its end, for a short and a long
 * list. The window is built from a template registered as a library file; the loop then alternates
 * a camera drag with an engine frame. The counters show rows filled per frame and nodes alive.
 */
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "platform/widgets/draggable_camera.h"
#include "platform/widgets/root.h"
#include "resources/facade/res_mgr.h"
#include "support.h"
#include "ui/controls/list/qz_list_view.h"
#include "ui/controls/scroll_templates.h"

namespace kavo {
namespace {

/// The view sweeps up and down over this many rows at the list's end.
constexpr int32_t kSweepRows = 40;
constexpr int32_t kFramesPerRow = 4;
constexpr char kWindowFile[] = "list_window.node.json";

Ref<Node> OpenWindow() {
    bench::StartEngine();
    // The class may be there from an earlier run, and registration is done once per process.
    if (!engine::FindClass("QZListView"))
        RegisterGame(script::Bindings());
    ResMgr::StaticInit();
    engine::Resources::Library().AddFile(kWindowFile, kWindowFile, [] {
        return test::ScrollWindow(test::ScrollKind::Camera, "QZListView", test::RowTemplate("row"));
    });
    return engine::Instantiate(engine::Resources::Load<Node>(kWindowFile));
}

/// One frame of dragging near the end of the list.
void ListScroll(benchmark::State& state) {
    const Ref<Node> window = OpenWindow();
    QZListView& list = *window->GetComponentInChildren<QZListView>();
    const auto count = static_cast<int32_t>(state.range(0));
    int64_t fills = 0;
    list.AddItems("row", true, std::vector<Value>(static_cast<size_t>(count)),
                  [&](Ref<Node>, const Value&, int32_t) { ++fills; });
    list.UpdateView(true);
    // Starts 50 rows before the end, ten more than the sweep covers.
    list.PreviewIndex(count - kSweepRows - 10, true, {});

    widgets::DraggableCamera& camera = *list.GetDraggableCamera();
    // 100 units are spread over four frames, 25 each, then converted to pixels for the drag.
    const float step = 100.0f / kFramesPerRow / widgets::Root::UnitsPerPixel(window);
    camera.Press(true);
    // Drops the fills made during set-up.
    fills = 0;
    int32_t frame = 0;
    for (auto _ : state) {
        // The direction flips every 160 frames: 0 to 159 go one way, 160 to 319 back.
        camera.Drag({0, frame++ / (kSweepRows * kFramesPerRow) % 2 == 0 ? step : -step});
        bench::RunFrame();
    }
    state.counters["fills"] = benchmark::Counter(static_cast<double>(fills), benchmark::Counter::kAvgIterations);
    state.counters["nodes"] = list.m_objects_panel_trans->ChildCount();
    engine::DestroyNow(window);
}

BENCHMARK(ListScroll)->Arg(100)->Arg(10000);

}  // namespace
}  // namespace kavo
