#pragma once

#include "ui/controls/scroll/scroll_view_base.h"

namespace kavo {

class QZViewport;

/// The scroll view whose content stands still while a camera of its own is dragged over it. That camera's viewport is
/// fitted to the view's box in the window.
class QZScrollView : public ScrollViewBase {
public:
    /// The corners are in world space.
    void UpdateViewPort(Vector3 top_left, Vector3 bottom_right) override;
    Ref<widgets::DraggableCamera> GetDraggableCamera() override;
    void ConstrainToBounds(bool immediate) override;
    void SetViewAndCameraPosition(bool re_position) override;
    Vector3 ViewportCenter() const override;
    Vector3 ViewportSize() const override;
    Vector3 GetViewOffset() override;

    void OnEnable() override;
    void OnDisable() override;

    /// Carries the camera, an event camera, a draggable camera, the drag collider and a `QZViewport`.
    Ref<Node> m_camera_trans;

protected:
    void FindParts() override;
    void ApplyDirection() override;
    void AimForwarder(Node& node, bool may_add) override;
    void EnableForwarders(bool enabled) override;
    void AddPressHandler(const Delegate<void(bool)>& handler) override;
    bool IsPulling() const override;

    Ref<Node> Mover() const override { return m_camera_trans; }
    void MoveTo(Vector3 mover_position) override { m_camera_trans->SetLocalPosition(mover_position); }
    Ref<widgets::Spring> SpringTo(Vector3 mover_position) override;
    void MoveToWorld(Vector3 position) override { m_camera_trans->SetPosition(position); }
    void ShiftContent(Vector2 world_offset) override;
    void Reposition(Vector3 content_offset) override;
    Vector3 PositionCentredOn(Vector2 content_point) const override;
    Vector2 ViewCenterInContent() const override;
    Rect WorldViewArea() const override;

    Ref<QZViewport> m_viewport;

private:
    Ref<widgets::DraggableCamera> m_draggable_camera;
    Ref<engine::Camera> m_camera;
};

}  // namespace kavo
