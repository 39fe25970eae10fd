/*
 * Sets up the fight's presentation services and takes part of them down again after a fight.
 * InitClientLogic installs the presentation, registers the services under their names and then
 * initialises them. From then on Update drives them each frame and, once Stop has set m_Destory,
 * ends that frame with the release in UnClientLogice.
 */
#include "fight/view/game_client_mgr.h"

#include "core/time/time_event_mgr.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/host/client_presentation.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/ui/controls/key_mgr.h"
#include "fight/ui/dialogue/chat_mgr.h"
#include "fight/ui/frame/gui_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/guide/guide_mgr.h"
#include "fight/view/c_effect_mgr.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/entities/hero_photo_mgr.h"
#include "fight/view/entities/shader_mgr.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/entities/texture_mgr.h"
#include "fight/view/resource_factory.h"
#include "fight/view/resources/dp_resource_mgr.h"
#include "fight/view/resources/new_resource_mgr.h"
#include "fight/view/scene_mgr.h"
#include "fight/view/stage/mask_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "fight/view/views/c_view_object_mgr.h"

namespace kavo {

void GameClientMgr::InitClientLogic() {
    InstallClientPresentation();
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
    // Comes last, so that all twenty-two services are registered before the initialisation starts.
    Init();
}

void GameClientMgr::Update(float fTime, float fDTime) {
    // The services' update runs before the flag is read, so a Stop made during it is answered at
    // the end of this same call, when that update has returned.
    SingletonManager::Update(fTime, fDTime);
    // The flag is cleared before the release, so one Stop gives one release, and a Stop made
    // during the release itself stays set for the next Update.
    if (!std::exchange(m_Destory, false))
        return;
    UnClientLogice();
}

void GameClientMgr::UnClientLogice() {
    // Only these three services are told to destroy themselves here; the registrations made in
    // InitClientLogic are not touched.
    CViewObjectMgr::CreateInstance(true)->Destroy();
    CEffectMgr::CreateInstance(true)->Destroy();
    ResourceFactory::CreateInstance(false)->Destroy();
}

}  // namespace kavo
