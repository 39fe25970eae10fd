#include "fight/ui/frame/scene_switch.h"

#include "fight/core/c_map.h"
#include "fight/host/client.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/troops/c_team_mgr.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/panels/ui_panel_res_init.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/game_client_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "resources/audio/sound_manager.h"

namespace kavo::CGlobalCommonMgr {
namespace {

constexpr int32_t kStayingScene = 3;

}  // namespace

void ForceLeaveMapDestroy(bool /*bForce*/, bool needSwitchGame) {
    if (const Ref<Client> host = Client::Inst(); host && host->m_uiResInit)
        host->m_uiResInit->ShowPanel(false);
    // A strong local: the scene's destruction may run callbacks that end it again.
    const std::shared_ptr<CMap> scene = CMapMgr::GetMainScene();
    const int32_t sceneId = scene ? scene->GetSceneId() : 0;
    GameServerManager& logic = *GameServerManager::Instance();
    // The fight's session goes, so a troop battle started next begins afresh, as the first one did.
    logic.Leave();
    if (scene)
        if (LayoutMgr* layout = LayoutMgr::Instance())
            layout->CloseAllWidget(LogicModuleIndex::eLM_None);
    logic.PauseOrResume(false, false);
    GameClientMgr::Instance()->Stop();
    // The battle controls outlive the fight, but the next one starts from their first state, on auto-play, whatever
    // this one ended in: the next master's brain reads it as it starts, and only on auto-play does it walk the master
    // to the enemies' warning, which brings the controls up.
    if (const LayoutMgr* layout = LayoutMgr::Instance())
        if (const auto controls = layout->GetLogicModule<BattleControlModule>(LogicModuleIndex::eLM_PanelJoyStick);
            controls && controls->m_ui)
            controls->m_ui->ShowOperationUI(false);
    if (needSwitchGame && (!scene || sceneId != kStayingScene))
        SwitchGameScene(true, -1);
}

void SwitchGameScene(bool isSLG, int32_t /*lastMapId*/) {
    if (CameraMgr* cameras = CameraMgr::Instance()) {
        cameras->SwitchCamera(isSLG);
        cameras->SetAudioListenerEnable(!isSLG);
    }
    using enum EnumFGNotifyLuaAction;
    UtilFGNotifyLua::NotifyLua(EnumFGNotifyLuaKey::user, isSLG ? action_open_maincity : action_close_maincity);
    if (isSLG)
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::ExitFightGame);
    SoundManager::SetAudioListenerEnable(isSLG);
    if (!isSLG) {
        if (TimelineManager* timelines = TimelineManager::Instance())
            timelines->CloseAllLuaTimeline();
        return;
    }
    ForceLeaveMapDestroy(false, false);
}

void OnReload() {
    ForceLeaveMapDestroy(false, false);
    CTeamMgr::UnInitStatics();
    if (CameraMgr* cameras = CameraMgr::Instance()) {
        cameras->SwitchCamera(true);
        cameras->SetAudioListenerEnable(false);
    }
    SoundManager::SetAudioListenerEnable(true);
    if (LayoutMgr* layout = LayoutMgr::Instance())
        layout->OnReload();
}

}  // namespace kavo::CGlobalCommonMgr
