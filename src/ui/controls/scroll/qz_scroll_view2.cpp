/*
 * Scrolls by moving the content's panel one way and its clip offset the other way, so that the
 * clipped window seems to stand still. `FindParts` fills in the ScrollView, its panel and the
 * collider, and the other methods build on these; `UpdateViewPort` and `GetScrollView` start the
 * view themselves if need be. Drags reach the ScrollView through forwarders, on the click zone and
 * on the content's colliders. The panel is the record of the view's box: size and centre are read
 * back from it.
 */
#include "ui/controls/scroll/qz_scroll_view2.h"

#include "base/error.h"
#include "platform/engine/physics/collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/spring.h"

namespace kavo {
namespace {

// Local z of the click zone's collider; `UpdateViewPort` carries it over when it resizes the box.
constexpr float kClickZoneDepth = -100;

widgets::Movement MovementOf(ScrollDirction direction) {
    switch (direction) {
        case ScrollDirction::Horizontal:
            return widgets::Movement::Horizontal;
        case ScrollDirction::Vertical:
            return widgets::Movement::Vertical;
        case ScrollDirction::Both:
            return widgets::Movement::Unrestricted;
        // `None` ends up here, as would a value outside the enumeration.
        default:
            return widgets::Movement::Custom;
    }
}

}  // namespace

void QZScrollView2::FindParts() {
    const Node& content = Require(m_objects_panel_trans, "the scroll view's objects panel");
    Node& click_zone = Require(m_drag_scrollview_trans, "the scroll view's click zone");
    m_scrollview = &Require(content.GetComponent<widgets::ScrollView>(), "the objects panel's ScrollView");
    m_box_collider = &Require(click_zone.GetComponent<engine::BoxCollider>(), "the click zone's BoxCollider");
    m_viewpanel = m_scrollview->GetPanel();

    m_scrollview->m_content_pivot = widgets::Pivot::Center;
    // Has to follow the lookup above, because the forwarder is handed `m_scrollview`.
    AimForwarder(click_zone, true);
    m_viewpanel->SetBaseClipRegion({0, 0, m_viewpanel->Width(), m_viewpanel->Height()});
    // `Start` reads the panel's position after this, so the recorded initial position is the
    // origin.
    MoveAbsolute(Vector3(0));
    m_box_collider->m_center = {0, 0, kClickZoneDepth};
    m_box_collider->m_size = {Vector2(ViewportSize()), 1};
}

void QZScrollView2::ApplyDirection() {
    m_scrollview->m_movement = MovementOf(m_direction);
}

void QZScrollView2::AimForwarder(Node& node, bool may_add) {
    using widgets::DragScrollView;
    // Without `may_add` a forwarder that already exists is still aimed at this view; only the
    // adding is left out.
    if (const auto forwarder = may_add ? node.GetOrAddComponent<DragScrollView>() : node.GetComponent<DragScrollView>())
        forwarder->m_scroll_view = m_scrollview;
}

void QZScrollView2::EnableForwarders(bool enabled) {
    for (const auto forwarder : m_objects_panel_trans->GetComponentsInChildren<widgets::DragScrollView>())
        forwarder->SetEnabled(enabled);
}

Ref<widgets::ScrollView> QZScrollView2::GetScrollView() {
    EnsureStarted();
    return m_scrollview;
}

// Needs the click zone's node but none of the parts that `FindParts` looks up, so handlers can be
// added before the start.
void QZScrollView2::AddPressHandler(const Delegate<void(bool)>& handler) {
    widgets::EventListener::Get(m_drag_scrollview_trans)->m_on_press +=
        [handler](Ref<Node> /*click_zone*/, bool pressed) { handler(pressed); };
}

bool QZScrollView2::IsPulling() const {
    // The null test covers a poll that comes before the view has started.
    return m_scrollview && m_scrollview->IsDragging();
}

void QZScrollView2::UpdateViewPort(Vector3 top_left, Vector3 bottom_right) {
    EnsureStarted();
    // Y grows upwards: corners (-200, 300) and (200, -300) give 400 by 600, with the rectangle's
    // origin at the lower left.
    const Vector2 size(bottom_right.x - top_left.x, top_left.y - bottom_right.y);
    m_viewpanel->SetRect(top_left.x, bottom_right.y, size.x, size.y);
    // Drops the offset left by earlier scrolling, which would displace the clip window from the
    // new box.
    m_viewpanel->SetClipOffset(Vector2(0));
    m_box_collider->m_size = {size, 0};
    m_box_collider->m_center = {0, 0, m_box_collider->m_center.z};
}

Vector3 QZScrollView2::ViewportCenter() const {
    // Scrolling changes the two terms by opposite amounts, so their sum stays put while the
    // content moves.
    return m_objects_panel_trans->LocalPosition() + Vector3(m_viewpanel->ClipOffset(), 0);
}

Vector3 QZScrollView2::ViewportSize() const {
    return {m_viewpanel->Width(), m_viewpanel->Height(), 0};
}

void QZScrollView2::ConstrainToBounds(bool immediate) {
    // The content may have changed since the ScrollView last measured it, so its cached bounds are
    // dropped before the restriction uses them.
    GetScrollView()->InvalidateBounds();
    m_scrollview->RestrictWithinBounds(immediate);
}

void QZScrollView2::SetViewAndCameraPosition(bool /*re_position*/) {
    if (!m_move_objects_panel)
        return;
    MoveAbsolute(m_objects_panel_init_pos);
    ImmediateConstrain();
}

void QZScrollView2::MoveAbsolute(Vector3 position) {
    m_objects_panel_trans->SetLocalPosition(position);
    // The opposite offset cancels the panel's own movement. At position (0, 120) the offset is (0,
    // -120), and the window's centre remains at the parent's origin.
    m_viewpanel->SetClipOffset(-position);
}

void QZScrollView2::MoveRelative(Vector3 delta) {
    m_viewpanel->Scroll(delta);
}

Ref<widgets::Spring> QZScrollView2::SpringTo(Vector3 mover_position) {
    return widgets::SpringPanel::Begin(m_objects_panel_trans, mover_position);
}

void QZScrollView2::MoveToWorld(Vector3 position) {
    m_scrollview->MoveAbsolute(position);
}

void QZScrollView2::Reposition(Vector3 content_offset) {
    MoveAbsolute(ViewportCenter() + OffsetIndexShift() + content_offset);
}

Vector3 QZScrollView2::PositionCentredOn(Vector2 content_point) const {
    const Vector3 position = m_objects_panel_trans->LocalPosition();
    // Replaces the coordinate on the scroll axis and keeps the other. In a horizontal view at (10,
    // 5), the content point (300, 40) gives (-300, 5). With `Both` or `None` the axis is zero and
    // the position stays as it is.
    return {Vector2(position) * (1.0f - ScrollAxis()) - content_point * ScrollAxis(), position.z};
}

Vector2 QZScrollView2::ViewCenterInContent() const {
    // The clip offset is measured from the panel's origin, which is also the content's, so no
    // conversion is needed.
    return m_viewpanel->ClipOffset();
}

Rect QZScrollView2::WorldViewArea() const {
    // The centre is in the space of the panel's parent, so the parent does the transform, and the
    // panel must have one.
    const Node& parent = *m_objects_panel_trans->Parent();
    const Vector3 half = ViewportSize() / 2.0f;
    return Rect::FromMinMax(parent.TransformPoint(ViewportCenter() - half),
                            parent.TransformPoint(ViewportCenter() + half));
}

}  // namespace kavo
