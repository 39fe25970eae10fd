// The part of the list view that deals its nodes to the items near the view.
#include "base/console.h"
#include "ui/controls/list/list_view.h"
#include "ui/controls/scroll/scroll_view_base.h"
#include "ui/facade/layout/render_util.h"

namespace kavo {
namespace {

/// The least that the shown items reach beyond the visible area.
constexpr float kLeastReserve = 100;

Rect RectAround(Vector2 centre, Vector2 size) {
    return Rect::FromMinMax(centre - size / 2.0f, centre + size / 2.0f);
}

}  // namespace

void ListView::CheckView() {
    bool left_stable_rect = false;
    // The engine never calls this from inside a change, so it runs at once.
    Apply({[&] {
               const Vector3 position = m_view.Mover()->LocalPosition();
               const bool moved = glm::distance(position, m_view.m_last_mover_pos) >= 1;
               if (std::exchange(m_hide_idle_nodes, false))
                   m_item_pool.SetOtherDeactive();
               left_stable_rect = DealNodesIfNeeded();
               m_view.FollowMover(moved);
               if (moved)
                   m_view.m_last_mover_pos = position;
               OnUpdateItemAnim();
           },
           [&] {
               if (left_stable_rect)
                   m_camera_leave_stable_rect_callback(m_view_center_idx);
               m_view.PollPull();
           }});
}

/// True when the mover had left the stable rectangle.
bool ListView::DealNodesIfNeeded() {
    const int32_t changed_idx = std::exchange(m_need_update_index, -1);
    if (changed_idx >= 0)
        GenerateItemsPlace(changed_idx, true);
    const bool left = !m_camera_stable_rect.Contains(m_view.Mover()->LocalPosition());
    if (left || changed_idx >= 0)
        SetItemListByCameraPos(false);
    else if (IsNearEndOfDealtArea())
        DealNodes(false);
    return left;
}

// A panel moves against the visible area, so its stable rectangle reaches further than the items that are shown.
bool ListView::IsNearEndOfDealtArea() const {
    const float travel = glm::dot(m_view.ViewCenterInContent() - m_view_rect.Center(), m_view.ScrollAxis());
    return std::abs(travel) > c_view_extra_distance / 2 - kLeastReserve;
}

/// Towards where the view is heading.
Vector2 ListView::ViewShift() const {
    return m_view.ScrollAxis() * Vector2(1, -1) * (m_cur_drag_forward ? 1.0f : -1.0f) * c_view_offset_distance;
}

void ListView::SetItemListByCameraPos(bool first) {
    DealNodes(first);
    const Vector3 position = m_view.Mover()->LocalPosition();
    const Vector2 size = glm::mix(m_view_size, Vector2(c_view_drag_distance), m_view.ScrollAxis());
    // The shift is applied first, so that the edge at the mover is exact.
    const Vector2 corner = Vector2(position) + (ViewShift() - size / 2.0f);
    m_camera_stable_rect = {corner.x, corner.y, size.x, size.y};
    m_view.m_last_mover_pos = position;
}

void ListView::DealNodes(bool first) {
    if (const Vector2 axis = m_view.ScrollAxis(); axis != Vector2(0)) {
        const Vector2 movement = ViewMovement(m_view.Mover()->LocalPosition() - m_view.m_last_mover_pos);
        m_cur_drag_forward = first ? m_view.m_drag_forward : glm::dot(movement, axis * Vector2(1, -1)) > 0;
    }
    m_view_rect = RectAround(m_view.ViewCenterInContent() + ViewShift(),
                             m_view_size + m_view.ScrollAxis() * c_view_extra_distance);
    for (const int32_t idx : m_holders)
        if (ListItem& item = ItemAt(idx); item.m_status == ItemStatus::Using && !item.Overlaps(m_view_rect))
            item.m_status = ItemStatus::CanReuse;
    if (!m_item_list.empty())
        UpdateItemsView();
    m_item_pool.SetOtherDeactive();
}

void ListView::UpdateItemsView() {
    const int32_t centre = Clamp(m_view_center_idx, 0, ItemCount() - 1);
    if (PlacementOrder(centre) >= m_flow.Count())
        GenerateItemsPlace(centre, false);
    if (!ItemAt(centre).Overlaps(m_view_rect)) {
        m_view_center_idx = ScanForCenter();
        return;
    }
    int32_t first = centre;
    while (SetViewRectItem(first) && first > 0)
        --first;
    int32_t last = centre;
    while (SetViewRectItem(last) && last < ItemCount() - 1)
        ++last;
    m_view_center_idx = (first + last) / 2;
}

/// After a jump, the items in view have to be searched from the start.
int32_t ListView::ScanForCenter() {
    int32_t first = -1;
    int32_t idx = 0;
    for (; idx < ItemCount(); ++idx) {
        const bool in_view = SetViewRectItem(idx);
        if (!in_view && first >= 0)
            break;
        if (in_view && first < 0)
            first = idx;
    }
    return (first + idx - 1) / 2;
}

/// Shows the item if it is in the view rectangle, and tells whether it is.
bool ListView::SetViewRectItem(int32_t idx) {
    if (PlacementOrder(idx) >= m_flow.Count())
        GenerateItemsPlace(idx, false);
    ListItem& item = ItemAt(idx);
    if (item.m_status == ItemStatus::Using && item.m_trans)
        return true;
    if (!item.Overlaps(m_view_rect))
        return false;

    if (!item.m_trans) {
        if (!m_item_pool.HasItem(item.m_name))
            return true;
        item.m_status = ItemStatus::Reusing;
        TakeNode(item);
        ResetItemTransAnim(item);
    }
    item.m_trans->SetActive(true);
    if (!item.ShowsValue()) {
        SetItemValue(item);
        if (item.m_trans)
            item.m_trans->SetLocalPosition(item.m_position);
    }
    item.m_status = ItemStatus::Using;
    return true;
}

void ListView::TakeNode(ListItem& item) {
    item.m_trans = GetItemTrans(item.m_name, item.m_idx);
    if (item.m_trans)
        m_holders.insert(item.m_idx);
}

/// From the item furthest behind the view that can spare its node, or else from the pool.
Ref<Node> ListView::GetItemTrans(const std::string& name, int32_t index) {
    const auto find_donor = [&](auto begin, auto end) {
        const auto found = std::find_if(
            begin, end, [&](int32_t idx) { return ItemAt(idx).IsOfferingNode() && ItemAt(idx).m_name == name; });
        return found != end ? &ItemAt(*found) : nullptr;
    };
    ListItem* donor = m_cur_drag_forward ? find_donor(m_holders.begin(), m_holders.end())
                                         : find_donor(m_holders.rbegin(), m_holders.rend());
    if (donor) {
        if (donor->m_anim_param.IsRunning())
            ResetItemTransAnim(*donor);
        donor->m_status = ItemStatus::Reusing;
        m_holders.erase(donor->m_idx);
        if (const Ref<Node> node = std::exchange(donor->m_trans, {})) {
            node->SetActive(true);
            return node;
        }
    }
    return m_item_pool.GetItem(name, index, true);
}

void ListView::SetItemValue(ListItem& item, const ItemValueCallback& callback) {
    const ItemValueCallback& fill = callback ? callback : item.m_set_value_func;
    if (!fill)
        return;
    const Ref<Node> node = item.m_trans;
    // One broken row must not leave the list half dealt.
    console::Guarded([&] { fill(node, item.m_data, item.m_idx); });
    if (!node)
        return;
    if (node->GetComponent<RenderContainer>())
        RenderUtil::LayOut(node, false);
    if (m_item_pool.JudgeItemNeedForceDrawCall(item.m_idx, node)) {
        node->SetActive(false);
        node->SetActive(true);
    }
}

void ListView::ReturnNode(ListItem& item, int32_t index) {
    ResetItemTransAnim(item);
    if (const Ref<Node> node = std::exchange(item.m_trans, {})) {
        node->SetActive(false);
        // The pool goes by names, and the value callback may have changed this one.
        node->SetName(item.m_name);
        m_item_pool.AddItem(node, true, index);
    }
}

void ListView::RecycleItemTrans(ListItem& item) {
    if (std::exchange(item.m_anim_param.m_status, ItemAnimStatus::None) == ItemAnimStatus::Remove)
        engine::DestroyNow(std::exchange(item.m_trans, {}));
    else
        ReturnNode(item, QZItemPool::kNoIndex);
}

}  // namespace kavo
