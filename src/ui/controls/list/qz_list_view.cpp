/*
 * Supplies the steps in which the two lists differ, above all how a preview ends and how drags
 * reach the list. The camera list hands the end of a preview to its scroll view, while the panel
 * list takes the mover back and plays the move again as a tween.
 */
#include "ui/controls/list/qz_list_view.h"

#include "platform/widgets/draggable_camera.h"
#include "ui/controls/actions/tween_runner.h"
#include "ui/controls/scroll/qz_viewport.h"

namespace kavo {
namespace {

/// So far away that the first frame counts as a move.
constexpr Vector3 kNowhere{0, 0, -10000};
/// In units a second.
constexpr float kGlideSpeed = 1000;
constexpr float kLongestGlideSeconds = 1;

}  // namespace

Vector3 QZListView::InitialMoverPosition() const {
    return kNowhere;
}

void QZListView::RefitView() {
    m_viewport->UpdateCam();
}

void QZListView::FinishPreview(Vector3 start, bool immediate, const Action& finished) {
    FinishMove(start, immediate, finished);
}

void QZListView::WatchDrags(bool has_callback) {
    Delegate<void(Vector2)>& on_drag = GetDraggableCamera()->m_on_drag;
    const Delegate<void(Vector2)> handler(this, &QZListView::DragInViewCallback);
    if (has_callback)
        on_drag += handler;
    else
        on_drag -= handler;
}

void QZListView2::FinishPreview(Vector3 start, bool immediate, const Action& finished) {
    using namespace QZTweenExtend;
    if (immediate) {
        UpdateScrollBar();
        return finished();
    }
    // The mover already stands at its target here, so it goes back to `start` and then covers the
    // same way in steps.
    const Vector3 way = Mover()->LocalPosition() - start;
    MoveRelative(-way);
    // `done` is the progress already applied, so a call moves by the difference only: from 0.25 to
    // 0.4 it moves 0.15 of the way.
    const auto advance = [view = Ref(this), way, done = 0.0f](float progress) mutable {
        view->MoveRelative(way * (progress - std::exchange(done, progress)));
        view->UpdateScrollBar();
    };
    // A way of 500 units takes half a second; one of 3000 would take three and is cut to one.
    const float seconds = std::min(glm::length(way) / kGlideSpeed, kLongestGlideSeconds);
    const MotionPtr glide = Progress::Create(seconds, 0, 1, advance)->Smoothness(SmoothType::Quadratic);
    Tween::Run(GetNode(), Sequence::Create(glide, {CallFunc::create(finished)}), "MOVE_SCROLL_VIEW");
}

void QZListView2::WatchDrags(bool /*has_callback*/) {
    widgets::EventListener::Get(m_drag_scrollview_trans)->m_on_drag +=
        [view = Ref(this)](Ref<Node> /*click_zone*/, Vector2 delta) { view->DragInViewCallback(delta); };
}

}  // namespace kavo
