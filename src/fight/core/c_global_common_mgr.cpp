#include "fight/core/c_global_common_mgr.h"

#include <ctime>

#include "app/audio/sound_manager.h"
#include "base/number_format.h"
#include "fight/ai/slg/c_team_mgr.h"
#include "fight/client.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/config/tables/text_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/sync/game_client_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "fight/ui/fg_event_system_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/panels/ui_panel_res_init.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/stage/game_shot_mgr.h"
#include "fight/view/stage/timeline_manager.h"

namespace kavo::CGlobalCommonMgr {
namespace {

constexpr int32_t kStayingScene = 3;
constexpr int32_t kSecondsPerDay = 86400;

std::string TwoDigits(int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

const KavoGame::SystemParamCsv* SystemParams() {
    return KavoGame::CsvMgr::Find<KavoGame::SystemParamCsv>(KavoGame::eAC_systemparam);
}

}  // namespace

const KavoGame::SkillCsvInfo* GetCSVSkill(int32_t id) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvSkillCfg>(KavoGame::eAC_CsvSkillCfg);
    if (!table) {
        KavoGame::Debuger::LogError("CGlobalCommonMgr", "buff == null");
        return nullptr;
    }
    return table->GetSkillInfo(id);
}

const KavoGame::SkillDataCsvInfo* GetCSVSkillData(int32_t dataId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvSkillDataCfg>(KavoGame::eAC_CsvSkillDataCfg);
    if (!table) {
        KavoGame::Debuger::LogError("CGlobalCommonMgr", "csv == null");
        return nullptr;
    }
    const KavoGame::SkillDataCsvInfo* row = table->GetSkillData(dataId);
    if (!row)
        KavoGame::Debuger::LogError("CGlobalCommonMgr", "GetCSVSkillData Fail dataId={0}", {dataId});
    return row;
}

bool TrygetSystemParam(std::string_view id, int32_t& value) {
    value = 0;
    const KavoGame::SystemParamCsv* table = SystemParams();
    if (!table)
        return false;
    value = table->GetSystemParamNumValue(id, 0);
    return true;
}

bool TrygetSystemParam(std::string_view id, std::string& value) {
    value.clear();
    const KavoGame::SystemParamCsv* table = SystemParams();
    if (!table)
        return false;
    value = table->GetSystemParamStrValue(id, "");
    return true;
}

std::string Span2Str(int64_t seconds) {
    std::string text;
    if (seconds >= kSecondsPerDay)
        text = std::to_string(seconds / kSecondsPerDay) + "天 ";
    const int64_t rest = seconds % kSecondsPerDay;
    return text + TwoDigits(rest / 3600) + ":" + TwoDigits(rest % 3600 / 60) + ":" + TwoDigits(rest % 60);
}

std::string ServerTime2Str(int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

std::string GetTimeStringFromFrameCount(int32_t frames) {
    return GetTimeStringFromSeconds(static_cast<int32_t>(static_cast<int64_t>(frames) * 32 / 1000));
}

std::string GetTimeStringFromSeconds(int32_t s) {
    if (s < 3600)
        return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
    return TwoDigits(s / 3600) + ":" + TwoDigits(s % 3600 / 60) + ":" + TwoDigits(s % 60);
}

void ForceLeaveMapDestroy(bool /*bForce*/, bool needSwitchGame) {
    if (const Ref<Client> host = Client::Inst(); host && host->m_uiResInit)
        host->m_uiResInit->ShowPanel(false);
    GameShotMgr* shots = GameShotMgr::Instance();
    if (shots)
        shots->SetAllShotOverHandler(nullptr);
    if (SpawnMgr* spawner = SpawnMgr::Instance())
        spawner->ClearData();
    if (shots) {
        shots->ClearAllShot();
        shots->Destroy();
    }
    // A strong local: the scene's destruction may run callbacks that end it again.
    const std::shared_ptr<CMap> scene = CMapMgr::GetMainScene();
    const int32_t sceneId = scene ? scene->GetSceneId() : 0;
    if (scene) {
        CMapMgr::Destroy();
        CThingMgr::CleanUp();
        if (LayoutMgr* layout = LayoutMgr::Instance())
            layout->CloseAllWidget(LogicModuleIndex::eLM_None);
    }
    GameServerManager& logic = *GameServerManager::Instance();
    logic.Stop(false);
    logic.PauseOrResume(false, false);
    GameClientMgr::Instance()->Stop();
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
