/*
 * Adjusts scroll views, viewports and drop-down lists through the components found on their nodes.
 * The panel-based functions look up the children "objects_panel" and "click_zone" by name and work
 * on those that exist. Both list functions work out how far the box must move and leave the move
 * and the opening animation to `OpenList`. Many lookups are silent, so a missing component often
 * means that nothing happens.
 */
#include "ui/facade/rivo/scrolling.h"

#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "platform/tween/shortcuts.h"
#include "platform/widgets/draggable_camera.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/spring.h"
#include "ui/controls/list/qz_list_view.h"
#include "ui/controls/scroll/qz_scroll_view.h"
#include "ui/controls/scroll/qz_viewport.h"
#include "ui/facade/layout/render_container.h"
#include "ui/facade/rivo/buttons.h"
#include "ui/facade/rivo/guard.h"
#include "ui/facade/rivo/layout.h"

namespace kavo::RIVO {
namespace {

using widgets::DragEffect;

constexpr float kListOpeningSeconds = 0.4f;

// Null when the list has no parent or no grandparent; the callers pass that on to `OpenList`,
// which then does nothing.
Ref<Node> BoxOfList(const Node& drop_list) {
    return drop_list.Parent() ? drop_list.Parent()->Parent() : nullptr;
}

/// Without a distance the box stays where it is.
void OpenList(Ref<Node> box, std::optional<float> distance, bool drop_down) {
    // The sign gives the direction: a distance of 120 sets the margin to 120 when dropping down
    // and to -120 when opening upwards.
    if (const auto container = Own<RenderContainer>(box, kSilent); container && distance)
        container->m_margin.y = drop_down ? *distance : -*distance;
    // The parent is animated, not the box itself, and this happens even without a distance. Its
    // height starts at half and grows to full, with `OutBack` overshooting slightly before it
    // settles.
    if (const Ref<Node> animated = box ? box->Parent() : nullptr) {
        animated->SetLocalScale({1, 0.5f, 1});
        tween::Scale(animated, Vector3(1), kListOpeningSeconds).SetEase(tween::Ease::OutBack);
    }
}

}  // namespace

void SetSpringPanelTarget(Vector3 target, Ref<Node> trans, Path path) {
    if (const auto spring = Locate<widgets::SpringPanel>(trans, path, kSilent))
        spring->m_target = target;
}

// The zero vector also stands for a missing spring, so it does not prove that a target was set.
Vector3 GetSpringPanelTarget(Ref<Node> trans, Path path) {
    const auto spring = Locate<widgets::SpringPanel>(trans, path, kSilent);
    return spring ? spring->m_target : Vector3(0);
}

void SetQZViewPortRect(Ref<Node> src_camera_root_trans, Path src_camera_path, Ref<Node> top_left,
                       Ref<Node> bottom_right, Ref<Node> trans, Path path) {
    const auto viewport = Locate<QZViewport>(trans, path, kSilent);
    if (!viewport)
        return;
    if (const Ref<Node> source = GetTrans(src_camera_root_trans, src_camera_path))
        viewport->sourceCamera = source->GetComponent<engine::Camera>();
    // The corners are written even when they are null, unlike the source camera, which needs its
    // node.
    viewport->topLeft = top_left;
    viewport->bottomRight = bottom_right;
}

void UpdateViewPort(Ref<Node> trans, Path path) {
    if (const auto viewport = Locate<QZViewport>(trans, path, "trans null", "QZViewport component null"))
        viewport->UpdateCam();
}

void SetScrollViewDragCamera(Ref<QZScrollView> scroll_view, Ref<Node> root) {
    const auto camera = scroll_view->GetDraggableCamera();
    // Forwarders on inactive nodes are included, so items that are shown later drag the same view.
    const Ref<Node> content = root ? root : scroll_view->m_objects_panel_trans;
    for (const auto forwarder : AllUnder<widgets::DragCamera>(content, Search::WithInactive))
        forwarder->m_draggable_camera = camera;
}

int32_t GetQZListViewMaxIdxInScreen(Ref<QZListView> list_view, Vector2 border) {
    return list_view->GetMaxIdxInScreen(border);
}

void SetScrollView2Size(Ref<Node> trans, Path path, float width, float height) {
    const Ref<Node> view = Locate(trans, path, "SetScrollView2Size trans null");
    if (!view)
        return;
    const Ref<Node> content = view->Find("objects_panel");
    const Ref<Node> click_zone = view->Find("click_zone");
    // The view, its content and its click zone must agree in size. Either child may be missing and
    // is then skipped.
    for (const Ref<Node> node : {view, content, click_zone})
        if (node)
            ForceSetRenderContainer(node, {}, width, height);
    if (const auto panel = Own<widgets::Panel>(content, kSilent))
        panel->SetBaseClipRegion({Vector2(panel->BaseClipRegion()), width, height});
    // The collider gets whole numbers, with fractions cut off: 250.7 becomes 250.
    if (Own<engine::BoxCollider>(click_zone, kSilent))
        SetBoxColliderSize(std::trunc(width), std::trunc(height), click_zone);
}

void SetScrollView2DragEffect(Ref<Node> trans, Path path, bool need_spring, bool need_momentum) {
    const Ref<Node> view = Locate(trans, path, "SetScrollView2DragEffect trans null");
    // Applies only without a spring. With one the effect is `MomentumAndSpring`, whatever
    // `need_momentum` says.
    const DragEffect without_spring = need_momentum ? DragEffect::Momentum : DragEffect::None;
    if (const auto scroller = view ? Own<widgets::ScrollView>(view->Find("objects_panel"), kSilent) : nullptr)
        scroller->m_drag_effect = need_spring ? DragEffect::MomentumAndSpring : without_spring;
}

void SetPopListAnimate(Ref<Node> drop_list, bool drop_down) {
    const Ref<Node> box = BoxOfList(*drop_list);
    const auto list = drop_list->GetComponent<RenderContainer>();
    const auto background = box ? Own<RenderContainer>(box->Find("bg_sp"), kSilent) : nullptr;
    std::optional<float> distance;
    if (list && background)
        distance = list->m_size.y + background->m_border.z + background->m_border.w;
    OpenList(box, distance, drop_down);
}

void SetAimLayoutPopListAnimate(Ref<Node> drop_list, bool drop_down) {
    const Ref<Node> box = BoxOfList(*drop_list);
    const auto container = Own<RenderContainer>(box, kSilent);
    // Half the box's own height is enough here: a height of 300 moves it by 150. Neither the
    // list's size nor the background is consulted.
    OpenList(box, container ? std::optional(container->m_size.y / 2) : std::nullopt, drop_down);
}

}  // namespace kavo::RIVO
