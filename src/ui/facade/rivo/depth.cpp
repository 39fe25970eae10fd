/*
 * Reads and sets sizes, depths, sorting layers and render queues on the nodes that scripts
 * address. The functions for one widget, panel or canvas look it up first and act only when the
 * lookup gives one, so a failed setter changes nothing and a failed getter returns zero. Those for
 * a whole subtree gather its renderers through `AllRenderers` and loop over them, so an empty list
 * simply ends the call. No state is kept here between calls.
 */
#include "ui/facade/rivo/depth.h"

#include "base/parallel_lists.h"
#include "core/util/util_nodes.h"
#include "platform/canvas/canvas.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "ui/facade/rivo/guard.h"

namespace kavo::RIVO {
namespace {

using engine::Renderer;
using widgets::Panel;
using widgets::Widget;

// `SetRenderLayerOrder` and `SetRenderQueue` pass on the null node of a failed `Locate`, so a null
// node has to give an empty list here.
std::vector<Ref<Renderer>> AllRenderers(Ref<Node> node) {
    return AllUnder<Renderer>(node, Search::WithInactive);
}

}  // namespace

Vector2 GetWidgetSize(Ref<Node> trans, Path path) {
    const auto widget = Locate<Widget>(trans, path, "GetWidgetSize trans null");
    return widget ? widget->LocalSize() : Vector2(0);
}

void SetWidgetSize(int32_t width, int32_t height, Ref<Node> trans, Path path) {
    if (const auto widget = Locate<Widget>(trans, path, "SetWidgetSize trans null"))
        widget->SetSize(width, height);
}

// A missing widget gives 0 as well, so a caller cannot tell it from a widget whose depth is 0.
int32_t GetWidgetDepth(Ref<Node> trans, Path path) {
    const auto widget = Locate<Widget>(trans, path, "trans null");
    return widget ? widget->Depth() : 0;
}

void SetWidgetDepth(int32_t depth, Ref<Node> trans, Path path) {
    if (const auto widget = Locate<Widget>(trans, path, "SetWidgetDepth trans null"))
        widget->SetDepth(depth);
}

Bounds CalculateRelativeWidgetBounds(Ref<Node> trans) {
    return widgets::RelativeBounds(trans);
}

Bounds CalculateAbsoluteWidgetBounds(Ref<Node> trans) {
    return widgets::AbsoluteBounds(trans);
}

void SetPanelDepth(int32_t depth, Ref<Node> trans, Path path) {
    if (const auto panel = Locate<Panel>(trans, path, "SetPanelDepth trans null"))
        panel->SetDepth(depth);
}

void SetPanelAlhpa(float alpha, Ref<Node> trans, Path path) {
    if (const auto panel = Locate<Panel>(trans, path, "SetPanelAlhpa trans null"))
        panel->SetAlpha(alpha);
}

void RefreshUIPanel(Ref<Node> trans) {
    if (const auto panel = Own<Panel>(trans, "RefreshUIPanel trans null", "UIPanel component is null"))
        panel->Refresh();
}

void RebuildPanelDrawcalls(Ref<Panel> panel) {
    if (panel)
        panel->RebuildDrawCalls();
}

void SetUIPanelSortingLayerId(int32_t sorting_layer_id, Ref<Node> trans, Path path) {
    if (const auto panel = Locate<Panel>(trans, path, "SetUIPanelSortingLayerId trans null"))
        panel->SetSortingLayerId(sorting_layer_id);
}

void SetCanvasSortingOrder(int32_t order, Ref<Node> trans, Path path) {
    if (const auto surface = Locate<canvas::Canvas>(trans, path, kSilent))
        surface->m_sorting_order = order;
}

void SetSortLayer(Ref<Node> trans, const std::string& layer) {
    for (const auto renderer : AllRenderers(trans))
        renderer->SetSortingLayerName(layer);
}

void SetSortOrder(Ref<Node> trans, int32_t order) {
    if (trans)
        Util::RealAdjustSortingOrder(trans, order);
}

// Changes only the one renderer that `GetOneWidget` picks. A null node, or a search that finds
// none, is passed over without a report.
void SetFirstChildRenderOrder(Ref<Node> trans, int32_t order) {
    if (const auto renderer = trans ? Util::GetOneWidget<Renderer>(trans) : nullptr)
        renderer->m_sorting_order = order;
}

void SetRenderLayerOrder(int32_t layer, int32_t order, Ref<Node> trans, Path path) {
    for (const auto renderer : AllRenderers(Locate(trans, path, "SetRenderLayerOrder trans null"))) {
        // The number is passed on as its decimal text, so layer 5 selects the sorting layer named
        // "5".
        renderer->SetSortingLayerName(std::to_string(layer));
        // `std::exchange` hands out the current order and stores the next one: with order 10,
        // three renderers get 10, 11 and 12.
        renderer->m_sorting_order = std::exchange(order, WrappingAdd(order, 1));
    }
}

void SetListRenderLayerOrder(const std::vector<int32_t>& layer, const std::vector<int32_t>& order,
                             const std::vector<Ref<Node>>& trans, const std::vector<std::string>& path) {
    // Has to come before the loop, which takes its length from `layer` and indexes the other three
    // lists without a check.
    RequireParallel(layer.size(), order, trans, path);
    // Each entry starts its own count. With orders 10 and 20, a first subtree of eleven renderers
    // runs from 10 to 20 and so meets the start of the second.
    for (size_t i = 0; i < layer.size(); ++i)
        SetRenderLayerOrder(layer[i], order[i], trans[i], path[i]);
}

void SetRenderQueue(int32_t render_queue, Ref<Node> trans, Path path) {
    for (const auto renderer : AllRenderers(Locate(trans, path, "SetRenderQueue trans null")))
        if (const auto material = renderer->GetMaterial())
            material->SetRenderQueue(render_queue);
}

}  // namespace kavo::RIVO
