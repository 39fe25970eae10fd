#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>

#include "ui/controls/list/list_item.h"
#include "ui/controls/list/row_flow.h"

namespace kavo {

class ScrollViewBase;

/// A list of any length over a scroll view. Items are placed only as far as the view has come, and only those near
/// the view hold nodes, so a frame costs the same however long the list is.
///
/// A value callback may call back into the list: whatever would change the items then waits until the work in
/// progress is done.
class ListView {
public:
    using HashFunction = Delegate<std::optional<std::string>(const Value&)>;

    static constexpr float kDefaultHorizontalDelay = 0.06f;

    /// Stages items of one template for the next `UpdateView`.
    void AddItems(const std::string& name, bool is_static_size, const std::vector<Value>& data_list,
                  const ItemValueCallback& callback, const HashFunction& hash_func = {});
    /// Appends to the live items.
    void AddExtraItems(const std::string& name, bool is_static_size, const std::vector<Value>& data_list,
                       const ItemValueCallback& callback, const HashFunction& hash_func = {});
    /// Skips indexes outside the list, and raises when the data runs out.
    void ReplaceItems(const std::vector<int32_t>& idxs, const std::string& name, bool is_static_size,
                      const std::vector<Value>& data_list, const ItemValueCallback& callback,
                      const HashFunction& hash_func = {});
    /// Gives one item new data; `callback`, if any, shows it this once.
    void UpdateItem(int32_t idx, const Value& data, const ItemValueCallback& callback,
                    const HashFunction& hash_func = {});
    /// Drops the live items and destroys every node but the templates.
    void ClearAllItems();
    /// From now on the first `idx` items of any content take the sizes that they have now, unmeasured.
    void SetReUseItemIdx(int32_t idx);
    void SetEditorItems(std::string_view items);
    /// Stages the preview items in place of any others.
    void UseEditorItems(const ItemValueCallback& call_back);

    /// Shows the staged items. `re_position` goes back to the list's start; without it, an animated update moves
    /// the items that keep their hash, grows the new ones and shrinks the others.
    void UpdateView(bool re_position, bool need_anim);
    /// For the entry of a horizontal list: the delay for each index, and how many items take part (below 1: all).
    void SetHorizontalAnimValue(float delay, int32_t max_idx);

    /// Centres the view on an item, as far as the content allows.
    void PreviewIndex(int32_t idx, bool immediate, const Action& finished, Vector2 offset = {});
    /// The same by the name of the item's node. The search scrolls through the list.
    bool PreviewTrans(std::string_view trans_name, bool immediate, const Action& finished, Vector2 offset);
    /// Whether the item, grown by `border`, is on screen.
    bool IsPreviewIndex(int32_t idx, Vector2 border = {}) const;
    /// 0 when no item is on screen.
    int32_t GetMaxIdxInScreen(Vector2 border) const;
    /// The items of one template.
    std::vector<int32_t> GetIdxList(std::string_view name) const;

    /// Each call adds a handler.
    void SetPressCallback(const Delegate<void(bool)>& callback);
    /// Tells after each drag movement whether that item is on screen.
    void SetDragInViewCallback(int32_t idx, Delegate<void(bool)> callback);
    /// Gets the centre index whenever the view has moved far enough for the nodes to be dealt again.
    void SetCameraLeaveStableRectCallback(Delegate<void(int32_t)> callback);

    std::string m_editor_item_str_list;

protected:
    explicit ListView(ScrollViewBase& view) : m_view(view) {}
    ~ListView() = default;

    /// After the scroll view's own start.
    void StartList();
    /// Once a frame, after all updates.
    void CheckView();
    /// Showing a page activates everything below it, the pool's templates and free nodes too. The list is enabled
    /// before the nodes below it are, so they are hidden again at the next check, before the frame is drawn.
    void HideIdleNodesLater() { m_hide_idle_nodes = true; }
    bool HasContent() const;
    /// Extrapolated from the placed items to all of them.
    Bounds CalculateItemsBounds() const;
    void DragInViewCallback(Vector2 /*delta*/) { m_in_view_callback(IsPreviewIndex(m_in_view_idx)); }

    /// What the mover's position counts as before the first frame.
    virtual Vector3 InitialMoverPosition() const = 0;
    /// How the visible area moves when the mover does.
    virtual Vector2 ViewMovement(Vector2 mover_movement) const = 0;
    /// Carries the layout container that gives the rows their width.
    virtual Ref<Node> RowContainerNode() const = 0;
    /// Brings the content's origin to the view's centre.
    virtual void ResetView() = 0;
    virtual void RefitView() {}
    /// Ends a preview that has already put the mover at its goal.
    virtual void FinishPreview(Vector3 start, bool immediate, const Action& finished) = 0;
    /// Follows a change of the drag-in-view callback.
    virtual void WatchDrags(bool has_callback) = 0;

private:
    using ItemPtr = std::shared_ptr<ListItem>;
    using ItemsByHash = std::unordered_map<std::string, ItemPtr>;

    /// `m_work` has the items to itself; `m_then` may call back into the list.
    struct Change {
        std::function<void()> m_work;
        std::function<void()> m_then;
        /// In the order in which they were asked for.
        uint64_t m_ticket = 0;
    };

    static constexpr float c_view_extra_distance = 600;
    static constexpr float c_view_drag_distance = 300;
    static constexpr float c_view_offset_distance = 150;

    // list_view.cpp
    void Apply(Change change);
    /// Those asked for before `ticket`, oldest first.
    void RunWaiting(uint64_t ticket, std::exception_ptr& failure);
    void Run(const Change& change);
    int32_t ItemCount() const { return CountOf(m_item_list); }
    bool IsLiveIndex(int32_t idx) const { return idx >= 0 && idx < ItemCount(); }
    ListItem& ItemAt(int32_t idx) const { return *At(m_item_list, idx); }
    void ReplaceItem(int32_t idx, const ListItem& replacement);
    void Reload(std::vector<ItemPtr> items, bool re_position, bool need_anim);
    ItemsByHash UpdateItemList(std::vector<ItemPtr> items);

    // list_view_layout.cpp
    /// Between an index and its place in the order of placement, either way.
    int32_t PlacementOrder(int32_t idx) const;
    RowFlow::Frame FlowFrame() const;
    void GenerateItemsPlace(int32_t idx, bool force);
    void SetVirtualItem(ListItem& item);

    // list_view_recycling.cpp
    bool DealNodesIfNeeded();
    bool IsNearEndOfDealtArea() const;
    Vector2 ViewShift() const;
    void SetItemListByCameraPos(bool first);
    void DealNodes(bool first);
    void UpdateItemsView();
    int32_t ScanForCenter();
    bool SetViewRectItem(int32_t idx);
    void TakeNode(ListItem& item);
    Ref<Node> GetItemTrans(const std::string& name, int32_t index);
    void SetItemValue(ListItem& item, const ItemValueCallback& callback = {});
    void ReturnNode(ListItem& item, int32_t index);
    void RecycleItemTrans(ListItem& item);

    // list_view_animation.cpp
    static void LoadCurves();
    static void ResetItemTransAnim(const ListItem& item);
    void AnimateEntry();
    void AnimateChanges(const ItemsByHash& last_items);
    void AnimateRemoval(ListItem& item);
    void OnUpdateItemAnim();
    void PoseItem(const ListItem& item, float now) const;
    void PoseGrowing(const ListItem& item, float share) const;
    void PoseByCurves(const ListItem& item, float now) const;
    void SetItemAlpha(const ListItem& item, float alpha) const;

    // list_view_navigation.cpp
    void JumpTo(int32_t idx, Vector2 offset);

    ScrollViewBase& m_view;
    QZItemPool m_item_pool;

    std::vector<ItemPtr> m_item_list;
    std::vector<ItemPtr> m_item_temp_list;
    /// Items of an earlier content that are still shrinking away.
    std::vector<ItemPtr> m_removing_item_list;
    /// As of the last `UpdateView`.
    ItemsByHash m_item_hash_dict;
    /// The indexes of the live items that were given a node and have not given it up.
    std::set<int32_t> m_holders;
    std::vector<ItemBox> reuse_size_item_list;

    /// Goes on from the last item that it placed; a change of any size starts it over.
    RowFlow m_flow;
    /// How far the flow has ever come with this content, and must come again when it starts over.
    int32_t m_placed_count = 0;
    /// The highest index that waits to be placed again; -1 for none.
    int32_t m_need_update_index = -1;

    Vector2 m_view_size{0};
    /// In the objects panel: the items that overlap it are shown.
    Rect m_view_rect;
    /// Around the mover: while it stays inside, the nodes stay with their items.
    Rect m_camera_stable_rect;
    /// Towards higher indexes.
    bool m_cur_drag_forward = false;
    int32_t m_view_center_idx = 0;

    float horizontalDelay = kDefaultHorizontalDelay;
    int32_t maxAnimIdx = -1;

    int32_t m_in_view_idx = 0;
    Delegate<void(bool)> m_in_view_callback;
    Delegate<void(int32_t)> m_camera_leave_stable_rect_callback;

    bool m_hide_idle_nodes = false;
    bool m_busy = false;
    uint64_t m_next_ticket = 0;
    std::deque<Change> m_waiting_changes;
};

}  // namespace kavo
