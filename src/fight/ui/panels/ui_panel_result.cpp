/*
 * Runs the two panels that end a fight. In the victory panel, Init finds the parts of the box,
 * InitData puts them in the closed state, OnClickOpenBox plays the opening, and a click on Mask
 * clears the box away and quits. Both panels leave through LeaveFight; the defeat panel then
 * brings up the loading panel.
 */
#include "fight/ui/panels/ui_panel_result.h"

#include "fight/core/debuger.h"
#include "fight/host/client.h"
#include "fight/host/client_init.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/ui/components/ui_event_listener.h"
#include "fight/ui/components/ui_item.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/frame/scene_switch.h"
#include "fight/ui/guide/stat.h"
#include "fight/ui/panels/ui_panel_res_init.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/override_function.h"
#include "platform/canvas/image.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/application.h"

namespace kavo {

using KavoGame::StatEvent;
using KavoGame::UIItem;

namespace {

constexpr float kRestartDelaySeconds = 0.1f;

/// Leaves the fight for the home side and hides every fight panel.
void LeaveFight() {
    CGlobalCommonMgr::ForceLeaveMapDestroy(true, true);
    LayoutMgr::CreateInstance(true)->CloseAllWidget(LogicModuleIndex::eLM_None);
}

}  // namespace

void UIPanelResult::Init() {
    UIBase::Init();
    BtnQuit = UIItem::GetChildComp<canvas::Button>(m_root, "panel/dynamic/BtnQuit");
    BoxRoot = UIItem::GetChild(m_root, "panel/dynamic/BoxRoot");
    // This path and the next two start at BoxRoot, so a box that moves in the layout needs only
    // its own path changed.
    OpenBox = UIItem::GetChildComp<canvas::Button>(BoxRoot, "UnOpen");
    Mask = UIItem::GetChild(BoxRoot, "Mask");
    BlurMask = UIItem::GetChild(BoxRoot, "BlurMask");
    if (BtnQuit)
        BtnQuit->m_on_click = {this, &UIPanelResult::OnClickQuit};
    // Without a box the animator stays null, and SetBoxAnimatorEnabled then does nothing.
    m_boxAnimator = BoxRoot ? BoxRoot->GetComponent<engine::Animator>() : nullptr;
    SetBoxAnimatorEnabled(true);
    if (OpenBox)
        OpenBox->m_on_click = {this, &UIPanelResult::OnClickOpenBox};
    // Mask is held as a plain node, so its click comes through an event listener and not through a
    // button's m_on_click.
    if (Mask)
        KavoGame::UIEventListener::Get(Mask)->onClick = [self = Ref<UIPanelResult>(this)](const Ref<Node>& go) {
            if (self)
                self->OnClickMask(go);
        };
}

void UIPanelResult::InitData() {
    UIBase::InitData();
    SetOpenImageEnabled(true);
    KavoGame::OverrideFunction::SetActiveNew(UIItem::GetChild(BoxRoot, "Open/Effect_Shiny"), true);
    if (BtnQuit)
        KavoGame::OverrideFunction::SetActiveNew(BtnQuit->GetNode(), false);
    KavoGame::OverrideFunction::SetActiveNew(BlurMask, false);
    // OnClickMask leaves the animator disabled. A panel that is used again would not play
    // "OpenBox" without this line.
    SetBoxAnimatorEnabled(true);
    if (!ClientInit::isFirstLoading)
        SoundMgr::CreateInstance(true)->PlaySound(kShownSound, nullptr);
}

void UIPanelResult::OnClickOpenBox() {
    if (m_boxAnimator)
        m_boxAnimator->Play("OpenBox");
    // InitData does not touch ItemRoot: it is switched on here and off again in OnClickMask.
    KavoGame::OverrideFunction::SetActiveNew(UIItem::GetChild(BoxRoot, "ItemRoot"), true);
    KavoGame::Stat::TrackFacebookEvent(StatEvent::RPG_OPEN_TREASURE_BOX);
    KavoGame::OverrideFunction::SetActiveNew(BlurMask, true);
    SoundMgr::CreateInstance(true)->PlaySound(kOpenedSound, nullptr);
}

void UIPanelResult::OnClickMask(const Ref<Node>& /*go*/) {
    // The animator stops first, since while it runs it could overwrite the states that are set
    // below.
    SetBoxAnimatorEnabled(false);
    KavoGame::OverrideFunction::SetActiveNew(UIItem::GetChild(BoxRoot, "ItemRoot"), false);
    SetOpenImageEnabled(false);
    KavoGame::OverrideFunction::SetActiveNew(UIItem::GetChild(BoxRoot, "Open/Effect_Shiny"), false);
    KavoGame::OverrideFunction::SetActiveNew(BlurMask, false);
    // Goes through the quit handler, so that leaving by the box is tracked as a quit too.
    OnClickQuit();
}

void UIPanelResult::OnClickQuit() {
    KavoGame::Stat::TrackFacebookEvent(StatEvent::RPG_QUIT_BATTLE);
    LeaveFight();
}

void UIPanelResult::DelayDispatchStartGame() {
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::StartGame,
                                                 FGEventArg::From(StartGamePara(0, std::nullopt)));
}

void UIPanelResult::Quit() {
    engine::Application::Quit();
}

void UIPanelResult::SetBoxAnimatorEnabled(bool enabled) {
    if (m_boxAnimator)
        m_boxAnimator->SetEnabled(enabled);
}

void UIPanelResult::SetOpenImageEnabled(bool enabled) {
    // Only the Image component is switched and not its node, which is why the callers switch the
    // child Effect_Shiny separately.
    if (const Ref<canvas::Image> open = UIItem::GetChildComp<canvas::Image>(BoxRoot, "Open"))
        open->SetEnabled(enabled);
}

void UIPanelResultFail::Init() {
    UIBase::Init();
    BtnQuit = UIItem::GetChildComp<canvas::Button>(m_root, "panel/dynamic/BtnQuit");
    if (BtnQuit)
        BtnQuit->m_on_click = {this, &UIPanelResultFail::OnClickQuit};
}

void UIPanelResultFail::OnClickQuit() {
    // Leaving hides the fight's panels, so the loading panel may be shown only after it.
    LeaveFight();
    if (const Ref<Client> host = Client::Inst(); host && host->m_uiResInit)
        host->m_uiResInit->ShowPanel(true);
    // The method of the same name in UIPanelResult dispatches StartGame; this class has an empty
    // one, so the 0.1 seconds end without an event.
    Invoke("DelayDispatchStartGame", kRestartDelaySeconds, {this, &UIPanelResultFail::DelayDispatchStartGame});
}

}  // namespace kavo
