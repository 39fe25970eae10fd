/*
 * Drives one creature's head display through the head module's panel, which owns the drawing.
 * SetHp stamps the current logic frame, and UpdatePos compares that stamp with HpPreserveTime to
 * show or hide the bar, so the bar follows damage only while positions keep being updated.
 * SetHeadShow hides by moving the bar and lock button to s_headHidePos rather than deactivating
 * them. A missing module or head object turns most calls into no-ops.
 */
#include "fight/view/views/c_thing_head.h"

#include "fight/core/c_monster_mgr.h"
#include "fight/core/debuger.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/hud/head_module.h"
#include "fight/ui/hud/rotate_tip_module.h"
#include "fight/view/override_function.h"
#include "platform/canvas/button.h"
#include "platform/engine/render/camera.h"

namespace kavo {
namespace {

const KavoGame::FSPManager* Frames() {
    const GameServerManager* logic = GameServerManager::Instance();
    return logic ? logic->GetFSPManager() : nullptr;
}

int32_t CurrentFrame() {
    const KavoGame::FSPManager* frames = Frames();
    return frames ? frames->GetCurrentFrameIndex() : 0;
}

}  // namespace

CThingHead::CThingHead(eShowHeadType type, int64_t creatureUid) : headType(type), m_uid(creatureUid) {
    const LayoutMgr* layout = LayoutMgr::Instance();
    head = layout ? layout->GetLogicModule<HeadModule>(LogicModuleIndex::eLM_PanelHead) : nullptr;
    if (head)
        m_headObj = head->Create(type);
    // The bar's own place is read before anything can park it; SetHeadShow puts the bar back
    // there.
    if (const Ref<Node> bar = m_headObj ? m_headObj->Find("HP") : nullptr)
        m_barShownPos = bar->LocalPosition();
    // Set to true first, because ShowHp returns early when the state does not change and the panel
    // would never be told to hide the bar.
    isShowHp = true;
    if (m_headObj)
        m_headObj->SetLocalPosition(Vector3(s_headHidePos, 0));
    ShowHp(false);
}

void CThingHead::ShowHp(bool show) {
    if (show == isShowHp)
        return;
    // A friend's bar stays hidden until the tip module reports a boss. The return comes before
    // isShowHp changes, so the next UpdatePos tries again.
    if (headType == eShowHeadType::Player_FriendShow && show) {
        const LayoutMgr* layout = LayoutMgr::Instance();
        const auto tips =
            layout ? layout->GetLogicModule<RotateTipModule>(LogicModuleIndex::eLM_PanelRotateTip) : nullptr;
        if (!tips || !tips->isBossCreate)
            return;
    }
    isShowHp = show;
    if (head && head->m_uiHead)
        head->m_uiHead->ShowHp(m_headObj, show, false);
}

void CThingHead::UpdatePos(Vector3 worldPos) {
    // Without a frame manager CurrentFrame gives 0, which would make the age of the last hit
    // meaningless, so the bar is left as it is.
    if (!m_showHead || !Frames())
        return;
    if (head && head->m_uiHead)
        head->m_uiHead->UpdatePos(m_headObj, worldPos);
    // If HpPreserveTime were 60 and the last SetHp came at frame 100, the bar would show up to
    // frame 160 and hide from 161.
    ShowHp(HpPreserveTime >= CurrentFrame() - lastUpdateFrame);
}

void CThingHead::SetHp(float cur, float max) {
    if (!m_showHp)
        return;
    if (head && head->m_uiHead)
        head->m_uiHead->SetHp(m_headObj, cur, max);
    // Only the stamp is set; the bar itself appears at the next UpdatePos.
    lastUpdateFrame = CurrentFrame();
}

void CThingHead::SetHeadShow(bool show) {
    if (!m_headObj)
        return;
    if (show) {
        // The next position update moves the head; the bar and the lock button come back from where hiding parked
        // them.
        if (!m_showHead) {
            if (const Ref<Node> bar = m_headObj->Find("HP"))
                bar->SetLocalPosition(m_barShownPos);
            if (m_LockBtn)
                m_LockBtn->SetLocalPosition(Vector3(0, UIPanelHead::kLockBtnHeight, 0));
        }
        m_showHead = true;
        return;
    }
    if (const Ref<Node> bar = m_headObj->Find("HP"))
        bar->SetLocalPosition(Vector3(s_headHidePos, 0));
    if (m_LockBtn)
        m_LockBtn->SetLocalPosition(Vector3(s_headHidePos, 0));
    m_showHead = false;
}

void CThingHead::SetLockBtn(bool show) {
    if (show == isShowLockBtn)
        return;
    isShowLockBtn = show;
    // The button is made at the first show and kept; later calls only switch it on and off.
    if (show && !m_LockBtn && head && head->m_uiHead) {
        m_LockBtn = head->m_uiHead->SetLockBtn(m_headObj);
        if (const Ref<canvas::Button> button =
                m_LockBtn ? m_LockBtn->GetComponentInChildren<canvas::Button>(Search::WithInactive) : nullptr) {
            // The click handler holds a copy of the uid and not this object, so it stays valid if
            // the head is destroyed before the button.
            const int64_t uid = m_uid;
            button->m_on_click = [uid] { CMonsterMgr::SetSelectMonster(uid); };
        }
    }
    if (m_LockBtn)
        m_LockBtn->SetActive(show);
}

void CThingHead::OnClickLockBtn() const {
    CMonsterMgr::SetSelectMonster(m_uid);
}

void CThingHead::SetLevel(int32_t level) {
    if (head && head->m_uiHead)
        head->m_uiHead->SetLevel(m_headObj, level, Vector3(m_levelPos, 0));
}

void CThingHead::SetHud(const std::string& text, eHUDType type) {
    if (head && head->m_uiHead)
        head->m_uiHead->SetHud(m_headObj, text, type, m_hudPos);
}

void CThingHead::SetTeam(bool team) {
    if (head && head->m_uiHead)
        head->m_uiHead->SetTeam(m_headObj, team);
}

void CThingHead::SetHeadAlpha(float alpha) {
    if (head && head->m_uiHead)
        head->m_uiHead->ChangeAlpha(m_headObj, alpha);
}

void CThingHead::RemoveHead() {
    if (head && head->m_uiHead)
        head->m_uiHead->Remove(m_headObj);
    // With both references dropped, SetHeadShow and SetHeadEnable do nothing from here on.
    m_headObj = nullptr;
    m_LockBtn = nullptr;
}

// Switches the whole head object, apart from SetHeadShow: enabling it does not bring back a parked
// bar.
void CThingHead::SetHeadEnable(bool enable) {
    if (m_headObj)
        KavoGame::OverrideFunction::SetActiveNew(m_headObj, enable);
}

Vector2 CThingHead::GetHeadNameScreenPos(Vector3 worldPos) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // Callers cannot tell this zero from a real point at the screen's origin.
    if (!camera)
        return Vector2(0);
    const Vector3 screen = camera->WorldToScreenPoint(worldPos);
    return Vector2(screen.x, screen.y);
}

}  // namespace kavo
