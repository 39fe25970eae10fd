/*
 * Starts a fixed test fight by filling in a start message by hand and receiving it on the spot, as
 * if it had come over the network. The component publishes itself as the shared instance when
 * created, and brings up the host for the two editor types. The end of the map's loading is passed
 * on as an event.
 */
#include "fight/host/edit_client.h"

#include "fight/core/c_creature.h"
#include "fight/core/c_master_data.h"
#include "fight/host/client.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_messages.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "fight/ui/frame/layout_mgr.h"

namespace kavo {
namespace {

constexpr int32_t kEditorActorId = 1;
constexpr int32_t kEditorOcc = 3;

}  // namespace

void EditClient::OnCreate() {
    m_EditClient = Ref<EditClient>(this);
    if (m_EditorType != EditorType::SkillEditor && m_EditorType != EditorType::GameShotEditor)
        return;
    if (const Ref<Client> host = Client::Inst())
        host->Init();
}

void EditClient::OnDestroy() {
    // Only the current holder clears the shared reference, since a newer editor client may have
    // taken it over already.
    if (m_EditClient.Get() == this)
        m_EditClient = nullptr;
}

void EditClient::StartEditClient() {
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::EditClient_GameStart);
    CMasterData* account = CMasterData::CreateInstance(false);
    account->SetPropNum(CREATURE_PROPID_ACTORID, kEditorActorId);
    if (LayoutMgr* layout = LayoutMgr::Instance()) {
        if (const auto controls = layout->GetLogicModule<BattleControlModule>(LogicModuleIndex::eLM_PanelJoyStick);
            controls && controls->m_ui)
            controls->m_ui->ShowOperationUI(true);
        layout->ClosePanel(LogicModuleIndex::eLM_PanelMain);
    }
    auto start = KavoGame::FspPlayerData::CreateMessage();
    KavoGame::PVPStartParam& param = start->startParam;
    KavoGame::PlayerData player;
    // The id the account was given above, which ties the single player to the local account.
    player.userId = kEditorActorId;
    player.occ = kEditorOcc;
    player.nHeadIconID = 1;
    player.wCamp = 1;
    player.SetName(account->GetName());
    param.players.push_back(player);
    param.playerCount = 1;
    param.m_isReplay = false;
    param.m_isTutorial = true;
    const Ref<Client> host = Client::Inst();
    // Without a host in the scene, the stage falls back to 1.
    param.gameParam = {0, host ? host->m_DefaultStageId : 1, 1, 1, 1};
    start->OnRecv();
}

void EditClient::OnMapLoaded() {
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::EditClient_OnMapLoaded);
}

}  // namespace kavo
