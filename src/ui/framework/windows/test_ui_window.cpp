/*
 * Shows a window template with made-up content. `OnCreate` fills the controls once; from then on
 * each frame builds the layout tree if there is none yet, lays it out when a box in it is dirty,
 * and refreshes the scroll views and their lists. The dirty flags on the boxes carry the control
 * between these steps: `SetDirty` raises them for a new tree, and the checks in `OnUpdate` read
 * them.
 */
#include "ui/framework/windows/test_ui_window.h"

#include "core/config/config_util.h"
#include "core/util/util_nodes.h"
#include "platform/engine/render/camera.h"
#include "ui/controls/animations/qz_marquee.h"
#include "ui/controls/composite/qz_grid.h"
#include "ui/controls/composite/qz_select.h"
#include "ui/controls/list/qz_list_view.h"
#include "ui/controls/pools/qz_list.h"
#include "ui/controls/tabs/qz_tab_group.h"
#include "ui/facade/layout/render_util.h"
#include "ui/framework/windows/urp_base_camera.h"

namespace kavo {
namespace {

constexpr float kMarqueeInterval = 1;

/// The tab groups that no controller switches.
std::vector<Ref<QZTabGroup>> FreeTabGroups(const Node& root) {
    // Groups marked as under a controller are left out, since their state is set elsewhere.
    auto groups = root.GetComponentsInChildren<QZTabGroup>();
    std::erase_if(groups, [](Ref<QZTabGroup> group) { return group->m_under_controller; });
    return groups;
}

void ShowEditorTabs(const Node& root) {
    for (const Ref<QZTabGroup> group : FreeTabGroups(root))
        group->UseEditorActiveName();
}

template <class... Controls>
bool IsInside(Ref<Node> node) {
    return (Util::FindInParents<Controls>(node) || ...);
}

}  // namespace

void TestUIWindow::ListItemSetValue(Ref<Node> item, const Value& /*data*/, int32_t index) {
    // The item's index wraps around the tabs: with three tabs, item 4 activates tab 1. A group
    // without tabs is skipped, which also avoids a division by zero.
    for (const Ref<QZTabGroup> group : FreeTabGroups(*item))
        if (const auto& tabs = group->m_trans_list; !tabs.empty())
            group->Active(At(tabs, index % CountOf(tabs))->Name());
}

template <class Control>
void TestUIWindow::Refill() const {
    for (const Ref<Control> control : m_window_trans->GetComponentsInChildren<Control>()) {
        control->UseEditorItems(ListItemSetValue);
        control->UpdateView();
    }
}

template <class View>
bool TestUIWindow::IsScrollViewDirty() const {
    for (const Ref<View> view : m_window_trans->GetComponentsInChildren<View>()) {
        const View& whole = *view;
        const auto boxes = whole.GetNode()->template GetComponentsInChildren<RenderContainer>();
        // The exact type is compared because the search may also return objects of derived
        // classes.
        if (typeid(whole) == typeid(View) && std::ranges::any_of(boxes, [](auto box) { return box->m_is_dirty; }))
            return true;
    }
    return false;
}

template <class List, class View>
void TestUIWindow::RefreshViews() const {
    for (const Ref<List> list : m_window_trans->GetComponentsInChildren<List>())
        list->UseEditorItems(ListItemSetValue);
    for (const Ref<View> view : m_window_trans->GetComponentsInChildren<View>()) {
        view->UpdateView(true);
        ShowEditorTabs(*view->GetNode());
    }
}

void TestUIWindow::OnCreate() {
    ConfigUtil::Init();
    m_window_trans = GetNode()->Child(0);
    ShowEditorTabs(*GetNode());
    for (const Ref<QZGrid> grid : m_window_trans->GetComponentsInChildren<QZGrid>())
        grid->UseEditorItems();
    for (const Ref<QZMarquee> marquee : GetNode()->GetComponentsInChildren<QZMarquee>()) {
        marquee->UseEditorItems();
        marquee->UpdateView(kMarqueeInterval, QZMarquee::kEndless);
    }
    Refill<QZList>();
    Refill<QZSelect>();
    m_camera = Require(m_window_trans->Find("UICamera"), "the window's UICamera").GetComponent<engine::Camera>();
}

void TestUIWindow::OnUpdate() {
    // An overlay camera renders only as part of a base camera's stack, so the window's camera is
    // made a base camera to draw by itself. Doing it in each frame also undoes a change made by
    // another component after `OnCreate`.
    URPBaseCamera::SetCameraRenderType(m_camera, engine::CameraRenderType::Base);
    if (!m_tree) {
        m_tree = RenderUtil::GenerateRenderTree(m_window_trans);
        SetDirty();
    }
    // Read once before the layout pass, so that both kinds of view below are refreshed whatever
    // that pass does to the flags.
    const bool is_dirty = m_tree && IsTreeDirty(*m_tree);
    if (is_dirty)
        RenderUtil::UpdateUI(*m_tree, true);
    if (is_dirty || IsScrollViewDirty<QZScrollView>())
        RefreshViews<QZListView, QZScrollView>();
    if (is_dirty || IsScrollViewDirty<QZScrollView2>())
        RefreshViews<QZListView2, QZScrollView2>();
    Refill<QZList>();
    Refill<QZSelect>();
}

void TestUIWindow::SetDirty() const {
    // The flag is assigned, not merely raised: a box inside a list view or grid loses a mark it
    // had. Inactive boxes are included, so they are already marked when they get shown.
    for (const auto box : m_window_trans->GetComponentsInChildren<RenderContainer>(Search::WithInactive))
        box->m_is_dirty = !IsInside<QZListView, QZListView2, QZGrid>(box->GetNode());
}

// Searches depth first and stops at the first dirty box; a tree entry without a box still has its
// children checked.
bool TestUIWindow::IsTreeDirty(const RenderTree& tree) {
    return (tree.m_node && tree.m_node->m_is_dirty) || std::ranges::any_of(tree.m_child_list, IsTreeDirty);
}

}  // namespace kavo
