/*
 * Scrolling here moves a camera over content that mostly stays in place, so moving the view one
 * way makes the content appear to go the other way. FindParts collects the components from the
 * camera's node, and the methods that may be called early start the view first through
 * EnsureStarted. The others rely on those parts being there already. Positions of the camera and
 * of the content panel are compared in local coordinates, which takes both to share one parent
 * space.
 */
#include "ui/controls/scroll/qz_scroll_view.h"

#include "base/error.h"
#include "platform/engine/physics/collider.h"
#include "platform/widgets/draggable_camera.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/spring.h"
#include "ui/controls/scroll/qz_viewport.h"
#include "ui/framework/windows/urp_base_camera.h"

namespace kavo {

void QZScrollView::FindParts() {
    const Node& node = Require(m_camera_trans, "the scroll view's camera node");
    m_draggable_camera = &Require(node.GetComponent<widgets::DraggableCamera>(), "the scroll view's DraggableCamera");
    m_camera = &Require(node.GetComponent<engine::Camera>(), "the scroll view's Camera");
    m_box_collider = &Require(node.GetComponent<engine::BoxCollider>(), "the scroll view's BoxCollider");
    m_viewport = &Require(node.GetComponent<QZViewport>(), "the scroll view's QZViewport");
    m_draggable_camera->m_bounds_root = m_objects_panel_trans;
    m_viewport->Init();
    widgets::EventCamera::SortByDepth();
}

// Until m_is_camera_depth_init is set, enabling and disabling leave the overlay cameras alone.
void QZScrollView::OnEnable() {
    if (!m_is_camera_depth_init)
        return;
    m_camera = m_camera_trans->GetComponent<engine::Camera>();
    URPBaseCamera::AddOverlayCamera(m_camera);
}

void QZScrollView::OnDisable() {
    ScrollViewBase::OnDisable();
    if (m_is_camera_depth_init && m_camera && URPBaseCamera::GetInstance())
        URPBaseCamera::RemoveOverlayCamera(m_camera);
}

void QZScrollView::ApplyDirection() {
    // A factor of 0 on an axis stops drags from moving the camera along it.
    m_draggable_camera->m_scale = m_direction == ScrollDirction::Both ? Vector2(1) : ScrollAxis();
}

// With `may_add` false only a node that already has a forwarder is aimed at this view.
void QZScrollView::AimForwarder(Node& node, bool may_add) {
    using widgets::DragCamera;
    if (const Ref<DragCamera> forwarder =
            may_add ? node.GetOrAddComponent<DragCamera>() : node.GetComponent<DragCamera>())
        forwarder->m_draggable_camera = m_draggable_camera;
}

void QZScrollView::EnableForwarders(bool enabled) {
    for (const auto forwarder : m_objects_panel_trans->GetComponentsInChildren<widgets::DragCamera>())
        forwarder->SetEnabled(enabled);
}

Ref<widgets::DraggableCamera> QZScrollView::GetDraggableCamera() {
    EnsureStarted();
    return m_draggable_camera;
}

void QZScrollView::AddPressHandler(const Delegate<void(bool)>& handler) {
    GetDraggableCamera()->m_on_press += handler;
}

// Unlike GetDraggableCamera this does not start the view; one that has not been started counts as
// not pulled.
bool QZScrollView::IsPulling() const {
    return m_draggable_camera && m_draggable_camera->IsDragStarted();
}

Vector3 QZScrollView::GetViewOffset() {
    return GetDraggableCamera()->CameraOffset();
}

void QZScrollView::UpdateViewPort(Vector3 top_left, Vector3 bottom_right) {
    EnsureStarted();
    if (!m_viewport->topLeft || !m_viewport->bottomRight)
        return;
    m_viewport->topLeft->SetPosition(top_left);
    m_viewport->bottomRight->SetPosition(bottom_right);
    m_viewport->UpdateCam();
    const Vector3 span = m_viewport->bottomRight->LocalPosition() - m_viewport->topLeft->LocalPosition();
    // The bottom corner lies below the top one, so the y span is negative and is turned round.
    // Local corners at (-200, 150) and (200, -150) give a span of (400, -300) and a size of (400,
    // 300).
    m_box_collider->m_size = {span.x, -span.y, 0};
    m_box_collider->m_center = {0, 0, m_box_collider->m_center.z};
}

Vector3 QZScrollView::ViewportCenter() const {
    if (!m_viewport->topLeft || !m_viewport->bottomRight)
        return Vector3(0);
    return (m_viewport->topLeft->LocalPosition() + m_viewport->bottomRight->LocalPosition()) / 2.0f;
}

Vector3 QZScrollView::ViewportSize() const {
    return m_box_collider->m_size;
}

void QZScrollView::ConstrainToBounds(bool immediate) {
    // The bounds are measured anew each time, so content that has changed since the last call is
    // counted.
    GetDraggableCamera()->MeasureBounds();
    m_draggable_camera->ConstrainToBounds(immediate);
}

void QZScrollView::SetViewAndCameraPosition(bool /*re_position*/) {
    if (!m_move_objects_panel)
        return;
    m_objects_panel_trans->SetLocalPosition(m_objects_panel_init_pos + OffsetIndexShift());
    ImmediateConstrain();
}

Ref<widgets::Spring> QZScrollView::SpringTo(Vector3 mover_position) {
    // The goal comes in the space of the camera's parent, and the spring is given it in world
    // space.
    const Vector3 goal = m_camera_trans->Parent()->TransformPoint(mover_position);
    return widgets::SpringPosition::Begin(m_camera_trans, goal, widgets::kSpringStrength, true);
}

void QZScrollView::ShiftContent(Vector2 world_offset) {
    // To make the content appear 10 further right, the camera goes 10 to the left.
    MoveToWorld(m_camera_trans->Position() - Vector3(world_offset, 0));
}

void QZScrollView::Reposition(Vector3 content_offset) {
    // The camera has to move first, because the panel is then placed relative to the camera's new
    // position.
    MoveTo(ViewportCenter() + OffsetIndexShift());
    m_objects_panel_trans->SetLocalPosition(m_camera_trans->LocalPosition() + content_offset);
    m_viewport->UpdateCam();
}

// Gives the camera's local position, and across the scroll axis keeps the panel's own coordinate.
// With the panel at (0, 50), an axis of (0, 1) and a point at (30, -200), the result is (0, -150).
Vector3 QZScrollView::PositionCentredOn(Vector2 content_point) const {
    return m_objects_panel_trans->LocalPosition() + Vector3(content_point * ScrollAxis(), 0);
}

// The reverse of PositionCentredOn along the scroll axis: a camera at (0, -150) over a panel at
// (0, 50) looks at (0, -200).
Vector2 QZScrollView::ViewCenterInContent() const {
    return m_camera_trans->LocalPosition() - m_objects_panel_trans->LocalPosition();
}

Rect QZScrollView::WorldViewArea() const {
    return Rect::FromMinMax(m_camera->ViewportToWorldPoint({0, 0, 0}), m_camera->ViewportToWorldPoint({1, 1, 0}));
}

}  // namespace kavo
