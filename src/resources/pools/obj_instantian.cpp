/*
 * Reuses copies of a template by switching them off and on instead of making new ones. There are
 * two separate stocks: the slots in create_item_list, served by AddItem, Instantiate and
 * ReturnItem, and the groups in m_groups, keyed by position in m_item_list and served by
 * GopInstantiate. Either way Use picks or creates a node and Place prepares and activates it,
 * after which the caller sets the position. One of the Init forms must run first, and it decides
 * which stock is filled.
 */
#include "resources/pools/obj_instantian.h"

#include <algorithm>
#include <ranges>

#include "base/arithmetic.h"
#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/widget.h"

namespace kavo {
namespace {

/// Between two groups, in heights of the lower one's items.
constexpr float kGroupGap = 1.0f / 20;

void ReportMissingGroup() {
    Debuger::LogError("ERROR, NO THIS OBJECT");
}

}  // namespace

void ObjInstantian::Init(Ref<Node> parent, Ref<Node> instantiate, float height, float weight, int32_t line_num) {
    cur_parent = parent;
    create_item_name = instantiate->Name();
    instantiate_obj = instantiate;
    // A template that already sits under the parent is replaced by a copy and destroyed, so the
    // caller's handle is no longer usable afterwards.
    if (parent && instantiate->Parent() == parent) {
        instantiate_obj = engine::Instantiate(instantiate);
        DestroyNow(instantiate);
    }
    create_item_height = height;
    create_item_weight = weight;
    create_item_line_num = line_num;
}

void ObjInstantian::Init(Ref<Node> parent, float height, float weight, int32_t line_num, bool force_bouns) {
    // The parent needs at least one child. The first is both the template and the first slot.
    instantiate_obj = parent->Child(0);
    cur_parent = parent;
    create_item_name = instantiate_obj->Name();
    for (const Ref<Node> child : parent->Children()) {
        create_item_list.push_back({child});
        child->SetActive(false);
    }
    // A forced size is taken as given, with `weight` as the width. Otherwise the template is
    // measured, inactive parts included, because the loop above has just switched it off.
    const Vector2 size = force_bouns
                             ? Vector2(weight, height)
                             : widgets::FlatRect(widgets::RelativeBounds(instantiate_obj, Search::WithInactive)).Size();
    create_item_height = size.y;
    create_item_weight = size.x;
    create_item_line_num = line_num;
}

void ObjInstantian::Init(Ref<Node> parent, std::vector<Item> items) {
    m_item_list = std::move(items);
    cur_parent = parent;
    const std::vector<Ref<Node>> children = parent->Children();
    // Goes from the last child to the first, so when several share a name the last one leads its
    // group and becomes the node that is copied.
    for (const Ref<Node> child : children | std::views::reverse) {
        const Ref<widgets::Widget> widget = child->AddComponent<widgets::Widget>();
        for (int32_t index = CountOf(m_item_list); index-- > 0;) {
            const Item& item = At(m_item_list, index);
            // The search goes on after a match: entries with the same name each get a group, and
            // these start with the same node.
            if (item.m_name != child->Name())
                continue;
            widget->SetSize(item.m_width, item.m_height);
            child->SetLocalPosition(Vector3(widget->LocalSize() / 2.0f, child->LocalPosition().z));
            m_groups[index].m_created.push_back(child);
            child->SetActive(false);
        }
    }
}

Ref<Node> ObjInstantian::Use(int32_t index) {
    // An index equal to the count adds one slot; a larger one is out of range.
    if (index == GetItemCount())
        create_item_list.push_back({engine::Instantiate(instantiate_obj)});
    Slot& slot = At(create_item_list, index);
    slot.m_in_use = true;
    return slot.m_node;
}

void ObjInstantian::Free(Slot& slot) {
    slot.m_in_use = false;
    // Undoes a renaming by the user, since GameObjectPool finds an item's pool by this name.
    slot.m_node->SetName(create_item_name);
}

void ObjInstantian::Place(Ref<Node> item, const std::string& name) const {
    // The parent comes first because scale and rotation are relative to it. Activation comes last,
    // so the item wakes with its name and layer set.
    if (item->Parent() != cur_parent)
        item->SetParent(cur_parent);
    item->SetName(name);
    item->SetLocalScale(Vector3(1));
    item->SetLocalRotation(Quaternion());
    Util::SetLayer(item, cur_parent->Layer());
    item->SetActive(true);
}

Ref<Node> ObjInstantian::AddItem() {
    // With no free slot the search ends at the count, which makes Use create one: with two slots,
    // both taken, the index is 2.
    const auto free = std::ranges::find(create_item_list, false, &Slot::m_in_use);
    const Ref<Node> item = Use(static_cast<int32_t>(free - create_item_list.begin()));
    Place(item, create_item_name);
    item->SetLocalPosition(Vector3(0));
    return item;
}

void ObjInstantian::ReturnItem(Ref<Node> item, bool set_status) {
    item->SetActive(set_status);
    if (item->Parent() != cur_parent)
        item->SetParent(cur_parent);
    // A node that is no slot of this pool is still switched and moved under the parent, but frees
    // nothing.
    if (const auto slot = std::ranges::find(create_item_list, item, &Slot::m_node); slot != create_item_list.end())
        Free(*slot);
}

void ObjInstantian::ReturnAllItem() {
    for (int32_t index = 0; index < GetItemCount(); ++index)
        ReturnItem(At(create_item_list, index).m_node, false);
}

// Fills rows from left to right and downwards, y being the middle of the row. With width 100,
// height 40 and 3 per line, index 4 is column 1, row 1, and lies at (100, -60).
Vector3 ObjInstantian::GridPosition(int32_t index) const {
    const auto column = static_cast<float>(Remainder(index, create_item_line_num));
    const auto row = static_cast<float>(Divide(index, create_item_line_num));
    return {create_item_weight * column, -(create_item_height * row + create_item_height / 2), 0};
}

void ObjInstantian::Instantiate(int32_t count, std::vector<Ref<Node>>& result, bool reposition) {
    result.clear();
    for (int32_t index = 0; index < count; ++index) {
        // Slots are taken from the front whether in use or not, so this lays the whole list out
        // anew, including items that AddItem handed out.
        const Ref<Node> item = Use(index);
        Place(item, create_item_name);
        if (reposition)
            item->SetLocalPosition(GridPosition(index));
        // The last item shows no shadow: of three, the first two do.
        if (const Ref<Node> shadow = item->Find("shadow_trans"))
            shadow->SetActive(index != count - 1);
        result.push_back(item);
    }
    // Slots beyond the count are freed and hidden; a negative count hides them all.
    for (int32_t index = std::max(count, 0); index < GetItemCount(); ++index) {
        Slot& slot = At(create_item_list, index);
        Free(slot);
        slot.m_node->SetActive(false);
    }
}

std::vector<Ref<Node>> ObjInstantian::Instantiate(int32_t count, bool reposition) {
    std::vector<Ref<Node>> result;
    Instantiate(count, result, reposition);
    return result;
}

void ObjInstantian::RestartGroups() {
    for (auto& [index, group] : m_groups) {
        group.m_used = 0;
        // Walks a copy, so the loop does not depend on the list staying unchanged while items are
        // switched off.
        for (const Ref<Node> item : std::vector(group.m_created))
            item->SetActive(false);
    }
}

Ref<Node> ObjInstantian::Use(Group& group) {
    // Init puts a node into each group it creates, so there is a first one to copy.
    if (group.m_used == CountOf(group.m_created))
        group.m_created.push_back(engine::Instantiate(group.m_created.front()));
    return At(group.m_created, group.m_used++);
}

// Lays out one group below the previous one. A layout starts with `is_first_line`, which hides all
// groups and counts their items as unused; later calls continue from m_insert_position_y and
// m_last_trans_height.
void ObjInstantian::GopInstantiate(int32_t count, std::vector<Ref<Node>>& result, int32_t index, bool is_first_line,
                                   int32_t top_empty_gap) {
    if (index >= CountOf(m_item_list))
        return ReportMissingGroup();
    if (is_first_line)
        RestartGroups();
    result.clear();
    // Tested before the access below, which would otherwise create an empty group with nothing to
    // copy.
    if (!m_groups.contains(index))
        return ReportMissingGroup();

    Group& group = m_groups[index];
    const Item entry = At(m_item_list, index);
    const auto height = static_cast<float>(entry.m_height);
    const auto width = static_cast<float>(entry.m_width);
    // Centres a full row on x = 0: with width 100 and 3 per line the columns lie at -100, 0 and
    // 100.
    const float left = width * 0.5f * (1 - static_cast<float>(entry.m_line_num));
    // Heights count downwards here and are negated on placing. After a last row centred at 60 with
    // height 40, a group of height 100 starts at 60 + 20 + 5 = 85, and its first row is centred at
    // 135 plus the extra gap.
    const float top = is_first_line ? 0 : m_insert_position_y + m_last_trans_height / 2 + height * kGroupGap;
    const float first_row = top + height / 2 + static_cast<float>(top_empty_gap);
    for (int32_t i = 0; i < count; ++i) {
        // Both values follow the last item placed, for the next group to build on. A count of 0
        // leaves them alone.
        m_insert_position_y = first_row + height * static_cast<float>(Divide(i, entry.m_line_num));
        m_last_trans_height = height;
        const auto column = static_cast<float>(Remainder(i, entry.m_line_num));
        const Ref<Node> item = Use(group);
        Place(item, entry.m_name);
        item->SetLocalPosition({left + width * column, -m_insert_position_y, 0});
        result.push_back(item);
    }
    for (int32_t unused = group.m_used; unused < CountOf(group.m_created); ++unused) {
        const Ref<Node> item = At(group.m_created, unused);
        item->SetName(entry.m_name);
        item->SetActive(false);
    }
}

int32_t ObjInstantian::GetItemCount() const {
    return CountOf(create_item_list);
}

void ObjInstantian::DeleteItem(Ref<Node> item) {
    // A node that is no slot here is not destroyed.
    if (std::erase_if(create_item_list, [&](const Slot& slot) { return slot.m_node == item; }) == 0)
        return;
    DestroyNow(item);
    // If the deleted item was itself the template, the first remaining slot takes over.
    if (!instantiate_obj && !create_item_list.empty())
        instantiate_obj = create_item_list.front().m_node;
}

void ObjInstantian::DestoryAllItem() {
    // Deletes from the back and keeps the first slot, which may be the template.
    while (GetItemCount() > 1)
        DeleteItem(create_item_list.back().m_node);
    ReturnAllItem();
}

void ObjInstantian::Clear() {
    // The list is emptied before the nodes go. Groups are not touched.
    for (const Slot& slot : std::exchange(create_item_list, {}))
        DestroyNow(slot.m_node);
}

}  // namespace kavo
