#pragma once

#include "ui/controls/scroll/scroll_view_base.h"

namespace kavo {

/// The scroll view whose content slides inside a clipping panel, and so needs no camera of its own. Its pull and swipe
/// callbacks hear only the presses on the click zone.
class QZScrollView2 : public ScrollViewBase {
public:
    /// The corners are in the panel's units.
    void UpdateViewPort(Vector3 top_left, Vector3 bottom_right) override;
    void ConstrainToBounds(bool immediate) override;
    void SetViewAndCameraPosition(bool re_position) override;
    Vector3 ViewportCenter() const override;
    Vector3 ViewportSize() const override;
    /// This view reports no pull, so its pull callbacks depend on the sign of their distance alone.
    Vector3 GetViewOffset() override { return Vector3(0); }
    Ref<widgets::ScrollView> GetScrollView();

    /// These move the content, and leave the clip rectangle where it is.
    void MoveAbsolute(Vector3 position);
    void MoveRelative(Vector3 delta);

    /// The click zone, which carries the drag collider and a forwarder.
    Ref<Node> m_drag_scrollview_trans;

protected:
    void FindParts() override;
    void ApplyDirection() override;
    void AimForwarder(Node& node, bool may_add) override;
    void EnableForwarders(bool enabled) override;
    void AddPressHandler(const Delegate<void(bool)>& handler) override;
    bool IsPulling() const override;

    Ref<Node> Mover() const override { return m_objects_panel_trans; }
    void MoveTo(Vector3 mover_position) override { MoveAbsolute(mover_position); }
    Ref<widgets::Spring> SpringTo(Vector3 mover_position) override;
    /// The position counts as a displacement of the content.
    void MoveToWorld(Vector3 position) override;
    void ShiftContent(Vector2 world_offset) override { MoveToWorld({world_offset, 0}); }
    void Reposition(Vector3 content_offset) override;
    Vector3 PositionCentredOn(Vector2 content_point) const override;
    Vector2 ViewCenterInContent() const override;
    Rect WorldViewArea() const override;

private:
    Ref<widgets::ScrollView> m_scrollview;
    Ref<widgets::Panel> m_viewpanel;
};

}  // namespace kavo
