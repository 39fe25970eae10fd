/*
 * Queues floating texts and releases them one by one, each on a pooled copy of a template node.
 * Add fills the queue, and OnUpdate takes the front entry, dresses an item and starts its flight.
 * An item with a UIAnimationHelp plays that clip; without one, a tween drives OnItemMove. Both
 * ways end in OnAnimaEnd, which hides the item and returns it to the pool.
 */
#include "fight/ui/hud/ui_hud.h"

#include "fight/core/debuger.h"
#include "fight/ui/components/ui_animation_help.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/hud/head_module.h"
#include "fight/view/override_function.h"
#include "platform/canvas/text.h"
#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "platform/tween/tween.h"

namespace kavo {
namespace {

/// The node of a text item that flies: its inner node, or the item itself without one.
Ref<Node> Flier(const Ref<Node>& item) {
    const Ref<Node> inner = item->Find("item");
    return inner ? inner : item;
}

}  // namespace

void UIHUD::OnStart() {
    FindItem();
}

void UIHUD::FindItem() {
    // A set m_parent marks the lookup as done, so OnStart and OnUpdate can both call this in
    // either order.
    if (m_parent)
        return;
    m_parent = GetNode();
    m_item = m_parent->Find("item");
    if (m_item)
        KavoGame::OverrideFunction::SetActiveNew(m_item, false);
}

void UIHUD::Add(std::string txt, Vector2 pos) {
    m_tempList.push_back({std::move(txt), pos});
    m_Start = true;
}

void UIHUD::OnUpdate() {
    if (!m_Start || m_tempList.empty())
        return;
    // Time counts only while texts wait and restarts at each release, so a text after a quiet
    // spell waits too. At 0.04 seconds a frame it comes out on the third frame, at 0.12.
    m_curTime += engine::Time::DeltaTime();
    if (m_curTime <= m_maxTime)
        return;
    FindItem();
    if (!m_item)
        return;
    const HUDInfo info = m_tempList.front();
    Ref<Node> item;
    if (!m_cacheList.empty()) {
        item = m_cacheList.front();
        m_cacheList.pop_front();
    } else {
        item = Instantiate(m_item);
        // Recorded for OnDestroy, because the item may end up under a shared root outside this
        // node.
        m_InstGoList.push_back(item);
    }
    item->SetParent(m_parent);
    const Ref<Node> inner = item->Find("item");
    if (inner) {
        inner->SetLocalPosition(Vector3(0));
        inner->SetLocalScale(Vector3(1));
    }
    item->SetActive(true);
    // Set while the item still hangs under this node, so the offset counts from the head; the move
    // to the shared root comes after.
    item->SetLocalPosition(Vector3(info.pos, 0));
    item->SetLocalRotation(Quaternion(1, 0, 0, 0));
    item->SetLocalScale(Vector3(1));
    const LayoutMgr* layout = LayoutMgr::Instance();
    const auto heads = layout ? layout->GetLogicModule<HeadModule>(LogicModuleIndex::eLM_PanelHead) : nullptr;
    if (heads && heads->m_uiHead)
        if (const Ref<Node> root = heads->m_uiHead->GetHudTextRoot(HudType))
            item->SetParent(root);
    if (const Ref<canvas::Text> text = item->GetComponentInChildren<canvas::Text>(Search::WithInactive))
        text->SetText(info.txt);
    // Keyed by the flying node, the same id that OnItemMove and OnAnimaEnd look up.
    m_OffsetXDic.Set(Flier(item)->InstanceId(), engine::Random::Range(-kMaxDrift, kMaxDrift));

    const Ref<UIHUD> self(this);
    if (const Ref<KavoGame::UIAnimationHelp> clip = KavoGame::UIAnimationHelp::Get(item)) {
        clip->m_param = Value(item);
        clip->Init();
        clip->Play([self](const Value& obj) {
            if (self)
                self->OnAnimaEnd(obj);
        });
    } else {
        const Ref<Node> moved = Flier(item);
        tween::FromTo(0.0f, 1.0f, kFlightSeconds,
                      [self, moved](float value) {
                          if (self)
                              self->OnItemMove(moved, value);
                      })
            .SetTarget(item)
            .OnComplete([self, item] {
                if (self)
                    self->OnAnimaEnd(item);
            });
    }
    m_curTime = 0;
    m_tempList.erase(m_tempList.begin());
    m_Start = !m_tempList.empty();
}

void UIHUD::OnItemMove(const Ref<Node>& trans, float value) {
    if (!trans)
        return;
    const float x = m_OffsetXDic.Get(trans->InstanceId(), defaultOffestX);
    // With the default fields the height is 400v - 500v²: 80 at its top when v is 0.4, and -100 at
    // the end.
    trans->SetLocalPosition(Vector3(x * value, -0.5f * baseA * value * value + baseY * value, baseZ * value));
    const float peak = baseA != 0 ? baseY / baseA : 0;
    // Grows from half size to full size at the top, then stays full: with the peak at 0.4, a value
    // of 0.2 gives 0.75. A zero baseA gives full size throughout.
    const float scale = value > peak || peak <= 0 ? 1.0f : 0.5f + value * 0.5f / peak;
    trans->SetLocalScale(Vector3(scale));
}

void UIHUD::OnAnimaEnd(const Ref<Node>& trans) {
    if (!trans)
        return;
    KavoGame::OverrideFunction::SetActiveNew(trans, false);
    m_cacheList.push_back(trans);
    // Dropped so that the item's next flight starts with a fresh drift.
    m_OffsetXDic.Remove(Flier(trans)->InstanceId());
}

void UIHUD::OnAnimaEnd(const Value& obj) {
    // Unwraps the item that was stored in the clip's parameter; a value of another kind is
    // ignored.
    if (obj.GetKind() == Value::Kind::Object)
        if (const Ref<Node> node = obj.AsObject().As<Node>())
            OnAnimaEnd(node);
}

void UIHUD::OnDestroy() {
    // Covers flying and pooled items alike, since every copy is listed here; the pool then only
    // needs clearing.
    for (const Ref<Node>& item : m_InstGoList)
        if (item)
            engine::Destroy(item);
    m_InstGoList.clear();
    m_cacheList.clear();
}

}  // namespace kavo
