#include <benchmark/benchmark.h>

#include "support.h"
#include "ui/facade/layout/render_container.h"
#include "ui/facade/rivo/layout.h"

namespace kavo {
namespace {

constexpr int32_t kCellsInRow = 9;

Ref<RenderContainer> AddBox(Ref<Node> parent, Vector2 size) {
    const auto box = Node::Create("box", parent)->AddComponent<RenderContainer>();
    box->m_size = size;
    box->m_auto_height = size.y == 0;
    return box;
}

/// A full layout of that many containers: a column of rows, in each of which cells of several heights wrap.
void Layout(benchmark::State& state) {
    bench::StartEngine();
    const Ref<Node> root = AddBox({}, {720, 0})->GetNode();
    for (int64_t count = 0; count < state.range(0); count += kCellsInRow + 1) {
        const auto row = AddBox(root, {720, 0});
        row->m_id = "text";
        for (int32_t i = 0; i < kCellsInRow; ++i)
            AddBox(row->GetNode(), {150, 20 + i % 3 * 10})->m_layout_type = i == 0 ? LayoutType::Aim : LayoutType::Auto;
    }
    for ([[maybe_unused]] const auto iteration : state)
        RIVO::UpdateView(root);
    engine::DestroyNow(root);
}
BENCHMARK(Layout)->Arg(500)->Arg(5000);

}  // namespace
}  // namespace kavo
