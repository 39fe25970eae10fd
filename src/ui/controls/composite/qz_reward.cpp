/*
 * Shows a pooled reward node in a slot. The pool and its root are globals that all slots share:
 * UpdateView gives the slot's old node back, takes one of the new type, gives it the slot's name
 * and layer, scales the slot to its box, and lets the callback fill the node. The members target
 * and last_reward_type belong together, because a shown node no longer carries the name of its
 * type.
 */
#include "ui/controls/composite/qz_reward.h"

#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/physics/collider.h"
#include "platform/widgets/draggable_camera.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/facade/res_mgr_fonts.h"
#include "ui/controls/icons/qz_icon.h"
#include "ui/controls/pools/qz_item_pool.h"
#include "ui/controls/scroll/qz_scroll_view.h"
#include "ui/controls/scroll/qz_scroll_view2.h"
#include "ui/facade/layout/render_container.h"

namespace kavo {
namespace {

using widgets::BasicSprite;

const std::string m_asset_path = "UI/Reward/";
constexpr const char* kRootName = "reward_root";
constexpr float kDefaultSide = 100;

QZItemPool m_item_pool;
Ref<Node> m_reward_root;

Ref<Node> LoadPrefab(const std::string& name) {
    const Ref<Node> prefab = engine::Resources::Load<Node>(m_asset_path + name);
    const Ref<Node> root = prefab ? engine::Instantiate(prefab) : nullptr;
    if (root)
        root->SetName(kRootName);
    return root;
}

/// Lets a drag on the node scroll the view around it.
void ForwardDrags(Node& node) {
    if (const auto view = Util::FindInParents<QZScrollView>(&node))
        node.GetOrAddComponent<widgets::DragCamera>()->m_draggable_camera = view->GetDraggableCamera();
    if (const auto view = Util::FindInParents<QZScrollView2>(&node))
        node.GetOrAddComponent<widgets::DragScrollView>()->m_scroll_view = view->GetScrollView();
}

}  // namespace

void QZReward::Init() {
    if (m_reward_root)
        return;
    // The old pool belongs to a root that is gone, so it is dropped first. If loading fails, the
    // root stays null and the next call tries again.
    m_item_pool = {};
    m_reward_root = LoadPrefab(kRootName);
    if (!m_reward_root) {
        Debuger::LogError("Can not find reward_root,please check path:" + m_asset_path);
        return;
    }
    ResMgr::ProcessAssetAltas(m_reward_root);
    m_item_pool.Init(m_reward_root);
    m_item_pool.SetOtherDeactive();
}

Vector2 QZReward::GetRewardSizeByType(std::string_view type) {
    const Ref<Node> reward = m_reward_root ? m_reward_root->Find(type) : nullptr;
    const Ref<Node> bg = reward ? reward->Find("bg") : nullptr;
    const Ref<BasicSprite> widget = bg ? bg->GetComponent<BasicSprite>() : nullptr;
    return widget ? widget->LocalSize() : Vector2(kDefaultSide);
}

// Only the node that this slot took goes back, and only while the pool knows its type. Any other
// child of the slot is destroyed by ReleaseChildren.
bool QZReward::JudgeNeedRecorvery(Ref<Node> child) const {
    return child == target && m_item_pool.HasItem(last_reward_type);
}

void QZReward::ReleaseChildren() {
    for (const Ref<Node> child : GetNode()->Children()) {
        if (!JudgeNeedRecorvery(child)) {
            DestroyNow(child);
            continue;
        }
        // Undoes the slot's name that UpdateView gave the node; GetRewardSizeByType looks nodes up
        // under the root by their type.
        child->SetName(last_reward_type);
        child->SetActive(false);
        // The slot has no depth, so the world placement could not be kept.
        child->SetParent(m_reward_root, Keep::Local);
        Util::SetLayer(child, m_reward_root->Layer());
        m_item_pool.AddItem(child, false, QZItemPool::kNoIndex);
    }
}

void QZReward::UpdateView(const std::string& reward_type, NodeCallback trans_callback, NodeCallback clk_callback) {
    Init();
    m_trans_callback = std::move(trans_callback);
    m_clk_callback = std::move(clk_callback);
    // Has to run before last_reward_type changes, since the old node is returned under its old
    // type.
    ReleaseChildren();
    last_reward_type = reward_type;
    target = m_item_pool.GetItem(reward_type, 0, true);
    // A type that yields no node leaves the slot empty, as its former children are already gone,
    // and the new callbacks stay set.
    if (!target)
        return;
    const Ref<Node> slot = GetNode();
    target->SetParent(slot, Keep::Local);
    target->SetName(slot->Name());
    Util::SetLayer(target, slot->Layer());
    if (const Ref<BasicSprite> placeholder = GetComponent<BasicSprite>())
        placeholder->SetEnabled(false);

    const Vector2 natural = GetRewardSizeByType(reward_type);
    const Ref<RenderContainer> container = GetComponent<RenderContainer>();
    const Vector2 box = container ? container->m_size : natural;
    // Each axis scales by itself: a natural size of 100 by 100 in a box of 50 by 80 gives (0.5,
    // 0.8, 0). Without a container the box is the natural size, and the scale is 1.
    if (const Vector3 fitted(box / natural, 0); !Approximately(slot->LocalScale(), fitted))
        slot->SetLocalScale(fitted);
    m_trans_callback(target);
    FitCollider(box);
}

void QZReward::FitCollider(Vector2 box) {
    // UpdateView gets here after trans_callback, which may have changed the slot again, so target
    // is tested once more.
    const auto collider = target ? target->GetComponent<engine::BoxCollider>() : nullptr;
    if (!collider)
        return;
    // A box of 100 by 80 with a scale of 2 gives a collider of 50 by 40.
    collider->m_size = {box / scale, 0};
    ForwardDrags(*target);
}

// Works on the node already shown: its type, callbacks and size stay as they are, and without a
// node the call does nothing.
void QZReward::UpdateView(const std::string& icon_name) {
    if (!target)
        return;
    // The icon loader applies a texture only to a node that asks for that very icon.
    if (const Ref<QZIcon> icon = target->GetComponent<QZIcon>())
        icon->m_icon_name = icon_name;
    IconUtil::LoadIcon(target, icon_name);
}

}  // namespace kavo
