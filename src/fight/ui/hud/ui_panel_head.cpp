/*
 * Builds the markers above creatures by cloning nodes the panel already holds. Init gathers the
 * head templates, the text samples and the lock icon, so it has to run before the rest is of use.
 * Create hands out a head under HPRoot, and the caller passes that node back to move, fade, fill
 * or remove it. SetHUD hangs texts beneath a head from the samples, while HudRoots caches separate
 * text roots by type.
 */
#include "fight/core/debuger.h"
#include "fight/ui/components/ui_item.h"
#include "fight/ui/hud/head_module.h"
#include "fight/ui/hud/ui_hud.h"
#include "fight/view/camera_mgr.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/engine/render/camera.h"

namespace kavo {
namespace {

// Paths are looked up from m_root in Init. A type without an entry here, or whose node is missing,
// gets no template, and Create then returns null for it.
constexpr std::array<std::pair<eShowHeadType, std::string_view>, 3> kHeadTemplates = {{
    {eShowHeadType::Player_AllShow, "panel/dynamic/HPSlider"},
    {eShowHeadType::Player_HEROShow, "panel/dynamic/NoHPSlider"},
    {eShowHeadType::Player_FriendShow, "panel/dynamic/GreenHPSlider"},
}};

// Used for FIGHT_ADDBLOOD alone; the other kinds start at the head's own origin.
constexpr Vector3 kHealTextPlace{50, -50, 0};

/// Local placement reset to the parent's origin.
void Settle(const Ref<Node>& node, Vector3 position = Vector3(0)) {
    // These values are relative to the parent, so callers attach the node with SetParent before
    // calling this.
    node->SetLocalPosition(position);
    node->SetLocalRotation(Quaternion(1, 0, 0, 0));
    node->SetLocalScale(Vector3(1));
}

// Serves both as the search key and as the name given to a clone, which keeps a head to one child
// per kind: kind 3 is always "hud_3".
std::string HudName(int32_t kind) {
    return "hud_" + std::to_string(kind);
}

// SetHUD ignores these kinds even if a sample exists for them.
bool Dropped(eHUDType type) {
    return type == eHUDType::ENEMY_DIZZY || type == eHUDType::ENEMY_SLIENT || type == eHUDType::ENEMY_HEADSHOOT;
}

}  // namespace

void UIPanelHead::Init() {
    UIBase::Init();
    HeadDic.Clear();
    HudRoots.Clear();
    // The heads stand at their creatures' places in the world, so the fight camera draws them; the city's camera may
    // still be the main one while the fight loads.
    if (const Ref<canvas::Canvas> canvas = m_root->GetComponent<canvas::Canvas>(); canvas && !canvas->m_camera) {
        // A camera already set on the canvas is kept; otherwise the main camera stands in when
        // there is no fight camera yet.
        const CameraMgr* cameras = CameraMgr::Instance();
        canvas->m_camera = cameras && cameras->GetFightCamera() ? cameras->GetFightCamera() : engine::Camera::Main();
    }
    InitBattleHud();
    HPRoot = m_root->Find("panel/HPRoot");
    for (const auto& [type, path] : kHeadTemplates)
        if (const Ref<Node> head = m_root->Find(path))
            HeadDic.Set(type, head);
}

void UIPanelHead::InitBattleHud() {
    // Kind 0 is skipped, matching the range check in SetHUD. A kind whose node is not found gets
    // no sample from this loop.
    for (int32_t kind = 1; kind < kHudKinds; ++kind)
        if (const Ref<Node> node = m_root->Find("panel/dynamic/hud_" + std::to_string(kind)))
            m_hudList[static_cast<size_t>(kind)] = node->GetOrAddComponent<UIHUD>();
    m_LockBtn = m_root->Find("panel/dynamic/LockIcon");
}

Ref<Node> UIPanelHead::Create(eShowHeadType type) {
    const Ref<Node> head = HeadDic.Get(type, nullptr);
    if (!head || !HPRoot)
        return nullptr;
    const Ref<Node> copy = Instantiate(head);
    KavoGame::OverrideFunction::SetActiveNew(copy, true);
    copy->SetActive(true);
    copy->SetParent(HPRoot);
    Settle(copy);
    return copy;
}

void UIPanelHead::SetPanelActive(bool active) {
    if (m_root)
        m_root->SetActive(active);
}

void UIPanelHead::ChangeAlpha(const Ref<Node>& head, float value) {
    if (head)
        head->GetOrAddComponent<canvas::CanvasGroup>()->m_alpha = value;
}

void UIPanelHead::Remove(const Ref<Node>& head) {
    if (head)
        engine::Destroy(head);
}

void UIPanelHead::UpdatePos(const Ref<Node>& head, Vector3 pos) {
    if (head)
        head->SetPosition(pos);
}

void UIPanelHead::SetHp(const Ref<Node>& head, float cur, float max) {
    if (!head)
        return;
    // Without the check a zero maximum would divide by zero; it shows an empty bar instead. For
    // example, 30 of 120 fills the bar to 0.25.
    if (const Ref<canvas::Slider> bar = KavoGame::UIItem::GetChildComp<canvas::Slider>(head, "HP"))
        bar->SetValue(max > 0 ? cur / max : 0.0f);
}

void UIPanelHead::ShowHp(const Ref<Node>& head, bool bShow, bool /*isTeamMate*/) {
    if (const Ref<Node> bar = head ? head->Find("HP") : nullptr)
        bar->SetActive(bShow);
}

void UIPanelHead::SetNameEnable(const Ref<Node>& head, bool val) {
    if (const Ref<Node> name = head ? head->Find("name") : nullptr)
        KavoGame::UIItem::SetActiveNew(name, "name", val);
}

void UIPanelHead::SetHud(const Ref<Node>& head, const std::string& str, eHUDType type, Vector2 /*offsetPos*/) {
    if (head)
        SetHUD(head, type, str);
}

void UIPanelHead::SetHUD(const Ref<Node>& head, eHUDType eType, const std::string& text) {
    const int32_t kind = static_cast<int32_t>(eType);
    // The range check protects the index into m_hudList below.
    if (!head || Dropped(eType) || kind < 1 || kind >= kHudKinds)
        return;
    const std::string name = HudName(kind);
    Ref<Node> child = head->Find(name);
    // The clone is made on the first text of this kind for this head. Later texts find it by name
    // and go into the same UIHUD, so its placement is set just once.
    if (!child) {
        const Ref<UIHUD> sample = m_hudList[static_cast<size_t>(kind)];
        if (!sample)
            return;
        child = Instantiate(sample->GetNode());
        child->GetComponent<UIHUD>()->HudType = kind;
        KavoGame::OverrideFunction::SetActiveNew(child, true);
        child->SetParent(head);
        child->SetName(name);
        Settle(child, eType == eHUDType::FIGHT_ADDBLOOD ? kHealTextPlace : Vector3(0));
    }
    if (const Ref<UIHUD> hud = child->GetComponent<UIHUD>())
        hud->Add(text, Vector2(0));
}

Ref<Node> UIPanelHead::GetHudTextRoot(int32_t type) {
    if (const Ref<Node> root = HudRoots.Get(type, nullptr))
        return root;
    // The null result is not cached, so a later call tries again once the panel is there.
    if (!m_panel)
        return nullptr;
    const Ref<Node> root = Node::Create("HudRoot" + std::to_string(type));
    root->SetParent(m_panel);
    root->AddComponent<canvas::RectTransform>();
    root->SetLocalScale(Vector3(1));
    HudRoots.Set(type, root);
    return root;
}

// Each call makes a new icon and keeps no reference to it, so the caller must hold the returned
// node in order to remove it.
Ref<Node> UIPanelHead::SetLockBtn(const Ref<Node>& head) {
    if (!m_LockBtn || !head)
        return nullptr;
    const Ref<Node> copy = Instantiate(m_LockBtn);
    copy->SetParent(head);
    Settle(copy, Vector3(0, kLockBtnHeight, 0));
    return copy;
}

}  // namespace kavo
