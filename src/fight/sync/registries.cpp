#include "app/time/time_event_mgr.h"
#include "fight/ai/skills/c_scan_mgr.h"
#include "fight/config/guide/game_archive_mgr.h"
#include "fight/config/guide/guide_mgr.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/config/resource_factory.h"
#include "fight/config/resources/dp_resource_mgr.h"
#include "fight/config/resources/new_resource_mgr.h"
#include "fight/config/scene_mgr.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/c_master_data.h"
#include "fight/core/c_monster_prop.h"
#include "fight/core/c_player_prop.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/cmd_root_sink_mgr.h"
#include "fight/sync/game_client_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/controls/key_mgr.h"
#include "fight/ui/dialogue/chat_mgr.h"
#include "fight/ui/fg_event_system_mgr.h"
#include "fight/ui/frame/gui_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/view/c_effect_mgr.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/hero_photo_mgr.h"
#include "fight/view/entities/shader_mgr.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/entities/texture_mgr.h"
#include "fight/view/entity_mgr.h"
#include "fight/view/stage/game_event_mgr.h"
#include "fight/view/stage/game_shot_mgr.h"
#include "fight/view/stage/mask_mgr.h"
#include "fight/view/stage/time_scale_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "fight/view/views/c_view_object_mgr.h"

namespace kavo {

void GameServerManager::InitServerLogic() {
    AddSingleton("CLogicMgr", CLogicMgr::CreateInstance(false));
    AddSingleton("CScanMgr", CScanMgr::CreateInstance(false));
    AddSingleton("CMasterData", CMasterData::CreateInstance(false));
    AddSingleton("CPlayerProp", CPlayerProp::CreateInstance(false));
    AddSingleton("CMonsterProp", CMonsterProp::CreateInstance(false));
    AddSingleton("GameEventManager", GameEventMgr::CreateInstance(false));
    AddSingleton("SpawnManager", SpawnMgr::CreateInstance(false));
    AddSingleton("GameShotManager", GameShotMgr::CreateInstance(false));
    AddSingleton("CFrameTimeMgr", CFrameTimeMgr::CreateInstance(true));
    AddSingleton("BattleNetRunTime", BattleNetRunTime::CreateInstance(true));
    AddSingleton("CmdRootSinkMgr", CmdRootSinkMgr::CreateInstance(false));
    AddSingleton("TimeScaleMgr", TimeScaleMgr::CreateInstance(false));
    AddSingleton("GameArchiveMgr", GameArchiveMgr::CreateInstance(false));
    Init();
}

int32_t GameServerManager::GetRand(int32_t nMin, int32_t nMax, int32_t /*from*/) {
    if (!m_rand)
        m_rand.emplace(0);
    return m_rand->Next(nMin, nMax);
}

void GameClientMgr::InitClientLogic() {
    AddSingleton("mtManager", CViewObjectMgr::CreateInstance(true));
    AddSingleton("eventsystem", FG_EventSystemMgr::CreateInstance(true));
    AddSingleton("res", NewResourceMgr::CreateInstance(true));
    AddSingleton("resFac", ResourceFactory::CreateInstance(false));
    AddSingleton("dpRes", DPResourceMgr::CreateInstance(true));
    AddSingleton("shader", ShaderMgr::CreateInstance(true));
    AddSingleton("scene", SceneMgr::CreateInstance(true));
    AddSingleton("entity_mgr", EntityMgr::CreateInstance(true));
    AddSingleton("layout", LayoutMgr::CreateInstance(true));
    AddSingleton("gui", GUIMgr::CreateInstance(true));
    AddSingleton("csv", KavoGame::CsvMgr::CreateInstance(false));
    AddSingleton("key", KeyMgr::CreateInstance(true));
    AddSingleton("event", CTimeEventMgr::CreateInstance(true));
    AddSingleton("camera", CameraMgr::CreateInstance(true));
    AddSingleton("sound", SoundMgr::CreateInstance(true));
    AddSingleton("effect", CEffectMgr::CreateInstance(true));
    AddSingleton("TimelineManager", TimelineManager::CreateInstance(true));
    AddSingleton("HeroPhoto", HeroPhotoMgr::CreateInstance(true));
    AddSingleton("Texture", TextureMgr::CreateInstance(false));
    AddSingleton("Video", MaskMgr::CreateInstance(false));
    AddSingleton("Chat", ChatMgr::CreateInstance(true));
    AddSingleton("Guide", GuideMgr::CreateInstance(false));
    Init();
}

void GameClientMgr::Update(float fTime, float fDTime) {
    SingletonManager::Update(fTime, fDTime);
    if (!std::exchange(m_Destory, false))
        return;
    UnClientLogice();
}

void GameClientMgr::UnClientLogice() {
    CViewObjectMgr::CreateInstance(true)->Destroy();
    CEffectMgr::CreateInstance(true)->Destroy();
    ResourceFactory::CreateInstance(false)->Destroy();
}

}  // namespace kavo
