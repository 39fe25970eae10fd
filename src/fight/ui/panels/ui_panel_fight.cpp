/*
 * Finds the buttons of the fight panel and lets FightModule act on their taps. SetPath must have
 * stored the nodes before FightModule::Init binds listeners to them; InitData then shows the GM
 * group only when the server manager reports PvE. The level and cooldown handlers change the game
 * state first and then write the result back to the button's label through the panel.
 */
#include "fight/ui/panels/ui_panel_fight.h"

#include "fight/core/c_player.h"
#include "fight/core/c_player_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/components/ui_event_listener.h"
#include "fight/ui/components/ui_item.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/frame/text_utility.h"
#include "fight/view/fight_settings.h"
#include "fight/view/views/c_view_scene.h"

namespace kavo {

using KavoGame::UIItem;

void UIPanelFight::Init() {
    UIBase::Init();
    SetPath();
}

void UIPanelFight::SetPath() {
    m_gmPanel = UIItem::GetChild(m_root, "panel/dynamic/top/gm");
    m_btnLevel = UIItem::GetChild(m_root, "panel/dynamic/top/gm/btnLevel");
    m_btnCd = UIItem::GetChild(m_root, "panel/dynamic/top/gm/btnCd");
    // This button hangs beside the gm node, not under it, so SetGmVisible does not touch it.
    m_btnCall = UIItem::GetChild(m_root, "panel/dynamic/top/btnCall");
}

void UIPanelFight::SetGmVisible(bool isActive) {
    if (m_gmPanel)
        m_gmPanel->SetActive(isActive);
}

void UIPanelFight::SetCdText(bool isCd) {
    UIItem::SetText(m_btnCd, "Text", isCd ? "冷却(X)" : "冷却(√)");
}

// Level 5 reads "等级(5)".
void UIPanelFight::SetLevelText(int32_t level) {
    UIItem::SetText(m_btnLevel, "Text", KavoGame::TextUtility::Format("等级({0})", level));
}

void FightModule::Init() {
    m_uiFight = GetUI<UIPanelFight>();
    const auto bind = [this](const Ref<Node>& button, void (FightModule::*handler)(const Ref<Node>&)) {
        if (!button)
            return;
        // The listener holds the module weakly, so a tap that comes after the module is gone is
        // dropped.
        const std::weak_ptr<Widget> self = weak_from_this();
        KavoGame::UIEventListener::Get(button)->onClick = [self, handler](const Ref<Node>& go) {
            if (const auto module = std::static_pointer_cast<FightModule>(self.lock()))
                (module.get()->*handler)(go);
        };
    };
    bind(m_uiFight->m_btnLevel, &FightModule::OnClickLevelBtn);
    bind(m_uiFight->m_btnCd, &FightModule::OnClickCdBtn);
    bind(m_uiFight->m_btnCall, &FightModule::OnClickCallBtn);
}

void FightModule::InitData() {
    Widget::InitData();
    if (m_uiFight)
        m_uiFight->SetGmVisible(GameServerManager::Instance()->IsPve());
}

void FightModule::OnClickLevelBtn(const Ref<Node>& /*go*/) {
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    if (!master)
        return;
    const int32_t level = master->GetPropNum(CREATURE_PROPID_HEROCOMBAT_LEVEL);
    // The new level comes first, then the old: at level 4 this passes 5 and 4. The label below
    // reads the property again, so it shows the level the master really has after the change.
    master->HandleLevelChange(level + 1, level);
    m_uiFight->SetLevelText(master->GetPropNum(CREATURE_PROPID_HEROCOMBAT_LEVEL));
}

void FightModule::OnClickCdBtn(const Ref<Node>& /*go*/) {
    FightSettings* settings = HostSettings();
    if (!settings)
        return;
    // The flag in the settings is the only state; from true, one tap makes it false and the label
    // shows "√".
    settings->m_cd = !settings->m_cd;
    m_uiFight->SetCdText(settings->m_cd);
}

// The main interface's music has nothing to open.
void FightModule::OnClickCallBtn(const Ref<Node>& /*go*/) {
    CViewScene::SetBgm(false);
    LayoutMgr::CreateInstance(true)->OpenMainUIBgm(true);
}

}  // namespace kavo
