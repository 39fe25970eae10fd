/*
 * Loads and unloads a level on behalf of the fight logic. Create records the request and passes it
 * to the scene manager; when that reports back, the level's data are copied into the view before
 * the completion runs, so the completion can read them. The strategy map variant skips the loading
 * and completes inside Create.
 */
#include "fight/view/views/c_view_scene.h"

#include "fight/host/client.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/panels/ui_panel_res_init.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/scene_mgr.h"

namespace kavo {

// A request recorded over a pending one replaces its completion, which then does not run.
void CViewScene::LoadScene(int32_t sceneId, std::vector<int32_t> occupations, std::vector<int32_t> monsterIds,
                           Loaded loaded) {
    m_sceneId = sceneId;
    m_occupations = std::move(occupations);
    m_monsterIds = std::move(monsterIds);
    m_loaded = std::move(loaded);
}

void CViewScene::OnLoaded() {
    // Taking the completion out first makes a second call do nothing, and lets the completion
    // record a new request without that one being wiped afterwards.
    if (const Loaded loaded = std::exchange(m_loaded, nullptr))
        loaded();
}

void CViewScene::Create(int32_t mapId, Loaded loaded, std::vector<int32_t> roleCsvId, std::vector<int32_t> npcCsvId) {
    // Recorded before the manager is called, so the completion is in place however soon loading
    // ends. The lists are copied here because they are moved to the manager below.
    LoadScene(mapId, roleCsvId, npcCsvId, std::move(loaded));
    // The scene manager outlives every scene view; the completion reaches this one only while it lives.
    const std::weak_ptr<CViewScene> self = std::static_pointer_cast<CViewScene>(shared_from_this());
    SceneMgr::CreateInstance(true)->LoadScene(
        static_cast<uint32_t>(mapId),
        [self] {
            const std::shared_ptr<CViewScene> scene = self.lock();
            if (!scene)
                return;
            const SceneMgr& levels = *SceneMgr::CreateInstance(true);
            // Null data leaves the member as it was, unset on a first load.
            if (const Bytes* data = levels.GetStaticData())
                scene->m_staticBlockData = *data;
            if (const Bytes* data = levels.GetHeightData())
                scene->m_heightData = *data;
            scene->OnLoaded();
        },
        std::move(roleCsvId), std::move(npcCsvId));
}

void CViewScene::CreateRes(int32_t mapId, Loaded loaded, std::vector<int32_t> /*roleCsvId*/,
                           std::vector<int32_t> /*npcCsvId*/) {
    // The completion goes straight to the scene manager: OnLoaded is not involved, and the
    // recorded request and level data stay unchanged.
    SceneMgr::CreateInstance(true)->LoadRescoue(static_cast<uint32_t>(mapId), std::move(loaded));
}

void CViewScene::SetBgm(bool bPlay) {
    if (const GameServerManager* server = GameServerManager::Instance(); server && server->IsSpeedUpInLoading())
        return;
    // Stop takes the opposite sense, so bPlay true becomes Stop(false).
    if (const SceneMgr* scenes = SceneMgr::Instance())
        if (const std::shared_ptr<SoundEntity>& music = scenes->GetBgm())
            music->Stop(!bPlay);
}

void CViewScene::Destroy() {
    SceneMgr::CreateInstance(true)->UnLoadScene(true);
    CViewBase::Destroy();
}

void CViewSLGScene::Create(int32_t mapId, Loaded loaded, std::vector<int32_t> roleCsvId,
                           std::vector<int32_t> npcCsvId) {
    // No completion is stored, so a later OnLoaded cannot run it a second time; it runs below,
    // before Create returns.
    LoadScene(mapId, std::move(roleCsvId), std::move(npcCsvId), nullptr);
    if (const Ref<Client> host = Client::Inst(); host && host->m_uiResInit)
        host->m_uiResInit->ShowPanel(false);
    if (loaded)
        loaded();
}

}  // namespace kavo
