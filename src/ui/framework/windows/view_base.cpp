/*
 * Sets up a window's own cameras and keeps them in step with its being shown or hidden.
 * `ProcessCamera` is the centre: it runs `Init` if needed, returns the old slot, takes a new one
 * when showing, and finally adds the cameras to the overlay stack or removes them. The window
 * draws with its own `UICamera` and scroll view cameras; the slot supplies the layer and depth for
 * them. Layout, input switches and touch reports work on the same cached cameras and views.
 */
#include "ui/framework/windows/view_base.h"

#include "base/arithmetic.h"
#include "core/config/device.h"
#include "core/util/util_nodes.h"
#include "platform/engine/device.h"
#include "platform/engine/input/input.h"
#include "platform/engine/physics/physics.h"
#include "platform/widgets/draggable_camera.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/sprite_widget.h"
#include "ui/controls/scroll/qz_scroll_view.h"
#include "ui/facade/layout/render_container.h"
#include "ui/facade/layout/render_util.h"
#include "ui/facade/rivo/nodes.h"
#include "ui/facade/wrappers/ui_util.h"
#include "ui/framework/windows/urp_base_camera.h"

namespace kavo {
namespace {

using engine::Camera;
using widgets::EventCamera;

/// Width over height; on screens between the two, the root box keeps the template's size.
constexpr float kNarrowScreen = 1.7f;
constexpr float kWideScreen = 1.8f;
constexpr float kCameraSetBack = 5;
/// The first scroll views each get a depth of their own; the rest share the last one.
constexpr size_t kScrollViewsWithOwnDepth = 6;
constexpr int32_t kScrollDepthStep = 2;

Ref<RenderContainer> ContainerAt(Ref<Node> parent, std::string_view path) {
    return Util::ComponentAt<RenderContainer>(*parent, path);
}

// A name such as "main_page" qualifies and "main_pop_page" does not; head, body and foot must all
// be present as boxes.
bool IsFullPage(Ref<Node> page) {
    return page->Name().ends_with("_page") && !page->Name().ends_with("_pop_page") && ContainerAt(page, "head") &&
           ContainerAt(page, "body") && ContainerAt(page, "foot");
}

void StretchPage(Ref<Node> page, float width) {
    for (const char* path : {"head", "body", "foot", "head/win_title_root"})
        if (const Ref<RenderContainer> container = ContainerAt(page, path))
            container->m_size.x = width;
    if (const Ref<Node> bar = page->Find("head/win_title_root/cutbar_img"))
        bar->GetComponent<widgets::SpriteWidget>()->SetWidth(Truncate(width));
    // Takes the full width but the body's height, so it covers the body.
    if (const Ref<RenderContainer> adapt = ContainerAt(page, "body/adapt_root"))
        adapt->m_size = {width, ContainerAt(page, "body")->m_size.y};
}

// Looks only at direct children whose names end in "_page", pop pages included, and skips pages
// without such a box.
std::vector<Ref<RenderContainer>> FootExtras(Ref<Node> window) {
    std::vector<Ref<RenderContainer>> extras;
    for (const Ref<Node> page : window->Children())
        if (const auto extra =
                page->Name().ends_with("_page") ? ContainerAt(page, "foot/foot_extra_height_root") : nullptr)
            extras.push_back(extra);
    return extras;
}

Ref<Camera> CameraOf(Ref<QZScrollView> view) {
    return view->m_camera_trans->GetComponent<Camera>();
}

void UpdateURPOverlayCamera(Ref<Camera> camera, bool show) {
    show ? URPBaseCamera::AddOverlayCamera(camera) : URPBaseCamera::RemoveOverlayCamera(camera);
}

void SetScrollInput(Ref<QZScrollView> view, bool enabled) {
    const Ref<Node> node = view->GetNode();
    if (const auto draggable = node->GetComponentInChildren<widgets::DraggableCamera>(Search::WithInactive)) {
        // Clears leftover momentum, so that the view does not glide on after input is switched off
        // or back on.
        draggable->SetMomentum(Vector2(0));
        draggable->SetEnabled(enabled);
    }
    for (const auto forwarder : node->GetComponentsInChildren<widgets::DragCamera>())
        forwarder->SetEnabled(enabled);
    view->SetSpringPosition(false);
    // With input off, nobody can drag the view back, so it is brought within its bounds at once.
    if (!enabled)
        view->ImmediateConstrain();
    if (const auto events = view->m_camera_trans->GetComponent<EventCamera>())
        events->m_accepts_events = enabled;
}

}  // namespace

void ViewBase::Init() {
    if (m_is_init)
        return;
    const Ref<Node> root = GetNode();
    RIVO::SetActive(true, root);
    m_render_tree = RenderUtil::GenerateRenderTree(root);
    if (!m_render_tree) {
        m_is_init = true;
        return;
    }
    // The camera is found before the view is fitted: a view without one is refused unfitted, and not marked as set up.
    const Ref<Node> camera = root->Find("UICamera");
    const Ref<Camera> own = Require(camera, "the view's UICamera").GetComponent<Camera>();
    Require(own, "the camera of the view's UICamera");

    AdaptToScreen();
    m_views = root->GetComponentsInChildren<QZScrollView>(Search::WithInactive);
    m_camera = own;
    m_ui_camera = camera->GetComponent<EventCamera>();
    // The camera moves back by 5 and both clip planes move out by 5, so the visible range stays in
    // place while the camera gains distance. Looking along z from 0 with planes at 1 and 10, it
    // then stands at -5 with planes at 6 and 15, which still cover 1 to 10.
    camera->SetPosition(camera->Position() - Vector3(0, 0, kCameraSetBack));
    m_camera->m_near += kCameraSetBack;
    m_camera->m_far += kCameraSetBack;
    m_is_init = true;
}

// Grows the root box to the screen's shape and stretches full pages to the resulting width. A box
// of 1280 by 720 becomes 1280 by 800 at an aspect of 1.6, and 1440 by 720 at an aspect of 2.
void ViewBase::AdaptToScreen() {
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    RenderContainer& root = *m_render_tree->m_node;
    // The UI root always shows the whole height of its design, so on a screen wider than the template the box keeps
    // its height instead of shrinking to a band across the middle of the screen.
    if (aspect < kNarrowScreen)
        root.m_size.y = std::max(root.m_size.y, root.m_size.x / aspect);
    else if (aspect > kWideScreen)
        root.m_size.x = root.m_size.y * aspect;
    root.m_is_dirty = true;

    for (const Ref<Node> page : GetNode()->Children()) {
        if (IsFullPage(page)) {
            m_is_full_view = true;
            StretchPage(page, root.m_size.x);
        }
    }
}

// The views were collected once in `Init`, so those destroyed since, or without a camera node, are
// filtered out at each use.
std::vector<Ref<QZScrollView>> ViewBase::ScrollViews() const {
    std::vector<Ref<QZScrollView>> views = m_views;
    std::erase_if(views, [](Ref<QZScrollView> view) { return !view || !view->m_camera_trans; });
    return views;
}

void ViewBase::UpdateView() {
    RenderUtil::UpdateUI(Require(m_render_tree, "the window's layout"), false);
    // Floating windows are placed after the layout pass, so they follow the positions it has just
    // set.
    const std::vector<Ref<QZScrollView>> views = ScrollViews();
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        (*view)->UpdateFloatWindowPosition();
}

void ViewBase::SetFootExtra(float height) {
    if (!m_is_full_view)
        return;
    // A box is marked only if its height really changes, and a mark it already has is kept.
    for (const Ref<RenderContainer> extra : FootExtras(GetNode()))
        extra->m_is_dirty |= std::exchange(extra->m_size.y, height) != height;
}

float ViewBase::GetFootExtra() const {
    const std::vector<Ref<RenderContainer>> extras = FootExtras(GetNode());
    return m_is_full_view && !extras.empty() ? extras.front()->m_size.y : 0;
}

Ref<Camera> ViewBase::GetScrollCamera(std::string_view name) const {
    for (const Ref<QZScrollView> view : ScrollViews())
        if (view->Name() == name)
            return CameraOf(view);
    return {};
}

int32_t ViewBase::GetCameraDepth() const {
    return Truncate(m_camera->m_depth);
}

void ViewBase::SetCameraDepth(int32_t depth) {
    m_inner_cam_depth = 0;
    m_window_depth = depth;
    // A hidden window only remembers the depth; `TakeSlot` uses it when the window is next shown.
    if (GetNode()->ActiveSelf())
        ProcessCamera(true);
}

// Applies the layer the camera's node already has, so the node must be on its new layer before
// this call.
void ViewBase::SetUICameraLayer(Ref<Node> camera, int32_t depth) {
    camera->GetComponent<Camera>()->m_depth = static_cast<float>(depth);
    UiUtil::SetUICameraLayer(camera, camera->Layer());
}

void ViewBase::ProcessCamera(bool show) {
    // `Init` shows the window, which must not happen to one that is hidden before it was ever set up.
    if (!show && !m_is_init)
        return ProcessCameraCallback(GetNode(), this, false);
    Init();
    // The old slot goes back before a new one is requested, as the window may hold only one. An
    // empty slot is ignored, and scroll views that are still active keep their depths.
    UICameraManeger::ReturnCamera(std::exchange(m_camera_obj, {}), true);
    if (show)
        TakeSlot();
    ProcessCameraCallback(GetNode(), this, show);
    UpdateAllURPOverlayCamera(show);
}

void ViewBase::TakeSlot() {
    const Ref<Node> camera = m_camera->GetNode();
    const CameraSlot slot = m_camera_obj = UICameraManeger::GetCamera(GetNode(), true, m_window_depth);
    // Must precede the `SetUICameraLayer` calls below, which read the layer from the camera nodes.
    RIVO::SetLayer(slot->m_layer, GetNode());
    SetUICameraLayer(camera, slot->m_camera_depth);
    // The pooled camera is switched off because the window draws with its own; the slot matters
    // here for its depth and layer.
    RIVO::SetActive(false, slot->m_camera);
    for (size_t count = 0; const Ref<QZScrollView> view : ScrollViews()) {
        // Counted from an inner depth of 0 in a window at depth 20, the first six views get 22, 24
        // and so on to 32, and later ones also get 32. That stays below 34, where the next
        // window's block starts.
        if (count++ < kScrollViewsWithOwnDepth)
            m_inner_cam_depth += kScrollDepthStep;
        SetUICameraLayer(view->m_camera_trans, WrappingAdd(slot->m_camera_depth, m_inner_cam_depth));
    }
    EventCamera::SortByDepth();
}

void ViewBase::UpdateAllURPOverlayCamera(bool show) {
    // When the shown state is unchanged, the cameras are already in or out of the stack, but their
    // depths may differ, so only the sorting is repeated.
    if (std::exchange(_hasAddURPOverlay, show) == show)
        return URPBaseCamera::UpdateOverlayCamera();
    UpdateURPOverlayCamera(m_camera, show);
    for (const Ref<QZScrollView> view : ScrollViews()) {
        UpdateURPOverlayCamera(CameraOf(view), show);
        view->m_is_camera_depth_init = show;
    }
}

// Stops or resumes input alone; the cameras go on drawing. `SetCameraActive` switches drawing as
// well.
void ViewBase::SetCameraEnable(bool enabled) {
    m_ui_camera->m_accepts_events = enabled;
    for (const Ref<QZScrollView> view : ScrollViews())
        SetScrollInput(view, enabled);
}

void ViewBase::SetCameraActive(bool active) {
    m_camera->SetEnabled(active);
    m_ui_camera->SetEnabled(active);
    for (const Ref<QZScrollView> view : ScrollViews()) {
        CameraOf(view)->SetEnabled(active);
        if (const auto events = view->m_camera_trans->GetComponent<EventCamera>())
            events->SetEnabled(active);
    }
}

void ViewBase::OnUpdate() {
    UpdateCallback();
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    // Only the first touch counts, and only in the frame in which it begins.
    if (!touches.empty() && touches.front().m_phase == engine::TouchPhase::Began)
        ReportTouch(touches.front().m_position);
}

void ViewBase::ReportTouch(Vector2 position) {
    if (!m_touch_other_callback && !m_touch_self_callback)
        return;
    const Ref<Camera> camera = EventCamera::CurrentCamera();
    if (!camera) {
        m_touch_other_callback(nullptr);
        m_touch_self_callback(nullptr);
        return;
    }
    // Limited to the layers this camera draws, so colliders on other layers cannot take the touch.
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(position), engine::Physics::kUnlimited,
                                              camera->m_culling_mask);
    // A touch that hits nothing counts as outside the window and is reported with a null node.
    const Ref<Node> node = hit ? hit->m_collider->GetNode() : nullptr;
    (node && node->IsChildOf(GetNode()) ? m_touch_self_callback : m_touch_other_callback)(node);
}

void ViewBaseLua::OnCreate() {
    if (const Ref<Node> camera = GetNode()->Find("UICamera"))
        URPBaseCamera::SetCameraRenderType(camera->GetComponent<Camera>(), engine::CameraRenderType::Overlay);
}

void ViewBaseLua::OnStart() {
    Init();
    // The callback is taken out of the member before it runs, so it runs once, and one that it
    // installs itself is not overwritten.
    std::exchange(InitFinishCallback, {})();
}

}  // namespace kavo
