/*
 * Applies authored draw order at three different times: a renderer's layer and order in every late
 * update, widget depths when UpdateOffset is called, and the render queue once at start.
 */
#include "ui/facade/components/sorting.h"

#include "platform/engine/render/renderer.h"
#include "platform/widgets/widget.h"
#include "ui/facade/rivo/depth.h"

namespace kavo {

void SortLayerOrder::OnEnable() {
    render = GetComponent<engine::Renderer>();
}

void SortLayerOrder::OnLateUpdate() {
    if (!render)
        return;
    render->SetSortingLayerName(layer);
    render->m_sorting_order = order;
}

void WidgetOffsetOrder::UpdateOffset() {
    // With offset 10, three widgets get 10, 11 and 12.
    for (int32_t i = 0; i < CountOf(widgets); ++i)
        At(widgets, i)->SetDepth(WrappingAdd(offset, i));
}

void RenderQueue::OnStart() {
    RIVO::SetRenderQueue(num, GetNode());
}

}  // namespace kavo
