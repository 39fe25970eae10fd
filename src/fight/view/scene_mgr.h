#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "fight/view/entities/new_entity.h"
#include "fight/view/resources/globle_config.h"
#include "fight/view/resources/resource.h"

namespace kavo {
class SoundEntity;
}

namespace kavo {
namespace KavoGame {
struct CsvSceneInfo;
class SceneDataResource;
class LightMapResource;
}  // namespace KavoGame

/// Loads a fight's level as a chain of stages, each started by the end of the one before: the model, the block and
/// height data, the lightmap, the music and the resources its heroes and monsters will need. It keeps a weighted
/// progress for the loading screen.
class SceneMgr final : public ServerSingleton<SceneMgr> {
public:
    static constexpr float MODEL_PCT = 0.3f;
    static constexpr float SCENE_DATA_PCT = 0.1f;
    static constexpr float BGM_PCT = 0.2f;
    static constexpr float PRELOAD_PCT = 0.4f;
    /// Carried by every preload and download list; 992 is the forced guide's view.
    static constexpr int32_t kAlwaysLoaded[] = {150001, 992};

    /// Unloads the level before, then loads scene `sceneID` of the scene table.
    void LoadScene(uint32_t sceneID, std::function<void()> callback, std::vector<int32_t> roleCsvId,
                   std::vector<int32_t> npcCsvId);
    /// Only the preloads, added to whatever an earlier load left.
    void LoadRescoue(uint32_t sceneID, std::function<void()> callback);
    /// Releases the level's resources; with `isDestory` also its model.
    void UnLoadScene(bool isDestory);
    void Update(float fTime, float fDTime) override;
    void Destroy() override { UnLoadScene(true); }

    /// The level's background music, when it has one.
    const std::shared_ptr<SoundEntity>& GetBgm() const { return m_soundEnt; }
    bool IsLoaded() const { return m_bModelLoaded && m_bSceneDataLoaded && m_bBgmLoaded && m_bPreLoadLoaded; }
    const KavoGame::CsvSceneInfo* GetSceneData() const { return m_sceneInfo.get(); }
    const KavoGame::LoadProcess& GetMapLoadProcess() const { return m_mapLoadProcess; }
    /// Null until the data has been read.
    const Bytes* GetStaticData() const;
    const Bytes* GetHeightData() const;
    /// The level's model, once it stands; null before and after.
    Ref<Node> GetModel() const { return m_ent ? m_ent->GetObject() : Ref<Node>(); }
    const std::vector<KavoGame::ResourcePtr>& GetPreLoadRes() const { return m_preLoadRes; }

    /// Sizes of the stages and the preload list.
    void CalcLoadSize();

    /// The bundles that a stage (a map id) needs with these heroes, for download before it is entered.
    static std::vector<std::string> GetDownloadAssetListBySceneId(int32_t sceneId,
                                                                  const std::vector<int32_t>& player_hero_id_list);
    static void GetSkillResList(int32_t skillId, std::vector<int32_t>& list);
    static void GetMonsterResList(int32_t monsterId, std::vector<int32_t>& list);
    static void GetEffectRes(int32_t effectId, std::vector<int32_t>& list);
    /// The engine's fog, on and linear from `start` to `end`.
    static void SetLinearFog(Color color, float start, float end);

private:
    using ResourcePtr = KavoGame::ResourcePtr;

    /// Each stage's completion carries the load's number, so that a completion of an earlier load does nothing.
    bool IsCurrent(uint64_t load) const { return load == m_loadNumber; }
    void OnModelLoaded(uint64_t load, const NewEntityPtr& entity);
    void LoadStaticData(uint64_t load);
    void LoadLightMap(uint64_t load);
    void LoadMusic(uint64_t load);
    void PreLoad(uint64_t load);
    void Finish();
    float StageProgress() const;
    /// Only a high-profile device draws the level's fog.
    void SetFog() const;

    /// The level's own copy of its row: the tables may be loaded anew while it loads.
    std::shared_ptr<const KavoGame::CsvSceneInfo> m_sceneInfo;
    NewEntityPtr m_ent;
    std::shared_ptr<KavoGame::SceneDataResource> m_staticDynamic;
    std::shared_ptr<KavoGame::SceneDataResource> m_heightDynamic;
    std::shared_ptr<KavoGame::LightMapResource> m_lightmap;
    /// The level's music, loaded and stopped until the fight starts it.
    std::shared_ptr<SoundEntity> m_soundEnt;
    std::vector<int32_t> m_roleCsvId;
    std::vector<int32_t> m_npcCsvId;
    std::vector<int32_t> m_preLoadId;
    std::vector<ResourcePtr> m_preLoadRes;
    int32_t m_curPreLoadNum = 0;
    int32_t m_maxPreLoadNum = 0;
    bool m_bModelLoaded = false;
    bool m_bSceneDataLoaded = false;
    bool m_bBgmLoaded = false;
    bool m_bPreLoadLoaded = false;
    float MODEL_PCT_SIZE = 0;
    float SCENE_DATA_PCT_SIZE = 0;
    float BGM_PCT_SIZE = 0;
    float PRELOAD_PCT_SIZE = 0;
    float MAX_SIZE = 0;
    std::function<void()> m_sceneLoaded;
    KavoGame::LoadProcess m_mapLoadProcess;
    uint64_t m_loadNumber = 0;
};

}  // namespace kavo
