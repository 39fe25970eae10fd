#pragma once

#include "ui/controls/list/list_view.h"
#include "ui/controls/scroll/qz_scroll_view.h"
#include "ui/controls/scroll/qz_scroll_view2.h"

/// The two list components: one list over each kind of scroll view.
namespace kavo {

/// Lets the list take over the scroll view's content.
template <class ScrollView>
class ListViewOver : public ScrollView, public ListView {
public:
    using ListView::PreviewTrans;
    using ListView::UpdateView;

    void Start() final {
        ScrollView::Start();
        StartList();
    }
    void OnEnable() final {
        ScrollView::OnEnable();
        HideIdleNodesLater();
    }
    void OnLateUpdate() final { CheckView(); }
    void UpdateView(bool re_position) final { UpdateView(re_position, false); }
    bool CanPreviewTrans() const final { return HasContent(); }
    bool PreviewTrans(std::string_view trans_name, bool immediate, const Action& finished) final {
        return PreviewTrans(trans_name, immediate, finished, Vector2(0));
    }
    Bounds GetObjectsPanelBounds() final { return CalculateItemsBounds(); }

protected:
    ListViewOver() : ListView(static_cast<ScrollViewBase&>(*this)) {}
};

/// Scrolls with a camera. A preview springs, and an immediate one does not call `finished`.
class QZListView final : public ListViewOver<QZScrollView> {
private:
    Vector3 InitialMoverPosition() const override;
    Vector2 ViewMovement(Vector2 mover_movement) const override { return mover_movement; }
    Ref<Node> RowContainerNode() const override { return GetNode(); }
    void ResetView() override { Reposition(Vector3(0)); }
    void RefitView() override;
    void FinishPreview(Vector3 start, bool immediate, const Action& finished) override;
    void WatchDrags(bool has_callback) override;
};

/// Scrolls a clipping panel. A preview glides for at most a second, and always calls `finished`.
class QZListView2 final : public ListViewOver<QZScrollView2> {
private:
    Vector3 InitialMoverPosition() const override { return Mover()->LocalPosition(); }
    Vector2 ViewMovement(Vector2 mover_movement) const override { return -mover_movement; }
    Ref<Node> RowContainerNode() const override { return m_objects_panel_trans; }
    void ResetView() override { MoveAbsolute(Vector3(0)); }
    void FinishPreview(Vector3 start, bool immediate, const Action& finished) override;
    void WatchDrags(bool has_callback) override;
};

}  // namespace kavo
