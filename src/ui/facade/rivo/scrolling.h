#pragma once

#include "ui/facade/rivo/core.h"

namespace kavo {
class QZListView;
class QZScrollView;
}  // namespace kavo

/// The facade's functions for scroll views, viewports and drop-down lists.
namespace kavo::RIVO {

void SetSpringPanelTarget(Vector3 target, Ref<Node> trans, Path path = {});
Vector3 GetSpringPanelTarget(Ref<Node> trans, Path path = {});

/// The source camera stays as it is when its node does not exist.
void SetQZViewPortRect(Ref<Node> src_camera_root_trans, Path src_camera_path, Ref<Node> top_left,
                       Ref<Node> bottom_right, Ref<Node> trans, Path path = {});
void UpdateViewPort(Ref<Node> trans, Path path = {});
/// Has the drags below `root`, by default the view's content, move that view.
void SetScrollViewDragCamera(Ref<QZScrollView> scroll_view, Ref<Node> root = {});
int32_t GetQZListViewMaxIdxInScreen(Ref<QZListView> list_view, Vector2 border);

/// These two take a panel-based scroll view.
void SetScrollView2Size(Ref<Node> trans, Path path, float width, float height);
void SetScrollView2DragEffect(Ref<Node> trans, Path path, bool need_spring, bool need_momentum);

/// Opens a list downwards or upwards. Its grandparent is the box that moves, and the box's parent springs open.
void SetPopListAnimate(Ref<Node> drop_list, bool drop_down);
/// The same for a box that is anchored.
void SetAimLayoutPopListAnimate(Ref<Node> drop_list, bool drop_down);

}  // namespace kavo::RIVO
