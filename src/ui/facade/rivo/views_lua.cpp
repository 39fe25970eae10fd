/*
 * Publishes the view functions of the facade to scripts: depth and sorting, z-test, clipping,
 * scrolling and cameras. BindViews opens the RIVO namespace of the script module and hands its
 * builder to one function per family, which pairs script names with C++ functions. Nothing but
 * registration happens here. The family functions are local to this code, so a new family reaches
 * scripts only through a call in BindViews.
 */
#include "platform/engine/render/camera.h"
#include "platform/engine/render/material.h"
#include "platform/script/module.h"
#include "platform/widgets/draggable_camera.h"
#include "platform/widgets/panel.h"
#include "ui/controls/list/qz_list_view.h"
#include "ui/facade/bindings.h"
#include "ui/facade/rivo/cameras.h"
#include "ui/facade/rivo/clipping.h"
#include "ui/facade/rivo/depth.h"
#include "ui/facade/rivo/scrolling.h"
#include "ui/facade/rivo/ztest.h"

namespace kavo::RIVO {
namespace {

using engine::Camera;
using script::Pick;

// The quoted names are the ones registered for scripts, and the compiler does not compare them
// with the functions beside them. If a C++ function is renamed, its string has to stay as it is
// for existing scripts to find it.
void BindDepthFamily(script::NamespaceBuilder rivo) {
    rivo.Static("GetWidgetSize", &GetWidgetSize)
        .Static("SetWidgetSize", &SetWidgetSize)
        .Static("GetWidgetDepth", &GetWidgetDepth)
        .Static("SetWidgetDepth", &SetWidgetDepth)
        .Static("CalculateRelativeWidgetBounds", &CalculateRelativeWidgetBounds)
        .Static("CalculateAbsoluteWidgetBounds", &CalculateAbsoluteWidgetBounds)
        .Static("SetPanelDepth", &SetPanelDepth)
        .Static("SetPanelAlhpa", &SetPanelAlhpa)
        .Static("RefreshUIPanel", &RefreshUIPanel)
        .Static("RebuildPanelDrawcalls", &RebuildPanelDrawcalls)
        .Static("SetUIPanelSortingLayerId", &SetUIPanelSortingLayerId)
        .Static("SetCanvasSortingOrder", &SetCanvasSortingOrder)
        .Static("SetSortLayer", &SetSortLayer)
        .Static("SetSortOrder", &SetSortOrder)
        .Static("SetFirstChildRenderOrder", &SetFirstChildRenderOrder)
        .Static("SetRenderLayerOrder", &SetRenderLayerOrder)
        .Static("SetListRenderLayerOrder", &SetListRenderLayerOrder)
        .Static("SetRenderQueue", &SetRenderQueue);
}

void BindZtestFamily(script::NamespaceBuilder rivo) {
    rivo.Static("SwitchUIZTest", &SwitchUIZTest);
}

// A plain address such as &Clip works only while the function has a single overload. Once a second
// one is added, the address is ambiguous and the entry needs Pick, as UIFollowTarget does in the
// cameras family.
void BindClippingFamily(script::NamespaceBuilder rivo) {
    rivo.Static("UpdateClip", &UpdateClip)
        .Static("Clip", &Clip)
        .Static("CalcClipArea", &CalcClipArea)
        .Static("SetPanelClipOffset", &SetPanelClipOffset)
        .Static("TweenPanelClipping", &TweenPanelClipping);
}

void BindScrollingFamily(script::NamespaceBuilder rivo) {
    rivo.Static("SetSpringPanelTarget", &SetSpringPanelTarget)
        .Static("GetSpringPanelTarget", &GetSpringPanelTarget)
        .Static("SetQZViewPortRect", &SetQZViewPortRect)
        .Static("UpdateViewPort", &UpdateViewPort)
        .Static("SetScrollViewDragCamera", &SetScrollViewDragCamera)
        .Static("GetQZListViewMaxIdxInScreen", &GetQZListViewMaxIdxInScreen)
        .Static("SetScrollView2Size", &SetScrollView2Size)
        .Static("SetScrollView2DragEffect", &SetScrollView2DragEffect)
        .Static("SetPopListAnimate", &SetPopListAnimate)
        .Static("SetAimLayoutPopListAnimate", &SetAimLayoutPopListAnimate);
}

void BindCamerasFamily(script::NamespaceBuilder rivo) {
    rivo.Static("GetTransCamera", &GetTransCamera)
        .Static("GetTransViewNames", &GetTransViewNames)
        .Static("GetDraggableCamera", &GetDraggableCamera)
        .Static("SetCameraDepth", &SetCameraDepth)
        .Static("GetCameraLayer", &GetCameraLayer)
        .Static("SetEqualScreenView", &SetEqualScreenView)
        .Static("SetEqualScreenPosition", &SetEqualScreenPosition)
        .Static("UIFollowTarget", Pick<Ref<Node>, Ref<Node>, float, Ref<Camera>, Ref<Camera>>(&UIFollowTarget))
        .Static("UIFollowTarget", Pick<Ref<Node>, Ref<Node>, Ref<Node>, Ref<Camera>, Ref<Camera>>(&UIFollowTarget))
        .Static("UpdateObjectsScreenPos", &UpdateObjectsScreenPos)
        .Static("UpdateBattleAvatarPosition", &UpdateBattleAvatarPosition)
        .Static("AdjustModel", &AdjustModel)
        .Static("AdjustSketch", &AdjustSketch)
        .Static("AdjustModelProperty", &AdjustModelProperty)
        .Static("SetCanRotate", &SetCanRotate)
        .Static("UpdateSceneCameraPosition", &UpdateSceneCameraPosition)
        .Static("GetRayCastPoint", &GetRayCastPoint)
        .Static("GetRayCastLocalPoint", &GetRayCastLocalPoint)
        .Static("GetRaycastHitList", &GetRaycastHitList)
        .Static("GetRaycastHitListNonAlloc", &GetRaycastHitListNonAlloc)
        .Static("GetRayCastHitListVector", &GetRayCastHitListVector);
}

}  // namespace

// The builder is passed by value, so each family chains its entries on its own copy while the one
// here stays const. BindWidgets uses the same namespace name, so script names must be distinct
// across both sets of families.
void BindViews(script::Module& lua) {
    const script::NamespaceBuilder rivo = lua.Namespace("RIVO");
    BindDepthFamily(rivo);
    BindZtestFamily(rivo);
    BindClippingFamily(rivo);
    BindScrollingFamily(rivo);
    BindCamerasFamily(rivo);
}

}  // namespace kavo::RIVO
