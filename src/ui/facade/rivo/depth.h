#pragma once

#include <string>

#include "platform/widgets/fwd.h"
#include "ui/facade/rivo/core.h"

/// The facade's functions for the size of widgets and the order in which widgets, panels and renderers are drawn.
namespace kavo::RIVO {

Vector2 GetWidgetSize(Ref<Node> trans, Path path = {});
void SetWidgetSize(int32_t width, int32_t height, Ref<Node> trans, Path path = {});
int32_t GetWidgetDepth(Ref<Node> trans, Path path = {});
void SetWidgetDepth(int32_t depth, Ref<Node> trans, Path path = {});
/// Around the active widgets of the subtree, in the node's space and in the world.
Bounds CalculateRelativeWidgetBounds(Ref<Node> trans);
Bounds CalculateAbsoluteWidgetBounds(Ref<Node> trans);

void SetPanelDepth(int32_t depth, Ref<Node> trans, Path path = {});
void SetPanelAlhpa(float alpha, Ref<Node> trans, Path path = {});
void RefreshUIPanel(Ref<Node> trans);
void RebuildPanelDrawcalls(Ref<widgets::Panel> panel);
void SetUIPanelSortingLayerId(int32_t sorting_layer_id, Ref<Node> trans, Path path = {});
void SetCanvasSortingOrder(int32_t order, Ref<Node> trans, Path path = {});

/// These reach the renderers of the subtree, active or not; `SetSortOrder` also its panels.
void SetSortLayer(Ref<Node> trans, const std::string& layer);
void SetSortOrder(Ref<Node> trans, int32_t order);
void SetFirstChildRenderOrder(Ref<Node> trans, int32_t order);
/// The orders count up from `order`, so later renderers draw above earlier ones.
void SetRenderLayerOrder(int32_t layer, int32_t order, Ref<Node> trans, Path path = {});
void SetListRenderLayerOrder(const std::vector<int32_t>& layer, const std::vector<int32_t>& order,
                             const std::vector<Ref<Node>>& trans, const std::vector<std::string>& path);
void SetRenderQueue(int32_t render_queue, Ref<Node> trans, Path path = {});

}  // namespace kavo::RIVO
