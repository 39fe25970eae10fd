// The part of the list view that measures and places its items.
#include "ui/controls/list/list_view.h"
#include "ui/controls/scroll/scroll_view_base.h"
#include "ui/facade/layout/render_container.h"
#include "ui/facade/rivo/layout.h"

namespace kavo {
namespace {

/// How many items are placed beyond the one that is asked for.
constexpr int32_t kLookAhead = 5;
/// Where a node waits, out of sight, until its item has a place.
constexpr Vector3 kParkingPosition{0, 100000, 0};

}  // namespace

// Lists that run backward are placed from the last item: of 10 items, index 9 comes first and
// index 0 last. The mapping is its own inverse, so GenerateItemsPlace also uses it to turn a count
// of placed items into an index.
int32_t ListView::PlacementOrder(int32_t idx) const {
    return m_view.m_drag_forward ? idx : ItemCount() - 1 - idx;
}

// Coordinates have their origin in the middle of the view, with y pointing up. A view of 400 by
// 300 starts at (-200, 150) and ends on the right at 200.
RowFlow::Frame ListView::FlowFrame() const {
    const Vector2 half = m_view_size / 2.0f;
    RowFlow::Frame frame{{-half.x, half.y}, half.x, m_view.IsHorizontal(), !m_view.m_drag_forward};
    if (const auto box = RowContainerNode()->GetComponent<RenderContainer>(); box && !frame.m_backward) {
        frame.m_top_left.x += box->m_padding.x;
        frame.m_right = box->m_size.x + box->m_padding.x + box->m_padding.y - half.x;
    }
    return frame;
}

void ListView::GenerateItemsPlace(int32_t idx, bool force) {
    // Index 2 of a long forward list asks for 2 + 5 + 1 = 8 placed items; a list of 4 stops at 4.
    const int32_t wanted = std::min(PlacementOrder(idx) + kLookAhead + 1, ItemCount());
    if (!force && wanted <= m_flow.Count())
        return;
    // Places depend on the frame and on the items before them, so a new flow starts again from the
    // first item. m_placed_count does not shrink here, which makes the loop place again at least
    // as many as before.
    if (const RowFlow::Frame frame = FlowFrame(); force || m_flow.Count() == 0 || frame != m_flow.GetFrame())
        m_flow = RowFlow(frame);
    m_placed_count = std::max(m_placed_count, wanted);

    while (m_flow.Count() < m_placed_count) {
        ListItem& item = ItemAt(PlacementOrder(m_flow.Count()));
        SetVirtualItem(item);
        Vector2 gap = item.m_margin;
        RIVO::GetBlockSpacingInfo(item.m_gap_id, item.m_gap_id, gap.y);
        item.m_position = {m_flow.Place(item.m_size, gap), 0};
        if (item.m_trans)
            item.m_trans->SetLocalPosition(item.m_position);
    }
}

// Runs once per item, because it leaves UnInit behind. A later placing reuses the size stored
// here.
void ListView::SetVirtualItem(ListItem& item) {
    if (item.m_status != ItemStatus::UnInit)
        return;
    TakeNode(item);
    item.m_status = ItemStatus::UnValue;
    if (!item.m_trans)
        return;
    item.m_trans->SetLocalPosition(kParkingPosition);

    // Assigning through this reference writes the item's own box members and leaves its other
    // members alone.
    ItemBox& measures = item;
    if (item.m_idx < CountOf(reuse_size_item_list)) {
        measures = At(reuse_size_item_list, item.m_idx);
        return;
    }
    // The size depends on the content here, so the value has to be filled in before the box is
    // read. The callback may drop the node, which is why m_trans is tested again below.
    if (!item.m_is_static_size) {
        SetItemValue(item);
        item.m_status = ItemStatus::CanReuse;
    }
    if (const auto box = item.m_trans ? item.m_trans->GetComponent<RenderContainer>() : nullptr)
        measures = {box->m_size, box->m_margin, box->m_id};
}

Bounds ListView::CalculateItemsBounds() const {
    const int32_t placed = m_flow.Count();
    if (placed == 0)
        return {};
    const bool forward = m_view.m_drag_forward;
    const ListItem& first = ItemAt(forward ? 0 : ItemCount() - placed);
    const ListItem& last = ItemAt(forward ? placed - 1 : ItemCount() - 1);
    const Vector2 top_left =
        Vector2(first.m_position) + Vector2(-first.m_size.x / 2 - first.m_margin.x, first.m_size.y / 2);
    const Vector2 bottom_right =
        Vector2(last.m_position) + Vector2(last.m_size.x / 2, -last.m_size.y / 2 - last.m_margin.y);

    Vector2 diagonal = bottom_right - top_left;
    // The unplaced items are assumed to be as long as the placed ones on average: if 5 of 20 take
    // up 500, the whole is taken as 2000. The extra length goes to the end where items are still
    // missing.
    diagonal[m_view.IsHorizontal() ? 0 : 1] *= static_cast<float>(ItemCount()) / static_cast<float>(placed);
    const Vector2 centre = forward ? top_left + diagonal / 2.0f : bottom_right - diagonal / 2.0f;
    return {{centre, 0}, {diagonal.x, -diagonal.y, 0}};
}

}  // namespace kavo
