// The part of the list view that moves to items and answers questions about them.
#include "platform/engine/physics/collider.h"
#include "ui/controls/list/list_view.h"
#include "ui/controls/scroll/scroll_view_base.h"

namespace kavo {
namespace {

// Moves the view to an item given by its index or node name, and tells which items are in view.
// The previews end in JumpTo, which places the item, moves the view there and deals nodes until
// the position settles. PreviewIndex does this as two steps handed to Apply, the second of which
// finishes the move from where the view started. The visibility questions look only at nodes in
// use, so their answers depend on what has been dealt.
constexpr int32_t kSettleRounds = 10;
// Compared with a squared length, so a push of up to about 0.32 units counts as settled.
constexpr float kSettledSquaredDistance = 0.1f;

}  // namespace

void ListView::PreviewIndex(int32_t idx, bool immediate, const Action& finished, Vector2 offset) {
    // Stays empty when there is no item to move to.
    const auto start = std::make_shared<std::optional<Vector3>>();
    // Both steps hold their own copies of the captures, so the start position is shared through a
    // pointer. With an empty list it stays unset and the finished callback isn't handed on.
    Apply({[=, this] {
               if (m_item_list.empty())
                   return;
               *start = m_view.Mover()->LocalPosition();
               // The index is clamped inside the step, against the count at the time it runs.
               JumpTo(Clamp(idx, 0, ItemCount() - 1), offset);
           },
           [=, this] {
               if (*start)
                   FinishPreview(**start, immediate, finished);
           }});
}

void ListView::JumpTo(int32_t idx, Vector2 offset) {
    m_view_center_idx = idx;
    // The item needs its place before its position is read below.
    GenerateItemsPlace(idx, false);
    m_view.SetSpringPosition(false);
    m_view.MoveTo(m_view.PositionCentredOn(Vector2(ItemAt(idx).m_position) + offset));

    // The content's bounds are those of the shown items, and which items are shown depends on where the view ends up.
    for (int32_t round = 0; round < kSettleRounds; ++round) {
        const Vector3 before = m_view.Mover()->LocalPosition();
        SetItemListByCameraPos(false);
        // Constraining can push the view to where other items belong, so dealing and constraining
        // repeat until the push is small, at most 10 times.
        m_view.ImmediateConstrain();
        const Vector3 push = m_view.Mover()->LocalPosition() - before;
        if (glm::dot(push, push) <= kSettledSquaredDistance)
            return;
    }
}

// Names are compared on the nodes, so an item that isn't in use is first jumped to, which lets it
// get a node. While m_busy is set there are no such jumps, and only nodes already there can match.
bool ListView::PreviewTrans(std::string_view trans_name, bool immediate, const Action& finished, Vector2 offset) {
    const int32_t centre = m_view_center_idx;
    for (int32_t idx = 0, count = ItemCount(); idx < count && IsLiveIndex(idx); ++idx) {
        // The copied pointer keeps the item alive while the preview runs callbacks. For the same
        // reason the loop checks on each turn that the index is still live.
        const ItemPtr item = At(m_item_list, idx);
        if (item->m_status != ItemStatus::Using && !m_busy)
            PreviewIndex(idx, true, {}, offset);
        if (!item->m_trans || item->m_trans->Name() != trans_name)
            continue;
        // Going back first lets the final move start from the item that was central before the
        // search.
        PreviewIndex(centre, true, {}, offset);
        PreviewIndex(idx, immediate, finished, offset);
        return true;
    }
    return false;
}

bool ListView::IsPreviewIndex(int32_t idx, Vector2 border) const {
    if (!IsLiveIndex(idx))
        return false;
    const ListItem& item = ItemAt(idx);
    if (item.m_status != ItemStatus::Using || !item.m_trans)
        return false;
    const Vector2 distance = glm::abs(Vector2(item.m_trans->LocalPosition()) - m_view.ViewCenterInContent());
    // Two boxes overlap when their centres are closer than half the sum of their sizes: a view 300
    // wide, an item of 100 and a border of 20 give 210. Boxes that just touch don't count.
    const Vector2 reach = (Vector2(m_view.m_box_collider->m_size) + item.m_size + border) / 2.0f;
    return distance.x < reach.x && distance.y < reach.y;
}

// Searches the holders from the back. The result is also 0 when no item is in view, so it can't be
// told from item 0.
int32_t ListView::GetMaxIdxInScreen(Vector2 border) const {
    const auto found =
        std::find_if(m_holders.rbegin(), m_holders.rend(), [&](int32_t idx) { return IsPreviewIndex(idx, border); });
    return found != m_holders.rend() ? *found : 0;
}

std::vector<int32_t> ListView::GetIdxList(std::string_view name) const {
    std::vector<int32_t> indexes;
    // This compares the item's own name, by which the pool finds nodes, not the name of the node
    // as PreviewTrans does.
    for (const ItemPtr& item : m_item_list)
        if (item->m_name == name)
            indexes.push_back(item->m_idx);
    return indexes;
}

void ListView::SetPressCallback(const Delegate<void(bool)>& callback) {
    m_view.AddPressHandler(callback);
}

void ListView::SetDragInViewCallback(int32_t idx, Delegate<void(bool)> callback) {
    m_in_view_idx = idx;
    m_in_view_callback = std::move(callback);
    // The member is tested because the parameter has been moved from. An empty callback turns the
    // watching off.
    WatchDrags(static_cast<bool>(m_in_view_callback));
}

// CheckView calls it with the central index, after the nodes have been dealt.
void ListView::SetCameraLeaveStableRectCallback(Delegate<void(int32_t)> callback) {
    m_camera_leave_stable_rect_callback = std::move(callback);
}

}  // namespace kavo
