/*
 * Looks up the lobby's three buttons and turns a click into a StartGame event or an opened panel.
 * The clicks are bound in Init, so the buttons do nothing here before it has run. The module's
 * Init fetches the panel and writes the lobby's actor id into the master data.
 */
#include "fight/ui/panels/ui_panel_main.h"

#include "fight/core/c_creature.h"
#include "fight/core/c_master_data.h"
#include "fight/host/client_init.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/ui/components/ui_item.h"
#include "fight/ui/frame/layout_mgr.h"

namespace kavo {

using KavoGame::UIItem;

void UIPanelMain::Init() {
    UIBase::Init();
    btnGameStart = UIItem::GetChildComp<canvas::Button>(m_root, "panel/dynamic/BG/Btn_GameStart");
    btnOpenRoom = UIItem::GetChildComp<canvas::Button>(m_root, "panel/dynamic/Btn_RoomBtn");
    btnSelectHero = UIItem::GetChildComp<canvas::Button>(m_root, "panel/dynamic/BG/Btn_SelectHero");
    // A button that the lookup does not find is skipped, and the others still work.
    if (btnGameStart)
        btnGameStart->m_on_click = {this, &UIPanelMain::OnClickGameStart};
    if (btnOpenRoom)
        btnOpenRoom->m_on_click = {this, &UIPanelMain::OnClickOpenRoom};
    if (btnSelectHero)
        btnSelectHero->m_on_click = {this, &UIPanelMain::OnClickSelectHero};
}

void UIPanelMain::OnClickGameStart() {
    // The panel starts nothing itself: the parameters travel in the event, and its listeners act
    // on them.
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::StartGame,
                                                 FGEventArg::From(StartGamePara(0, std::nullopt)));
}

void UIPanelMain::OnClickOpenRoom() {
    LayoutMgr::CreateInstance(true)->OpenPanel(LogicModuleIndex::eLM_PanelRoom);
}

void UIPanelMain::OnClickSelectHero() {
    LayoutMgr::CreateInstance(true)->OpenPanel(LogicModuleIndex::eLM_PanelHeroSelect);
}

void MainModule::Init() {
    m_uiMain = GetUI<UIPanelMain>();
    CMasterData::CreateInstance(false)->SetPropNum(CREATURE_PROPID_ACTORID, kLobbyActorId);
}

}  // namespace kavo
