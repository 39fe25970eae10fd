// The part of the list view that animates changes of its content.
#include "core/util/util_nodes.h"
#include "platform/engine/clock.h"
#include "platform/engine/physics/collider.h"
#include "platform/widgets/panel.h"
#include "resources/facade/res_mgr_loaders.h"
#include "ui/controls/animations/anim_curve.h"
#include "ui/controls/list/list_view.h"
#include "ui/controls/scroll/scroll_view_base.h"
#include "ui/facade/rivo/helpers.h"

namespace kavo {
namespace {

// Starts, poses and ends the animations of list items. AnimateEntry and AnimateChanges only fill
// in each item's m_anim_param; OnUpdateItemAnim, which CheckView runs, then poses the nodes from
// those values and the game time. Items that are leaving live in m_removing_item_list until their
// node is gone, while the others are reached through m_holders. ResetItemTransAnim puts a node
// back to its resting pose, which matters because nodes are passed on from item to item. The
// loaded curves are shared by all list views.
constexpr float kChangeSeconds = 0.3f;
constexpr float kSlideSeconds = 0.15f;
constexpr float kSlideDelay = 0.02f;
constexpr Vector3 kSlideOffset{-50, 0, 0};
constexpr float kCurveSeconds = 2;
constexpr float kBounceHeight = 10;
constexpr float kFaintAlpha = 0.01f;

/// For the entry of horizontal lists; each is missing until it has been loaded.
struct EntryCurves {
    std::optional<engine::Curve> scaleAnimCurve;
    std::optional<engine::Curve> alphaAnimCurve;
    std::optional<engine::Curve> positionAnimCurve;
} g_curves;

void ReadCurve(const Node& asset, std::string_view child_name, std::optional<engine::Curve>& curve) {
    // Without such a child the curve keeps its former state, so a missing one simply stays empty
    // and PoseByCurves uses its resting value.
    if (const Ref<AnimCurve> holder = Util::ComponentAt<AnimCurve>(asset, child_name))
        curve = holder->curve;
}

// The position can be left out for Add and Remove, since PoseGrowing works from the item's own
// place. Only Move needs it, as the point to start from.
ItemAnimParam BeginChange(ItemAnimStatus status, Vector3 position = Vector3(0)) {
    return {.m_status = status,
            .m_start_time = engine::Time::GameTime(),
            .m_duration = kChangeSeconds,
            .m_position = position};
}

// A zero size or a zero position counts as not placed yet. Such an item has no old place to move
// from, so it is added rather than moved, and it does not shrink when it goes.
bool WasPlaced(const ListItem& item) {
    return !Approximately(item.m_size, Vector2(0)) && !Approximately(item.m_position, Vector3(0));
}

void DisableAllBoxCollider(const ListItem& item) {
    // Inactive children are included, or a collider that is switched on during the shrinking could
    // still be hit.
    for (const auto collider : item.m_trans->GetComponentsInChildren<engine::Collider>(Search::WithInactive))
        collider->SetEnabled(false);
}

}  // namespace

void ListView::LoadCurves() {
    ResMgr::LoadObject("UI/Scene/MainCity/city_anim_curve", [](Ref<engine::Object> object) {
        const Node& asset = *object.As<Node>();
        ReadCurve(asset, "list_view_scale_curve", g_curves.scaleAnimCurve);
        ReadCurve(asset, "list_view_alpha_curve", g_curves.alphaAnimCurve);
        ReadCurve(asset, "list_view_position_curve", g_curves.positionAnimCurve);
    });
}

// The delay is read when AnimateEntry runs, so it has to be set before that. The index limit is
// read anew for each pose.
void ListView::SetHorizontalAnimValue(float delay, int32_t max_idx) {
    horizontalDelay = delay;
    maxAnimIdx = max_idx;
}

void ListView::AnimateEntry() {
    const bool by_curves = m_view.IsHorizontal();
    for (const ItemPtr& item : m_item_list) {
        const auto idx = static_cast<float>(item->m_idx);
        // In vertical lists the items start one after another: item 5 waits 5 * 0.02 = 0.1
        // seconds. In horizontal lists all start together and only the scale lags, by idx *
        // horizontalDelay; the slide offset is not used there.
        item->m_anim_param = {.m_status = ItemAnimStatus::New,
                              .m_start_time = engine::Time::GameTime(),
                              .m_delay = by_curves ? 0 : idx * kSlideDelay,
                              .m_duration = by_curves ? kCurveSeconds : kSlideSeconds,
                              .m_horizontal_scale_delay = idx * horizontalDelay,
                              .m_position = kSlideOffset};
    }
}

// The new items are handled before the removed ones, because RecycleItemTrans clears the status of
// an old item. Where both collections share an item, the other order would lose a running
// animation.
void ListView::AnimateChanges(const ItemsByHash& last_items) {
    for (const ItemPtr& item : m_item_list) {
        const auto found = item->m_hash ? last_items.find(*item->m_hash) : last_items.end();
        const ListItem* before = found != last_items.end() ? found->second.get() : nullptr;
        if (!before || !WasPlaced(*before)) {
            item->m_anim_param = BeginChange(ItemAnimStatus::Add);
        } else if (before->m_anim_param.IsRunning()) {
            // The start time is copied too, so the animation goes on instead of starting again:
            // 0.1 seconds into a change of 0.3, 0.2 remain. The target is the new item's own
            // position.
            item->m_anim_param = before->m_anim_param;
            item->m_anim_param.m_horizontal_scale_delay = 0;
        } else {
            item->m_anim_param = BeginChange(ItemAnimStatus::Move, before->m_position);
        }
    }
    for (const ItemPtr& item : m_removing_item_list)
        AnimateRemoval(*item);
    // RecycleItemTrans has set the status of the items that do not shrink to None, so just the
    // shrinking ones stay.
    std::erase_if(m_removing_item_list, [](const ItemPtr& item) { return !item->m_anim_param.IsRunning(); });
}

// An item shrinks if it was already doing so, or if its hash is gone from the list and it had a
// place. Otherwise its node is given up at once, so that an item that lives on under the same hash
// can be dealt one again.
void ListView::AnimateRemoval(ListItem& item) {
    const bool leaving = item.m_anim_param.m_status == ItemAnimStatus::Remove;
    const bool vanished = item.m_hash && !m_item_hash_dict.contains(*item.m_hash) && WasPlaced(item);
    if (!item.m_trans || !(leaving || vanished))
        return RecycleItemTrans(item);
    // An item already on its way out keeps its start time; a fresh one at each change of the list
    // could keep it from ever finishing.
    if (!leaving)
        item.m_anim_param = BeginChange(ItemAnimStatus::Remove);
    // The value callback is foreign code and may leave the item without a node, hence the second
    // test. It also runs before the renaming and the disabling of colliders, so that it can't undo
    // them.
    SetItemValue(item);
    if (!item.m_trans)
        return;
    // While it shrinks, the node can be neither found by its parameters nor touched.
    item.m_trans->SetName(RIVO::RemoveParams(item.m_trans->Name()));
    DisableAllBoxCollider(item);
}

void ListView::OnUpdateItemAnim() {
    const float now = engine::Time::GameTime();
    for (const ItemPtr& item : m_removing_item_list) {
        if (now >= item->m_anim_param.EndTime())
            RecycleItemTrans(*item);
        else
            PoseItem(*item, now);
    }
    // Recycling empties m_trans whether the node is destroyed or pooled, so an empty m_trans marks
    // the entries that are finished.
    bool ended = std::erase_if(m_removing_item_list, [](const ItemPtr& item) { return !item->m_trans; }) > 0;

    for (const int32_t idx : m_holders) {
        ListItem& item = ItemAt(idx);
        if (item.m_status != ItemStatus::Using || !item.m_anim_param.IsRunning())
            continue;
        if (now < item.m_anim_param.EndTime()) {
            PoseItem(item, now);
            continue;
        }
        // The last pose drawn lies a little before the end, so the node is set exactly to its
        // resting pose here.
        ResetItemTransAnim(item);
        item.m_anim_param.m_status = ItemAnimStatus::None;
        ended = true;
    }
    // The view is constrained once after the loops, and only in a pass where something ended, not
    // for each item.
    if (ended)
        m_view.ConstrainToBounds(false);
}

void ListView::PoseItem(const ListItem& item, float now) const {
    if (!item.m_trans)
        return;
    const ItemAnimParam& anim = item.m_anim_param;
    const float t = anim.Progress(now);
    switch (anim.m_status) {
        case ItemAnimStatus::None:
            return;
        case ItemAnimStatus::Add:
            return PoseGrowing(item, t);
        case ItemAnimStatus::Remove:
            // Removal is the adding played backwards: at t = 0.25 the item still has a share of
            // 0.75.
            return PoseGrowing(item, 1 - t);
        case ItemAnimStatus::Move:
            return item.m_trans->SetLocalPosition(Lerp(anim.m_position, item.m_position, t));
        case ItemAnimStatus::New:
            if (m_view.IsHorizontal())
                return PoseByCurves(item, now);
            // The slide offset is relative to the item's place: at t = 0.5 the node is 25 units
            // left of it.
            item.m_trans->SetLocalPosition(Lerp(item.m_position + anim.m_position, item.m_position, t));
            return SetItemAlpha(item, Lerp(kFaintAlpha, 1, t));
    }
}

/// Out of its top or left edge.
void ListView::PoseGrowing(const ListItem& item, float share) const {
    // Positions are centres, so moving by half the size while scaling keeps one edge still. An
    // item 80 wide at a share of 0.5 has its centre 20 to the left and reaches 20 to each side, so
    // its left edge stays at -40.
    const Vector3 to_edge =
        m_view.IsHorizontal() ? Vector3(-item.m_size.x / 2, 0, 0) : Vector3(0, item.m_size.y / 2, 0);
    item.m_trans->SetLocalPosition(Lerp(item.m_position + to_edge, item.m_position, share));
    item.m_trans->SetLocalScale(Vector3(Clamp01(share)));
    SetItemAlpha(item, Lerp(kFaintAlpha, 1, share));
}

void ListView::PoseByCurves(const ListItem& item, float now) const {
    const ItemAnimParam& anim = item.m_anim_param;
    // A limit below 1 means no limit; with 3, items 0 to 2 take part. The others, like those whose
    // curve isn't loaded, rest in place at full size and opacity.
    const bool takes_part = maxAnimIdx < 1 || item.m_idx < maxAnimIdx;
    const auto sample = [&](const std::optional<engine::Curve>& curve, float t, float rest) {
        return takes_part && curve ? curve->Evaluate(t) : rest;
    };
    const float t = anim.Progress(now);
    // Taking the delay off the time can give a moment before the start, so the progress is held at
    // 0 until the item's turn comes.
    const float scale_t = std::max(anim.Progress(now - anim.m_horizontal_scale_delay), 0.0f);
    const float bounce = sample(g_curves.positionAnimCurve, t, 0) * kBounceHeight;
    item.m_trans->SetLocalScale(Vector3(sample(g_curves.scaleAnimCurve, scale_t, 1)));
    item.m_trans->SetLocalPosition(item.m_position + Vector3(0, bounce, 0));
    SetItemAlpha(item, sample(g_curves.alphaAnimCurve, t, 1));
}

// The panel is added on first use and stays on the node. It copies the layer and order of the
// surrounding panel and goes one depth above it, so that the item keeps its place in the drawing
// order.
void ListView::SetItemAlpha(const ListItem& item, float alpha) const {
    Ref<widgets::Panel> panel = item.m_trans->GetComponent<widgets::Panel>();
    if (!panel) {
        panel = item.m_trans->AddComponent<widgets::Panel>();
        if (const Ref<widgets::Panel> outer = widgets::Panel::Of(m_view.m_objects_panel_trans)) {
            panel->SetSortingLayerId(outer->SortingLayerId());
            panel->SetSortingOrder(outer->SortingOrder());
            panel->SetDepth(WrappingAdd(outer->Depth(), 1));
        }
    }
    panel->SetAlpha(alpha);
}

// Also used when a node changes hands, as the next item would otherwise inherit a half-finished
// scale or alpha. The node ends up active even if it wasn't before, so ReturnNode deactivates it
// afterwards.
void ListView::ResetItemTransAnim(const ListItem& item) {
    if (!item.m_trans)
        return;
    Node& node = *item.m_trans;
    node.SetLocalPosition(item.m_position);
    node.SetLocalScale(Vector3(1));
    if (const Ref<widgets::Panel> panel = node.GetComponent<widgets::Panel>())
        panel->SetAlpha(1);
    node.SetActive(false);
    node.SetActive(true);
}

}  // namespace kavo
