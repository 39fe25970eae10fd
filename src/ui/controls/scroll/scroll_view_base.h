#pragma once

#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

namespace kavo {
namespace engine {
class BoxCollider;
}
namespace widgets {
class Spring;
}

KAVO_ENUM(ScrollDirction, Horizontal, Vertical, None, Both);

/// What the two scroll views share: layout, the fading scroll bar, floating windows, moves to named nodes, and pull and
/// swipe callbacks. They differ in their mover, the node that dragging moves: a camera, or the content's panel.
class ScrollViewBase : public engine::Component {
public:
    static constexpr int32_t kDefaultPullDistance = 50;

    /// Finds the view's parts and lets every collider of the content drag it. Runs by itself when first needed.
    virtual void Start();
    /// Lays out the content; `re_position` also goes back to its start.
    virtual void UpdateView(bool re_position);
    /// Fits the view to a box.
    virtual void UpdateViewPort(Vector3 top_left, Vector3 bottom_right) = 0;
    void SetDirect(ScrollDirction direct);
    /// Runs at the end of every `UpdateView`.
    void SetOnRefresh(Action on_refresh) { m_on_refresh = std::move(on_refresh); }
    void SetCameraDepthIsInit(bool is_init) { m_is_camera_depth_init = is_init; }
    /// Switches the drag collider and the content's forwarders.
    void Draggable(bool state);
    virtual Ref<widgets::DraggableCamera> GetDraggableCamera() { return {}; }

    virtual bool CanPreviewTrans() const { return true; }
    /// Centres the view on an active node of the content; false when none has the name. An immediate move does not call
    /// `finished`.
    virtual bool PreviewTrans(std::string_view trans_name, bool immediate, const Action& finished);
    /// The same with the least movement that shows the node.
    bool ConstrainTrans(std::string_view trans_name, bool immediate, const Action& finished);
    /// In world space, from the anchor when there is one.
    void SetCameraPosition(Vector3 position, Ref<Node> anchor);
    /// Measures the content's widgets, and jumps or springs to where they allow.
    virtual void ConstrainToBounds(bool immediate) = 0;
    void ImmediateConstrain() { ConstrainToBounds(true); }
    void SetSpringPosition(bool enabled);
    /// Puts the content back where it was at the start.
    virtual void SetViewAndCameraPosition(bool re_position) = 0;

    /// In the space of the mover's parent.
    virtual Vector3 ViewportCenter() const = 0;
    virtual Vector3 ViewportSize() const = 0;
    /// In the objects panel's own space.
    virtual Bounds GetObjectsPanelBounds();
    /// How far the view is pulled past the content: y is positive at the top and negative at the bottom.
    virtual Vector3 GetViewOffset() = 0;

    /// The last floating window of that name.
    Ref<Node> GetFloatTrans(std::string_view name) const;
    void UpdateFloatWindowPosition();

    /// Fades the scroll bar in or out. A view without one skips all that concerns it.
    void SetScrollBarState(bool active);
    /// Starts the count after which the bar of a resting view fades out.
    void RestartStopTime();
    void UpdateScrollBar();
    void UpdateScrollBarLengthAndPosition();

    /// These run at a release that is pulled more than `distance` past that end. Each call adds a handler.
    void SetDragBottomCallback(Action callback, int32_t distance);
    void SetDragTopCallback(Action callback, int32_t distance);
    /// `cb_refresh` runs at such a release past the bottom; the other two are polled by `PollPull`.
    void SetDragCallback(Action cb_in_offset, Action cb_out_offset, Action cb_refresh, int32_t distance);
    /// By the mover's travel between press and release; for a horizontal view only.
    void SetLeftOrRightDragCallBack(Action drag_left, Action drag_right, float can_call_back_distance);
    /// On every fifth frame of a drag, tells whether a release would refresh.
    void PollPull();

    void OnStart() final;
    void OnLateUpdate() override;
    void OnDisable() override { m_can_preview_trans = false; }

    ScrollDirction m_direction = ScrollDirction::Horizontal;
    /// Whether the content is anchored at its top or left edge, or else at the opposite one.
    bool m_drag_forward = false;
    Ref<Node> m_objects_panel_trans;
    /// The views of a window share its layer, so each lies in a region of space of its own.
    int32_t m_offset_index = 0;
    Ref<widgets::ScrollBar> m_scroll_bar;
    /// They follow the mover.
    std::vector<Ref<Node>> m_float_window_list;
    /// The window has put the view's camera into the overlay stack.
    bool m_is_camera_depth_init = false;

protected:
    void EnsureStarted();
    Vector3 OffsetIndexShift() const;
    /// 1 on the scroll axis; zero for a view that has not exactly one.
    Vector2 ScrollAxis() const {
        return {m_direction == ScrollDirction::Horizontal, m_direction == ScrollDirction::Vertical};
    }
    /// Ends a move that has already put the mover at its goal: at once, or by a spring from `start`.
    void FinishMove(Vector3 start, bool immediate, const Action& finished);

    virtual void FindParts() = 0;
    virtual void ApplyDirection() = 0;
    /// Points the node's drag forwarder at this view; `may_add` adds a missing one.
    virtual void AimForwarder(Node& node, bool may_add) = 0;
    virtual void EnableForwarders(bool enabled) = 0;
    virtual void AddPressHandler(const Delegate<void(bool)>& handler) = 0;
    virtual bool IsPulling() const = 0;

    virtual Ref<Node> Mover() const = 0;
    virtual void MoveTo(Vector3 mover_position) = 0;
    virtual Ref<widgets::Spring> SpringTo(Vector3 mover_position) = 0;
    virtual void MoveToWorld(Vector3 position) = 0;
    /// Moves the content, as the player sees it.
    virtual void ShiftContent(Vector2 world_offset) = 0;
    /// Puts the view into its region of space, with the content's origin that far from the view's centre.
    virtual void Reposition(Vector3 content_offset) = 0;
    /// The mover's position that brings a point of the content to the view's centre, along the scroll axis.
    virtual Vector3 PositionCentredOn(Vector2 content_point) const = 0;
    /// In the objects panel's own space.
    virtual Vector2 ViewCenterInContent() const = 0;
    virtual Rect WorldViewArea() const = 0;

    Ref<engine::BoxCollider> m_box_collider;
    Vector3 m_objects_panel_init_pos{0};
    bool m_move_objects_panel = true;

private:
    friend class ListView;

    bool IsHorizontal() const { return m_direction == ScrollDirction::Horizontal; }
    void AddDragForwarders();
    void ShowScrollBar();
    /// Keeps the scroll bar and the floating windows in step with the mover.
    void FollowMover(bool moved);
    void UpdateScrollBarPosition();
    void UpdateScrollBarLength();
    Routine CaculateScrollStopTime();
    void OnRelease(std::function<void(ScrollViewBase&)> handler);
    bool IsPulledPastBottom(int32_t distance) { return GetViewOffset().y + static_cast<float>(distance) < 0; }

    bool m_parts_found = false;
    /// Content has been laid out since the view was last started or disabled.
    bool m_can_preview_trans = false;
    Vector3 m_last_mover_pos{0};
    Action m_on_refresh;

    bool m_show_scroll_bar = true;
    float m_stop_scroll_time = 0;
    /// The count has been started for this rest.
    bool m_start_time = false;

    Action m_cb_in_offset;
    Action m_cb_out_offset;
    Action m_cb_refresh;
    int32_t m_offset_distance = kDefaultPullDistance;
    float start_pos = 0;

    bool m_need_update_bounds = false;
    Bounds m_bounds;
};

}  // namespace kavo
