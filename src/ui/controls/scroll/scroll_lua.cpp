/*
 * Makes the scroll views known to the engine's class registry, by field name, and to Lua, by
 * method name. `RegisterScrollViews` is the entry point and does both. Most of the Lua surface
 * sits on `ScrollViewBase`, whose virtual methods lead to the view at hand, so scripts can treat
 * both kinds alike. The names are plain strings: renaming a C++ member does not change them, and
 * some differ from the member they stand for.
 */
#include "platform/engine/class_registry.h"
#include "platform/engine/render/camera.h"
#include "platform/script/module.h"
#include "platform/widgets/draggable_camera.h"
#include "platform/widgets/slider.h"
#include "ui/controls/bindings.h"
#include "ui/controls/scroll/qz_scroll_view.h"
#include "ui/controls/scroll/qz_scroll_view2.h"
#include "ui/controls/scroll/qz_viewport.h"

namespace kavo {
namespace {

void RegisterComponents() {
    engine::RegisterClass<QZViewport>("QZViewport")
        .Field("sourceCamera", &QZViewport::sourceCamera)
        .Field("topLeft", &QZViewport::topLeft)
        .Field("bottomRight", &QZViewport::bottomRight)
        .Field("fullSize", &QZViewport::fullSize);
    // Holds the fields that both views share. The direction is not among them, because each view
    // registers it under a key of its own.
    engine::RegisterClass<ScrollViewBase>("ScrollViewBase")
        .Field("m_drag_forward", &ScrollViewBase::m_drag_forward)
        .Field("m_objects_panel_trans", &ScrollViewBase::m_objects_panel_trans)
        .Field("m_offset_index", &ScrollViewBase::m_offset_index)
        .Field("m_scroll_bar", &ScrollViewBase::m_scroll_bar)
        .Field("m_float_window_list", &ScrollViewBase::m_float_window_list);
    // The key `m_dirction` is bound to the inherited `m_direction`; the other view spells its key
    // differently, so data for one does not fit the other.
    engine::RegisterClass<QZScrollView, ScrollViewBase>("QZScrollView")
        .Field("m_dirction", &QZScrollView::m_direction)
        .Field("m_camera_trans", &QZScrollView::m_camera_trans);
    engine::RegisterClass<QZScrollView2, ScrollViewBase>("QZScrollView2")
        .Field("m_direction", &QZScrollView2::m_direction)
        .Field("m_drag_scrollview_trans", &QZScrollView2::m_drag_scrollview_trans);
}

}  // namespace

void RegisterScrollViews(script::Module& lua) {
    using View = ScrollViewBase;
    RegisterComponents();
    lua.Enum<ScrollDirction>("ScrollDirction");
    // Some script names lead elsewhere than they suggest: `CaculateScrollStopTime` restarts the
    // count through `RestartStopTime` and is not the coroutine of that name, and `OnUpdate` is
    // `PollPull`. The trailing values serve as defaults for the last argument, so
    // `SetCameraPosition` without an anchor takes its position unshifted and the pull callbacks
    // use a distance of 50.
    lua.Class<View, engine::Component>("ScrollViewBase")
        .Method("Start", &View::Start)
        .Method("SetDirect", &View::SetDirect)
        .Method("SetOnRefresh", &View::SetOnRefresh)
        .Method("CaculateScrollStopTime", &View::RestartStopTime)
        .Method("SetScrollBarState", &View::SetScrollBarState)
        .Method("UpdateViewPort", &View::UpdateViewPort)
        .Method("UpdateView", &View::UpdateView)
        .Method("CanPreviewTrans", &View::CanPreviewTrans)
        .Method("PreviewTrans", &View::PreviewTrans)
        .Method("SetCameraPosition", &View::SetCameraPosition, nullptr)
        .Method("ConstrainToBounds", &View::ConstrainToBounds)
        .Method("ConstrainTrans", &View::ConstrainTrans)
        .Method("GetFloatTrans", &View::GetFloatTrans)
        .Method("UpdateFloatWindowPosition", &View::UpdateFloatWindowPosition)
        .Method("GetDraggableCamera", &View::GetDraggableCamera)
        .Method("ImmediateConstrain", &View::ImmediateConstrain)
        .Method("SetSpringPosition", &View::SetSpringPosition)
        .Method("SetDragBottomCallback", &View::SetDragBottomCallback, View::kDefaultPullDistance)
        .Method("SetDragTopCallback", &View::SetDragTopCallback, View::kDefaultPullDistance)
        .Method("SetDragCallback", &View::SetDragCallback, View::kDefaultPullDistance)
        .Method("SetLeftOrRightDragCallBack", &View::SetLeftOrRightDragCallBack)
        .Method("Draggable", &View::Draggable)
        .Method("OnUpdate", &View::PollPull)
        .Method("SetCameraDepthIsInit", &View::SetCameraDepthIsInit);
    lua.Class<QZScrollView, View>("QZScrollView");
    // `GetViewOffset` is offered to scripts on this class only, where it returns zero.
    lua.Class<QZScrollView2, View>("QZScrollView2").Method("GetViewOffset", &QZScrollView2::GetViewOffset);
}

}  // namespace kavo
