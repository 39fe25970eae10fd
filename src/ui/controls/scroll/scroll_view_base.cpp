/*
 * Holds the logic that does not depend on whether a camera or the content moves, and reaches the
 * mover through virtual hooks such as `MoveTo`, `ShiftContent` and `Reposition`. `Start` finds the
 * parts, and `UpdateView` lays out the content, places it and refreshes the bar. Moves to a named
 * node jump to the goal first, let the constraint correct it, and then either stay there or spring
 * to it from the old position. Each late update compares the mover with its last recorded
 * position, to show the bar during movement and start its countdown at rest.
 */
#include "ui/controls/scroll/scroll_view_base.h"

#include "base/arithmetic.h"
#include "platform/engine/clock.h"
#include "platform/engine/physics/collider.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/spring.h"
#include "platform/widgets/tweener.h"
#include "platform/widgets/widget.h"
#include "ui/facade/layout/render_util.h"
#include "ui/facade/rivo/core.h"

namespace kavo {
namespace {

// Distance between neighbouring regions: an offset index of 2 shifts a view by 6000.
constexpr float kRegionSpacing = 3000;
constexpr float kBarFadeInSeconds = 0.1f;
constexpr float kBarFadeOutSeconds = 1;
// Just below the countdown's step of 1, so a single step is enough to pass it.
constexpr float kRestSeconds = 0.99f;
constexpr float kLeastHiddenShare = 0.001f;
constexpr int32_t kPullPollFrames = 5;
// Stopping and starting use the same name, which is how `RestartStopTime` finds the routine that
// is still running.
constexpr char kStopTimeRoutine[] = "CaculateScrollStopTime";

/// Where `target` is in the space of its ancestor `src`, by positions alone.
Vector3 GetPreviewTransShiftedPos(Ref<Node> src, Ref<Node> target) {
    Vector3 sum(0);
    // Ends only at `src`, so `target` must be `src` itself or lie below it. A node at (10, 0) in a
    // group at (100, -50) gives (110, -50); rotation and scale are ignored.
    for (; target != src; target = target->Parent())
        sum += target->LocalPosition();
    return sum;
}

}  // namespace

void ScrollViewBase::OnStart() {
    // A window may have filled the view before its first frame; starting again would undo that.
    if (m_can_preview_trans)
        AddDragForwarders();
    else
        Start();
}

void ScrollViewBase::Start() {
    // Comes first: `ApplyDirection` needs the parts, and finding them may move the panel whose
    // position is recorded below.
    FindParts();
    m_parts_found = true;
    ApplyDirection();
    m_objects_panel_init_pos = m_objects_panel_trans->LocalPosition();
    m_move_objects_panel = true;
    m_can_preview_trans = false;
    AddDragForwarders();
}

void ScrollViewBase::EnsureStarted() {
    if (!m_parts_found)
        Start();
}

void ScrollViewBase::AddDragForwarders() {
    for (const auto box : m_objects_panel_trans->GetComponentsInChildren<engine::BoxCollider>(Search::WithInactive)) {
        const Ref<Node> parent = box->GetNode()->Parent();
        // The handle of a slider gets no new forwarder, so dragging it does not start to scroll
        // the view. A forwarder that it already has is still aimed here.
        AimForwarder(*box->GetNode(), parent && !parent->GetComponent<widgets::Slider>());
    }
}

void ScrollViewBase::SetDirect(ScrollDirction direct) {
    m_direction = direct;
    // Before the start there is nothing to apply the direction to; `Start` does it later from the
    // stored value.
    if (m_parts_found)
        ApplyDirection();
}

void ScrollViewBase::Draggable(bool state) {
    EnsureStarted();
    m_box_collider->SetEnabled(state);
    EnableForwarders(state);
}

void ScrollViewBase::OnLateUpdate() {
    const Vector3 position = Mover()->LocalPosition();
    const bool moved = glm::distance(position, m_last_mover_pos) > 1;
    FollowMover(moved);
    // Recorded only on a counted move, so slow drift adds up: at 0.4 units a frame, the third
    // frame is 1.2 away and counts.
    if (moved)
        m_last_mover_pos = position;
}

void ScrollViewBase::FollowMover(bool moved) {
    if (moved) {
        ShowScrollBar();
        UpdateScrollBarPosition();
        // `m_start_time` lets only the first resting frame start the count; otherwise each further
        // one would restart it and the bar would never fade.
        UpdateScrollBar();
    } else if (!m_start_time) {
        m_stop_scroll_time = 0;
        m_start_time = true;
        RestartStopTime();
    }
}

void ScrollViewBase::UpdateView(bool re_position) {
    EnsureStarted();
    ShowScrollBar();
    const Ref<RenderContainer> content = m_objects_panel_trans->GetComponent<RenderContainer>();
    if (content)
        RenderUtil::LayOut(m_objects_panel_trans, true);
    // A spring still under way would pull the mover off the position set below.
    SetSpringPosition(false);
    if (re_position) {
        const Vector2 view = ViewportSize();
        // Aligns an edge of content that is centred on its origin. With 1000 units of content in a
        // view of 400, the offset is 300 forward: the left edge goes from -500 to -200, where the
        // view begins. Without a `RenderContainer` the excess is zero and the content is centred.
        const Vector2 half_excess = ((content ? content->m_size : view) - view) * (m_drag_forward ? 0.5f : -0.5f);
        Reposition(IsHorizontal() ? Vector3(half_excess.x, 0, 0) : Vector3(0, -half_excess.y, 0));
        ImmediateConstrain();
    }
    UpdateScrollBarLengthAndPosition();
    UpdateScrollBar();
    m_need_update_bounds = true;
    m_can_preview_trans = true;
    m_on_refresh();
}

Vector3 ScrollViewBase::OffsetIndexShift() const {
    const float shift = kRegionSpacing * static_cast<float>(m_offset_index);
    // Shifts across the scroll axis, so that scrolling does not carry a view into its neighbour's
    // region.
    return m_direction == ScrollDirction::Vertical ? Vector3(shift, 0, 0) : Vector3(0, shift, 0);
}

Bounds ScrollViewBase::GetObjectsPanelBounds() {
    // Measures only on the first call after a layout and lowers the flag; later calls return the
    // stored bounds.
    if (std::exchange(m_need_update_bounds, false))
        m_bounds = widgets::RelativeBounds(m_objects_panel_trans);
    return m_bounds;
}

bool ScrollViewBase::PreviewTrans(std::string_view trans_name, bool immediate, const Action& finished) {
    const Ref<Node> target = RIVO::FindTrans(m_objects_panel_trans, trans_name);
    if (!target)
        return false;
    EnsureStarted();
    const Vector3 start = Mover()->LocalPosition();
    // Goes to the goal at once so that the constraint can correct it; `FinishMove` then reads the
    // corrected place and, if need be, replays the way from `start`.
    MoveTo(PositionCentredOn(GetPreviewTransShiftedPos(m_objects_panel_trans, target)));
    ImmediateConstrain();
    FinishMove(start, immediate, finished);
    return true;
}

bool ScrollViewBase::ConstrainTrans(std::string_view trans_name, bool immediate, const Action& finished) {
    const Ref<Node> target = RIVO::FindTrans(m_objects_panel_trans, trans_name);
    if (!target)
        return false;
    EnsureStarted();
    const Vector3 start = Mover()->LocalPosition();
    // Blocks movement across the scroll axis: (1, 0) for a horizontal view, (0, 1) for a vertical
    // one, and (1, 1) for `Both` and `None`.
    const Vector2 free_axes(m_direction != ScrollDirction::Vertical, !IsHorizontal());
    ShiftContent(widgets::ConstrainRect(widgets::FlatRect(widgets::AbsoluteBounds(target)), WorldViewArea()) *
                 free_axes);
    ImmediateConstrain();
    FinishMove(start, immediate, finished);
    return true;
}

void ScrollViewBase::FinishMove(Vector3 start, bool immediate, const Action& finished) {
    SetSpringPosition(false);
    if (immediate)
        return UpdateScrollBar();
    const Vector3 goal = Mover()->LocalPosition();
    // The mover is as good as there, so it stays at the goal and the callback runs without a
    // spring.
    if (glm::distance(goal, start) <= 1)
        return finished();
    MoveTo(start);
    SpringTo(goal)->m_on_finished = finished;
}

void ScrollViewBase::SetCameraPosition(Vector3 position, Ref<Node> anchor) {
    EnsureStarted();
    SetSpringPosition(false);
    MoveToWorld(anchor ? anchor->Position() + position : position);
    ImmediateConstrain();
}

void ScrollViewBase::SetSpringPosition(bool enabled) {
    if (const Ref<widgets::Spring> spring = Mover()->GetComponent<widgets::Spring>())
        spring->SetEnabled(enabled);
}

Ref<Node> ScrollViewBase::GetFloatTrans(std::string_view name) const {
    // Searches from the back, so a later window hides an earlier one of the same name. Empty
    // entries are skipped.
    const auto found = std::find_if(m_float_window_list.rbegin(), m_float_window_list.rend(),
                                    [&](Ref<Node> window) { return window && window->Name() == name; });
    return found != m_float_window_list.rend() ? *found : nullptr;
}

void ScrollViewBase::UpdateFloatWindowPosition() {
    for (const Ref<Node> window : m_float_window_list)
        if (window)
            window->SetPosition(Mover()->Position());
}

void ScrollViewBase::ShowScrollBar() {
    // Lets the next rest begin a new count.
    m_start_time = false;
    SetScrollBarState(true);
}

void ScrollViewBase::SetScrollBarState(bool active) {
    if (m_scroll_bar)
        widgets::TweenAlpha::Begin(m_scroll_bar->GetNode(), active ? kBarFadeInSeconds : kBarFadeOutSeconds, active);
    // Kept up to date even without a bar, because the countdown ends by this flag.
    m_show_scroll_bar = active;
}

void ScrollViewBase::RestartStopTime() {
    // Leaves at most one countdown running. The elapsed time is not reset here; `FollowMover` does
    // that before its call.
    StopRoutine(kStopTimeRoutine);
    StartRoutine(CaculateScrollStopTime(), kStopTimeRoutine);
}

Routine ScrollViewBase::CaculateScrollStopTime() {
    // From 0 the first pass sets the time to 1 and waits a second; 1 is past the limit, so the bar
    // then fades, unless it was hidden in the meantime.
    while (m_show_scroll_bar && m_stop_scroll_time <= kRestSeconds) {
        m_stop_scroll_time += 1;
        co_await Seconds(1);
    }
    if (m_show_scroll_bar)
        SetScrollBarState(false);
}

void ScrollViewBase::UpdateScrollBarLengthAndPosition() {
    UpdateScrollBarPosition();
    UpdateScrollBarLength();
}

void ScrollViewBase::UpdateScrollBarPosition() {
    const Ref<RenderContainer> box = GetComponent<RenderContainer>();
    if (!m_scroll_bar || !box)
        return;
    // The view's lower left corner in the mover's coordinates. The bar is set from there to the
    // right by the box's width and both padding values, and keeps its own z.
    const Vector3 corner = Mover()->LocalPosition() - ViewportSize() / 2.0f;
    Node& bar = *m_scroll_bar->GetNode();
    bar.SetLocalPosition(
        {corner.x + box->m_size.x + box->m_padding.x + box->m_padding.y, corner.y, bar.LocalPosition().z});
}

void ScrollViewBase::UpdateScrollBarLength() {
    if (!m_scroll_bar || !m_scroll_bar->m_background)
        return;
    if (IsHorizontal())
        m_scroll_bar->m_background->SetWidth(RoundToInt(ViewportSize().x));
    else
        m_scroll_bar->m_background->SetHeight(RoundToInt(ViewportSize().y));
}

void ScrollViewBase::UpdateScrollBar() {
    UpdateFloatWindowPosition();
    if (!m_scroll_bar)
        return;
    const Bounds content = GetObjectsPanelBounds();
    const int32_t axis = IsHorizontal() ? 0 : 1;
    const float size = content.size[axis];
    const float view = ViewportSize()[axis];
    // Everything fits, so the bar is full. Empty content ends here too, before the divisions by
    // `size`.
    if (view >= size) {
        m_scroll_bar->SetValue(0);
        m_scroll_bar->SetBarSize(1);
        return;
    }
    // Content runs to the right, or downwards.
    const float advance = (ViewCenterInContent()[axis] - content.center[axis]) * (IsHorizontal() ? 1.0f : -1.0f);
    // The share of the content hidden before the view. For a vertical view of 400 on 1000 units,
    // centred 100 above the content's centre, `advance` is -100: 0.2 is hidden before and 0.4
    // after, so the value is 1/3 and the bar size 0.4. A pull past an end clamps that side to 0
    // and shortens the bar.
    const float before = Clamp01(((size - view) / 2 + advance) / size);
    const float hidden = before + Clamp01(((size - view) / 2 - advance) / size);
    // With next to nothing hidden, the quotient would be meaningless or a division by zero.
    m_scroll_bar->SetValue(hidden > kLeastHiddenShare ? before / hidden : 1);
    m_scroll_bar->SetBarSize(1 - hidden);
}

void ScrollViewBase::OnRelease(std::function<void(ScrollViewBase&)> handler) {
    // The listener may outlive the view, so the reference is tested at each release.
    AddPressHandler([view = Ref(this), handler = std::move(handler)](bool pressed) {
        if (view && !pressed)
            handler(*view);
    });
}

void ScrollViewBase::SetDragBottomCallback(Action callback, int32_t distance) {
    OnRelease([callback, distance](ScrollViewBase& view) {
        if (view.IsPulledPastBottom(distance))
            callback();
    });
}

void ScrollViewBase::SetDragTopCallback(Action callback, int32_t distance) {
    OnRelease([callback, distance](ScrollViewBase& view) {
        if (view.GetViewOffset().y > static_cast<float>(distance))
            callback();
    });
}

void ScrollViewBase::SetDragCallback(Action cb_in_offset, Action cb_out_offset, Action cb_refresh, int32_t distance) {
    m_cb_in_offset = std::move(cb_in_offset);
    m_cb_out_offset = std::move(cb_out_offset);
    m_cb_refresh = std::move(cb_refresh);
    m_offset_distance = distance;
    // Reads the distance and the callback from the view at release time, so the values set last
    // apply.
    OnRelease([](ScrollViewBase& view) {
        if (view.IsPulledPastBottom(view.m_offset_distance))
            view.m_cb_refresh();
    });
}

// Reports the current state again at each polled frame, not just when it changes. With a distance
// of 50, an offset of -60 calls `m_cb_out_offset` and one of -50 still calls `m_cb_in_offset`.
void ScrollViewBase::PollPull() {
    if (engine::Time::FrameCount() % kPullPollFrames != 0 || !(m_cb_in_offset || m_cb_out_offset) || !IsPulling())
        return;
    (IsPulledPastBottom(m_offset_distance) ? m_cb_out_offset : m_cb_in_offset)();
}

void ScrollViewBase::SetLeftOrRightDragCallBack(Action drag_left, Action drag_right, float can_call_back_distance) {
    // Tested only now: a later change of direction neither adds nor removes the handler.
    if (!IsHorizontal())
        return;
    AddPressHandler([view = Ref(this), drag_left, drag_right, can_call_back_distance](bool pressed) {
        const float x = view->Mover()->LocalPosition().x;
        if (pressed)
            view->start_pos = x;
        else if (std::abs(x - view->start_pos) > std::max(can_call_back_distance, 0.0f))
            (x < view->start_pos ? drag_left : drag_right)();
    });
}

}  // namespace kavo
