// The part of the list view that stages and changes its items.
#include "ui/controls/list/list_view.h"

#include "base/parallel_lists.h"
#include "base/scope_exit.h"
#include "ui/controls/pools/editor_items.h"
#include "ui/controls/scroll/scroll_view_base.h"
#include "ui/facade/layout/render_container.h"

namespace kavo {
namespace {

using Items = std::vector<std::shared_ptr<ListItem>>;

// Hashes are computed here, at the time of the call, even if the change that uses the items has to
// wait. m_idx stays 0 until Append sets it.
Items MakeItems(const std::string& name, bool is_static_size, const std::vector<Value>& data_list,
                const ItemValueCallback& callback, const ListView::HashFunction& hash_func) {
    Items items;
    for (const Value& data : data_list) {
        ListItem& item = *items.emplace_back(std::make_shared<ListItem>());
        item.m_name = name;
        item.m_is_static_size = is_static_size;
        item.m_data = data;
        item.m_set_value_func = callback;
        item.m_hash = hash_func(data);
    }
    return items;
}

// Numbers go on from the end of the list: two items added to a list of three get 3 and 4. The
// items are shared, not copied.
void Append(Items& list, const Items& items) {
    for (const auto& item : items) {
        item->m_idx = CountOf(list);
        list.push_back(item);
    }
}

}  // namespace

void ListView::StartList() {
    for (const auto box : m_view.GetNode()->GetComponentsInChildren<RenderContainer>())
        box->m_is_dirty = false;
    m_view.m_move_objects_panel = false;
    m_view.m_last_mover_pos = InitialMoverPosition();
    // The pool would take the nodes of the items for free ones.
    if (m_holders.empty() && m_removing_item_list.empty())
        m_item_pool.Init(m_view.m_objects_panel_trans);
    LoadCurves();
}

bool ListView::HasContent() const {
    // Reload sets this flag once the first content is in place.
    return m_view.m_can_preview_trans;
}

void ListView::Apply(Change change) {
    // Tickets rise in queue order, so RunWaiting needs to look only at the front. If this change
    // gets 5, the first pass runs everything up to 5, and whatever is queued meanwhile gets 6 or
    // more.
    change.m_ticket = m_next_ticket++;
    m_waiting_changes.push_back(std::move(change));
    // A call from inside another change's work only queues.
    if (m_busy)
        return;
    m_view.EnsureStarted();
    std::exception_ptr failure;
    // A change that waited is older than this one, and goes first, so that the newest has the last word.
    RunWaiting(m_next_ticket, failure);
    // What these ask for in turn waits for the next frame, so a callback that always asks cannot hang the game.
    RunWaiting(m_next_ticket, failure);
    // Raised only after both passes, and only the first failure is kept.
    if (failure)
        std::rethrow_exception(failure);
}

void ListView::RunWaiting(uint64_t ticket, std::exception_ptr& failure) {
    // By one at a time: a change may call back into the list, and so run the next ones itself.
    while (!m_waiting_changes.empty() && m_waiting_changes.front().m_ticket < ticket) {
        // Taken out of the queue before it runs, because a nested Apply may change the queue.
        const Change change = std::move(m_waiting_changes.front());
        m_waiting_changes.pop_front();
        // One that fails must not hold back the others: the frame's own check may be among them, and it waits for
        // nothing beyond its frame.
        try {
            Run(change);
        } catch (const std::exception&) {
            if (!failure)
                failure = std::current_exception();
        }
    }
}

void ListView::Run(const Change& change) {
    {
        m_busy = true;
        // Frees the list even when the work raises, and before m_then, so that calls made from
        // there run at once. After a raise, m_then is skipped.
        const ScopeExit release([this] { m_busy = false; });
        change.m_work();
    }
    if (change.m_then)
        change.m_then();
}

void ListView::AddItems(const std::string& name, bool is_static_size, const std::vector<Value>& data_list,
                        const ItemValueCallback& callback, const HashFunction& hash_func) {
    // Needs no Apply, since staging leaves the live items alone.
    Append(m_item_temp_list, MakeItems(name, is_static_size, data_list, callback, hash_func));
}

void ListView::AddExtraItems(const std::string& name, bool is_static_size, const std::vector<Value>& data_list,
                             const ItemValueCallback& callback, const HashFunction& hash_func) {
    Apply({[this, items = MakeItems(name, is_static_size, data_list, callback, hash_func)] {
        Append(m_item_list, items);
        if (m_view.m_drag_forward)
            return;
        // A backward list is built from its last item, so everything moves.
        m_flow = {};
        // The new items take the first places, so the old ones move back by their number. If 4 of
        // 10 items were placed and 3 are added, 7 must be placed to reach the same items again.
        m_placed_count += CountOf(items);
        m_need_update_index = ItemCount() - 1;
    }});
}

void ListView::ReplaceItems(const std::vector<int32_t>& idxs, const std::string& name, bool is_static_size,
                            const std::vector<Value>& data_list, const ItemValueCallback& callback,
                            const HashFunction& hash_func) {
    // Each index has its value, or none is replaced.
    RequireParallel(idxs.size(), data_list);
    Apply({[this, idxs, items = MakeItems(name, is_static_size, data_list, callback, hash_func)] {
        // Indexes are checked when the change runs, as the list may have changed while it waited.
        // For an index given twice, the later value wins.
        for (size_t k = 0; k < idxs.size(); ++k)
            if (IsLiveIndex(idxs[k]))
                ReplaceItem(idxs[k], *items[k]);
    }});
}

void ListView::ReplaceItem(int32_t idx, const ListItem& replacement) {
    ListItem& item = ItemAt(idx);
    // The node must go back first, because the assignment below overwrites the item's reference to
    // it.
    ReturnNode(item, idx);
    m_holders.erase(idx);
    item = replacement;
    item.m_idx = idx;
    SetVirtualItem(item);
    m_flow = {};
    // Placement must reach at least this item: place 20 asks for 21 placed items.
    m_placed_count = std::max(m_placed_count, PlacementOrder(idx) + 1);
    m_need_update_index = std::max(m_need_update_index, idx);
}

void ListView::UpdateItem(int32_t idx, const Value& data, const ItemValueCallback& callback,
                          const HashFunction& hash_func) {
    Apply({[=, this] {
        if (!IsLiveIndex(idx))
            return;
        ListItem& item = ItemAt(idx);
        item.m_data = data;
        item.m_hash = hash_func(data);
        // Without a node that shows its value, only the data and hash are stored, and `callback`
        // is not used.
        if (!item.m_trans || !item.ShowsValue())
            return;
        // Takes the item out of CanReuse, in which another item could claim its node.
        item.m_status = ItemStatus::Using;
        SetItemValue(item, callback);
        // The new value may have changed the node's size, so it is read again before the items are
        // placed anew.
        if (const auto box = item.m_trans ? item.m_trans->GetComponent<RenderContainer>() : nullptr)
            item.m_size = box->m_size;
        GenerateItemsPlace(idx, true);
    }});
}

void ListView::ClearAllItems() {
    Apply({[this] {
        // Nodes go back while the items still exist, and the pool is cleared last. Staged items
        // are untouched.
        for (auto idx = m_holders.rbegin(); idx != m_holders.rend(); ++idx)
            ReturnNode(ItemAt(*idx), *idx);
        m_holders.clear();
        m_item_list.clear();
        m_flow = {};
        m_placed_count = 0;
        m_item_pool.ClearAllItem();
    }});
}

void ListView::SetReUseItemIdx(int32_t idx) {
    // Stops at the first unmeasured item: with idx 5 and item 3 unmeasured, the sizes of items 0
    // to 2 are kept. Only the ItemBox part of each item is copied.
    reuse_size_item_list.clear();
    // An item that was never measured has no size to keep.
    for (int32_t i = 0; i < idx && IsLiveIndex(i) && ItemAt(i).m_status != ItemStatus::UnInit; ++i)
        reuse_size_item_list.push_back(ItemAt(i));
}

void ListView::SetEditorItems(std::string_view items) {
    m_editor_item_str_list = EditorItems::OrDefault(items, *m_view.m_objects_panel_trans);
}

void ListView::UseEditorItems(const ItemValueCallback& call_back) {
    if (m_editor_item_str_list.empty())
        return;
    m_item_temp_list.clear();
    // One item for each template, with an empty value.
    for (const std::string& name : EditorItems::TemplateNames(m_editor_item_str_list, *m_view.m_objects_panel_trans))
        AddItems(name, true, {Value()}, call_back);
}

void ListView::UpdateView(bool re_position, bool need_anim) {
    // The staged items are taken now, so those added while this change waits belong to the next
    // UpdateView.
    Apply({[=, this, items = std::exchange(m_item_temp_list, {})] { Reload(items, re_position, need_anim); },
           [this] { m_view.m_on_refresh(); }});
}

void ListView::Reload(Items items, bool re_position, bool need_anim) {
    m_view.ShowScrollBar();
    // Must come first: it moves the old items to m_removing_item_list, which both branches below
    // work on.
    const ItemsByHash last_items = UpdateItemList(std::move(items));
    if (need_anim && !re_position) {
        AnimateChanges(last_items);
    } else {
        if (need_anim)
            AnimateEntry();
        // Without an animated change in place, nothing shrinks away, so the old nodes go back at
        // once.
        for (const ItemPtr& item : std::exchange(m_removing_item_list, {}))
            RecycleItemTrans(*item);
    }
    m_view.SetSpringPosition(false);

    if (re_position) {
        ResetView();
        m_view_size = m_view.ViewportSize();
        m_view_center_idx = PlacementOrder(0);
    }
    // The new content may be shorter: a centre of 40 with 12 items becomes 11.
    m_view_center_idx = Clamp(m_view_center_idx, 0, ItemCount() - 1);
    SetItemListByCameraPos(true);

    RefitView();
    m_view.ImmediateConstrain();
    m_view.UpdateScrollBarLengthAndPosition();
    m_view.UpdateScrollBar();
    m_view.m_can_preview_trans = true;
    // Nodes that are held but do not show their item's value would display something stale, so
    // they are hidden.
    for (const int32_t idx : m_holders)
        if (const ListItem& item = ItemAt(idx); item.m_trans && !item.ShowsValue())
            item.m_trans->SetActive(false);
}

ListView::ItemsByHash ListView::UpdateItemList(Items items) {
    // Added to the list instead of replacing it, since items from an earlier update may still be
    // shrinking.
    m_removing_item_list.insert(m_removing_item_list.end(), m_item_list.begin(), m_item_list.end());
    m_item_list = std::move(items);
    // Holders, flow and placed count all refer to the old content's indexes, so they start over.
    m_holders.clear();
    m_flow = {};
    m_placed_count = 0;

    // The old table goes to the caller, which matches old and new items by hash. Items without a
    // hash are left out, and of two with the same hash the later one is kept.
    ItemsByHash last_items = std::exchange(m_item_hash_dict, {});
    for (const ItemPtr& item : m_item_list)
        if (item->m_hash)
            m_item_hash_dict[*item->m_hash] = item;
    return last_items;
}

}  // namespace kavo
