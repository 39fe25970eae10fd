/*
 * Brings a fight level in as a chain of asynchronous stages, each started from the completion of
 * the one before, and tears it down again. Every unload raises a load number that the completions
 * captured, so the answers of an abandoned load fall away. Four stage flags decide when the level
 * counts as loaded, and the same flags steer the weighted progress that is published on each
 * update. The preload list has to be computed before the chain starts, because the last stage
 * counts its answers against it. Static list builders walk the same config tables without touching
 * the instance, to name the bundles a map needs.
 */
#include "fight/view/scene_mgr.h"

#include <algorithm>
#include <set>

#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/config/tables/map_tables.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/config/tables/show_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/config/tables/spawn_tables.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/fight_settings.h"
#include "fight/view/resource_factory.h"
#include "fight/view/resources/res_infos_resource.h"
#include "platform/engine/node.h"
#include "platform/engine/render/lighting.h"
#include "ui/facade/rivo/core.h"

namespace kavo {
namespace {

using namespace KavoGame;

constexpr int32_t kSceneLayer = 12;
constexpr int32_t kFloorLayer = 14;
// A placed-monster row with this monster id adds nothing to the download list.
constexpr int32_t kNotPlaced = 130000;

/// The host's, low without a host.
EnumDeviceLevel HostDeviceLevel() {
    const FightSettings* settings = HostSettings();
    return settings ? settings->DeviceLevel() : EnumDeviceLevel::Low;
}

void SetLayerRecursively(const Ref<Node>& node, int32_t layer) {
    node->SetLayer(layer);
    for (const Ref<Node>& child : node->Children())
        SetLayerRecursively(child, layer);
}

/// The size of the resource, or nothing with the error logged.
std::optional<float> SizeOf(int32_t id, std::string_view missing) {
    const ResInfoPtr* info = ResInfosResource::Table().m_mapIDResInfo.Find(id);
    if (!info) {
        Debuger::LogError("", missing, {id});
        return std::nullopt;
    }
    return static_cast<float>((*info)->m_size);
}

/// The effect's resource and sound, those that it has.
void AddEffectRes(const EffectCsvData& effect, std::vector<int32_t>& list) {
    if (effect.resId != 0)
        list.push_back(effect.resId);
    if (effect.soundId != 0)
        list.push_back(effect.soundId);
}

/// The effects of a skill's show steps, and the sounds of those effects.
void AddShowEffects(int32_t skillId, int32_t skin, std::vector<int32_t>& list) {
    // Heroes pass their own id as the skin, monsters pass 0. Without the effect table each effect
    // id is warned about and skipped, so the list stays as it was.
    const CsvSkillShowStepCfg* steps = CsvMgr::Find<CsvSkillShowStepCfg>(eAC_CsvSkillShowStepCfg);
    const CsvEffectCfg* effects = CsvMgr::Find<CsvEffectCfg>(eAC_CsvEffectCfg);
    if (!steps)
        return;
    std::vector<int32_t> effect_ids;
    steps->GetEffectResBySkillId(effect_ids, skillId, skin);
    for (const int32_t effect_id : effect_ids) {
        const EffectCsvData* effect = effects ? effects->GetData(effect_id) : nullptr;
        if (!effect) {
            Debuger::LogWarning("技能表配了特效id，但是特效表没有：" + std::to_string(effect_id));
            continue;
        }
        AddEffectRes(*effect, list);
    }
}

// Empty for an unknown hero or a missing table, so callers can loop over the result without a
// check.
std::vector<int32_t> SkillsOf(int32_t heroId) {
    std::vector<int32_t> skills;
    const CsvPlayerInitSkillCfg* table = CsvMgr::Find<CsvPlayerInitSkillCfg>(eAC_CsvPlayerInitSkillCfg);
    if (const CsvPlayerInitSkillCfg::SkillMap* map = table ? table->GetPlayerSkill(heroId) : nullptr)
        for (const auto& [id, skill] : *map)
            skills.push_back(skill->nSkillId);
    return skills;
}

/// Each id once, at its first place; ids below 1 dropped.
std::vector<int32_t> Distinct(const std::vector<int32_t>& ids) {
    // The order of first appearance is kept, which makes it the order of the preload requests: {5,
    // 0, 7, 5} becomes {5, 7}.
    std::vector<int32_t> distinct;
    for (const int32_t id : ids)
        if (id >= 1 && std::ranges::find(distinct, id) == distinct.end())
            distinct.push_back(id);
    return distinct;
}

// A null row stays null, which both load methods take as an unknown scene.
std::shared_ptr<const CsvSceneInfo> CopyOfRow(const CsvSceneInfo* row) {
    return row ? std::make_shared<const CsvSceneInfo>(*row) : nullptr;
}

// `more` must be another vector than `list`: inserting a vector's own range into itself is
// undefined.
void Append(std::vector<int32_t>& list, const std::vector<int32_t>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void SceneMgr::LoadScene(uint32_t sceneID, std::function<void()> callback, std::vector<int32_t> roleCsvId,
                         std::vector<int32_t> npcCsvId) {
    // Must come first: it raises the load number and clears the flags, the preload list and the
    // old row, all of which the lines below fill again.
    UnLoadScene(true);
    m_sceneLoaded = std::move(callback);
    m_roleCsvId = std::move(roleCsvId);
    m_npcCsvId = std::move(npcCsvId);
    const CsvSceneCfg* scenes = CsvMgr::Find<CsvSceneCfg>(eAC_CsvSceneCfg);
    m_sceneInfo = CopyOfRow(scenes ? scenes->GetSceneInfo(sceneID) : nullptr);
    // An unknown scene stops here: no stage has begun, the flags stay false and the callback is
    // not called.
    if (!m_sceneInfo) {
        Debuger::LogError("加载场景", "场景表没有场景{0}", {static_cast<int64_t>(sceneID)});
        return;
    }
    // Read after the unload has raised it. The completions capture this copy, so they can be
    // compared with the member whenever they arrive.
    const uint64_t load = m_loadNumber;
    const auto modelId = static_cast<int32_t>(m_sceneInfo->m_ResID);
    // Before the model: a level without one goes on within this call, and its completion may end it.
    SetFog();
    // Needs the hero and monster ids stored above. It must also precede the model, since a chain
    // that answers at once reaches PreLoad within this call and would find a count of 0 there.
    CalcLoadSize();
    if (ResInfosResource::Table().m_mapIDResInfo.Contains(modelId)) {
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_resID = modelId;
        info->m_ilayer = kSceneLayer;
        EntityMgr& entities = *EntityMgr::CreateInstance(true);
        const int32_t handle = entities.CreateEntity(
            eEntityType::eSceneEntity, info,
            [load](const NewEntityPtr& entity) { SceneMgr::CreateInstance(true)->OnModelLoaded(load, entity); });
        // If the completion already ran inside CreateEntity and its callback unloaded the level or
        // began another, the handle belongs to a dead load and must not replace the newer load's
        // model.
        if (IsCurrent(load))
            m_ent = entities.GetEnity(handle);
    } else if (modelId >= 1) {
        // An entity of an unknown resource is never ready: the level goes on without its model once the load has
        // answered, which for an unknown id is at once.
        ResourceFactory::CreateInstance(false)->LoadResource(
            modelId, [load](const ResourcePtr&) { SceneMgr::CreateInstance(true)->OnModelLoaded(load, nullptr); });
    } else {
        // No model at all: nothing is asked, and nothing would answer.
        OnModelLoaded(load, nullptr);
    }
}

void SceneMgr::SetLinearFog(Color color, float start, float end) {
    engine::RenderSettings& render = engine::RenderSettings::Current();
    render.m_fog = true;
    render.m_fog_mode = engine::FogMode::Linear;
    render.m_fog_color = color;
    render.m_fog_start_distance = start;
    render.m_fog_end_distance = end;
}

void SceneMgr::SetFog() const {
    const float start = m_sceneInfo->m_fogDistanceStart;
    const float end = m_sceneInfo->m_fogDistanceEnd;
    // Fog needs the High level and at least one distance above 0: a start of 0 with an end of 60
    // draws it, 0 and 0 does not. The other branch turns it off explicitly because the render
    // settings are shared and would keep the fog of the level before.
    if (HostDeviceLevel() == EnumDeviceLevel::High && (start > 0 || end > 0))
        SetLinearFog(m_sceneInfo->m_FogColor, start, end);
    else
        engine::RenderSettings::Current().m_fog = false;
}

void SceneMgr::LoadRescoue(uint32_t sceneID, std::function<void()> callback) {
    m_sceneLoaded = std::move(callback);
    // Without heroes and placed monsters, the list grows only by the scene row's own monsters and
    // resources and the ids that are always loaded.
    m_roleCsvId.clear();
    m_npcCsvId.clear();
    const CsvSceneCfg* scenes = CsvMgr::Find<CsvSceneCfg>(eAC_CsvSceneCfg);
    m_sceneInfo = CopyOfRow(scenes ? scenes->GetSceneInfo(sceneID) : nullptr);
    if (!m_sceneInfo) {
        Debuger::LogError("加载场景", "场景表没有场景{0}", {static_cast<int64_t>(sceneID)});
        return;
    }
    // The three earlier stages are not run here, yet IsLoaded asks for all four flags. Marking
    // them done lets Finish call the callback once the preloads are in.
    m_bModelLoaded = m_bSceneDataLoaded = m_bBgmLoaded = true;
    m_bPreLoadLoaded = false;
    CalcLoadSize();
    // The load number is not raised on this path, so the present one is passed on.
    PreLoad(m_loadNumber);
}

// A null entity, or one without an object, skips the work on the model but still goes on to the
// static data, so a level without a model does not stall the chain.
void SceneMgr::OnModelLoaded(uint64_t load, const NewEntityPtr& entity) {
    if (!IsCurrent(load))
        return;
    if (const Ref<Node> model = entity ? entity->GetObject() : Ref<Node>()) {
        if (const Ref<Node> floor = RIVO::FindTrans(model, "Floor", true))
            SetLayerRecursively(floor, kFloorLayer);
        else
            Debuger::LogError("加载场景", "地面必须命名为Floor!!!!!!!");
        // The level's post-processing is more than a lesser device can draw.
        if (const Ref<Node> volume = RIVO::FindTrans(model, "Global Volume", true);
            volume && HostDeviceLevel() != EnumDeviceLevel::High)
            volume->SetActive(false);
    }
    LoadStaticData(load);
}

void SceneMgr::LoadStaticData(uint64_t load) {
    m_bModelLoaded = true;
    // Below 1 the row names no static data and the lightmap stage is entered directly; otherwise
    // that stage waits for the resource's answer.
    if (m_sceneInfo->m_staticData < 1) {
        LoadLightMap(load);
    } else {
        m_staticDynamic = std::dynamic_pointer_cast<SceneDataResource>(ResourceFactory::Instance()->LoadResource(
            m_sceneInfo->m_staticData, [load](const ResourcePtr&) { SceneMgr::Instance()->LoadLightMap(load); }));
    }
    // The call above may have run the rest of the chain and the callback, so the load and the row
    // are both checked again before the row is read. The height data stands outside the chain: no
    // completion is passed and no flag waits for it, so IsLoaded can be true while GetHeightData
    // still returns null.
    if (IsCurrent(load) && m_sceneInfo && m_sceneInfo->m_heightData >= 1)
        m_heightDynamic = std::dynamic_pointer_cast<SceneDataResource>(
            ResourceFactory::Instance()->LoadResource(m_sceneInfo->m_heightData, {}));
}

void SceneMgr::LoadLightMap(uint64_t load) {
    if (!IsCurrent(load))
        return;
    // Reached either when the static data has answered or when there is none, so that stage is
    // over in both cases.
    m_bSceneDataLoaded = true;
    if (m_sceneInfo->m_LightMap < 1) {
        LoadMusic(load);
        return;
    }
    // The lightmap has no flag and no share in the progress. It only holds back the music until it
    // has answered, and the bar stands still meanwhile.
    m_lightmap = std::dynamic_pointer_cast<LightMapResource>(ResourceFactory::Instance()->LoadResource(
        m_sceneInfo->m_LightMap, [load](const ResourcePtr&) { SceneMgr::Instance()->LoadMusic(load); }));
}

void SceneMgr::LoadMusic(uint64_t load) {
    if (!IsCurrent(load))
        return;
    m_bSceneDataLoaded = true;
    if (m_sceneInfo->m_bgm < 1) {
        m_bBgmLoaded = true;
        PreLoad(load);
        return;
    }
    // The music is loaded here as a sound entity and stopped at once: the fight starts it when control begins.
    const auto ready = [load](const NewEntityPtr& entity) {
        SceneMgr* self = SceneMgr::Instance();
        if (!self->IsCurrent(load))
            return;
        if (const auto sound = std::dynamic_pointer_cast<SoundEntity>(entity))
            sound->Stop(true);
        self->m_bBgmLoaded = true;
        self->PreLoad(load);
    };
    SoundMgr* sounds = SoundMgr::CreateInstance(true);
    const int32_t handle = sounds->PlaySound(m_sceneInfo->m_bgm, ready);
    // Handle 0 means that no sound was made. The completion is then called by hand with null,
    // which marks the stage done and starts the preloads; otherwise the chain would end here.
    if (handle == 0) {
        Debuger::LogError("加载场景", "音效表没有背景音乐{0}", {m_sceneInfo->m_bgm});
        ready(nullptr);
        return;
    }
    // Kept for the progress, which reads the sound's resource, for GetBgm and for the removal at
    // unload.
    m_soundEnt = sounds->GetSound(handle);
}

void SceneMgr::PreLoad(uint64_t load) {
    if (!IsCurrent(load))
        return;
    // The editor loads what it shows on demand.
    if (HostEditing() || m_maxPreLoadNum < 1) {
        Finish();
        return;
    }
    // A copy, because an answer can arrive inside the loop: the last one runs Finish, and a
    // callback that unloads the level would clear m_preLoadId during the iteration.
    const std::vector<int32_t> ids = m_preLoadId;
    for (const int32_t id : ids) {
        const ResourcePtr res = ResourceFactory::CreateInstance(false)->LoadResource(id, [load](const ResourcePtr&) {
            SceneMgr* self = SceneMgr::Instance();
            if (!self->IsCurrent(load))
                return;
            // The count relies on one answer for each id. With 3 ids the third answer makes 3 == 3
            // and finishes; the equality keeps a further answer from finishing twice.
            if (++self->m_curPreLoadNum == self->m_maxPreLoadNum)
                self->Finish();
        });
        // The answer may have ended this load within the call. Going on would request resources
        // for a dead load and put them into the list of the next one.
        if (!IsCurrent(load))
            return;
        m_preLoadRes.push_back(res);
    }
}

void SceneMgr::Finish() {
    m_bPreLoadLoaded = true;
    engine::RenderSettings::Current().m_lightmaps_mode = engine::LightmapsMode::NonDirectional;
    // Update stops writing once IsLoaded holds, so the full value has to be set here.
    m_mapLoadProcess.fPercent = 1;
    m_mapLoadProcess.fPercentSize = MAX_SIZE;
    if (IsLoaded() && m_sceneLoaded) {
        // A copy is called, because the callback may start another load, which assigns
        // m_sceneLoaded while the function is still running.
        const std::function<void()> callback = m_sceneLoaded;
        callback();
    }
}

void SceneMgr::CalcLoadSize() {
    // Each lookup runs only if the one before succeeded, so at most one error is logged, for the
    // first size that is missing.
    const std::optional<float> model = SizeOf(static_cast<int32_t>(m_sceneInfo->m_ResID), "找不到场景对应的资源id{0}");
    const std::optional<float> data =
        model ? SizeOf(m_sceneInfo->m_staticData, "找不到场景对应的场景数据id{0}") : std::nullopt;
    const std::optional<float> music = data ? SizeOf(m_sceneInfo->m_bgm, "找不到场景对应的场景音效{0}") : std::nullopt;
    // A missing size ends the calculation before the preload list is built. After an unload that
    // list is empty and its count 0, so PreLoad finishes without requesting anything.
    if (!music)
        return;
    MODEL_PCT_SIZE = *model;
    SCENE_DATA_PCT_SIZE = *data;
    BGM_PCT_SIZE = *music;
    std::vector<int32_t> effects;
    for (const int32_t hero : m_roleCsvId)
        for (const int32_t skill : SkillsOf(hero))
            AddShowEffects(skill, hero, effects);
    std::vector<int32_t> monsters;
    for (const int32_t id : m_npcCsvId)
        if (id != 0)
            monsters.push_back(id);
    for (const int32_t id : m_sceneInfo->m_reLoadMonsterId)
        if (id != 0)
            monsters.push_back(id);
    // Hero models go in unchecked and may repeat; Distinct removes repeats further down, along
    // with ids below 1.
    std::vector<int32_t> models;
    const CsvPlayerCfg* heroes = CsvMgr::Find<CsvPlayerCfg>(eAC_CsvPlayerCfg);
    for (const int32_t hero : m_roleCsvId)
        if (const HeroCsvData* row = heroes ? heroes->GetData(hero) : nullptr)
            models.push_back(row->SkinID);
    const CsvMonsterCfg* monster_table = CsvMgr::Find<CsvMonsterCfg>(eAC_CsvMonsterCfg);
    // Every caller hands over a list of placed monsters, an empty one included, so the scene's own monsters are
    // preloaded also where nothing is placed.
    for (const int32_t id : monsters) {
        const MonsterCSV* monster = monster_table ? monster_table->GetMonsterCSV(id) : nullptr;
        if (!monster) {
            Debuger::LogError("", "地图NPC表中所填的怪物信息为空，请检查：{0}", {id});
            continue;
        }
        if (std::ranges::find(models, monster->nNpcModelID) == models.end())
            models.push_back(monster->nNpcModelID);
        for (const int32_t skill : monster->lSkill)
            AddShowEffects(skill, 0, effects);
        if (monster->DieSkill >= 1)
            AddShowEffects(monster->DieSkill, 0, effects);
    }
    // Starts from the present list, which is empty after an unload but not when LoadRescoue
    // follows an earlier load. Ids already there keep their place at the front.
    std::vector<int32_t> ids = m_preLoadId;
    Append(ids, m_sceneInfo->m_ReLoadTimeLineResId);
    Append(ids, effects);
    Append(ids, models);
    Append(ids, m_sceneInfo->m_ReLoadEffectResId);
    Append(ids, m_sceneInfo->m_ReLoadSoundResId);
    Append(ids, {std::begin(kAlwaysLoaded), std::end(kAlwaysLoaded)});
    m_preLoadId = Distinct(ids);
    // Ids that the resource table lacks stay in the list and in this count. They are requested
    // like the others and are left out of the size alone.
    m_maxPreLoadNum = static_cast<int32_t>(m_preLoadId.size());
    for (const int32_t id : m_preLoadId) {
        if (const ResInfoPtr* info = ResInfosResource::Table().m_mapIDResInfo.Find(id))
            PRELOAD_PCT_SIZE += static_cast<float>((*info)->m_size);
        else
            Debuger::LogError("", "预加载资源{0}找不到", {id});
    }
    // Finish publishes this total as fPercentSize: sizes of 100, 20, 30 and 50 give 200. The
    // percentage does not use it, since that rests on the fixed weights.
    MAX_SIZE = MODEL_PCT_SIZE + SCENE_DATA_PCT_SIZE + BGM_PCT_SIZE + PRELOAD_PCT_SIZE;
}

void SceneMgr::Update(float /*fTime*/, float /*fDTime*/) {
    if (!m_sceneInfo || IsLoaded())
        return;
    m_mapLoadProcess.fPercent = StageProgress();
}

// The four weights add up to 1. With model and data done, the music halfway and no preload
// requested yet, the result is 0.3 + 0.1 + 0.1 + 0 = 0.5.
float SceneMgr::StageProgress() const {
    // A set flag gives the full weight whatever the resource reports, so a stage without a
    // resource still counts once it is over. An unfinished stage without one counts 0.
    const auto term = [](bool done, float weight, const ResourcePtr& res) {
        return done ? weight : res ? weight * res->GetDownLoadProcess() : 0.0f;
    };
    float preload = 0;
    if (m_bPreLoadLoaded) {
        preload = PRELOAD_PCT;
    } else if (!m_preLoadRes.empty() && m_maxPreLoadNum > 0) {
        float sum = 0;
        const size_t count = std::min(m_preLoadRes.size(), static_cast<size_t>(m_maxPreLoadNum));
        for (size_t index = 0; index < count; ++index)
            if (m_preLoadRes[index])
                sum += m_preLoadRes[index]->GetDownLoadProcess();
        // Divided by the planned number, not by the number requested so far, so the bar does not
        // jump back as the list fills. Four ids with three requested at 1, 0.5 and 0.5 give 0.4 *
        // 2 / 4 = 0.2.
        preload = PRELOAD_PCT * sum / static_cast<float>(m_maxPreLoadNum);
    }
    const float model = m_bModelLoaded ? MODEL_PCT : m_ent ? MODEL_PCT * m_ent->GetLoadProcess() : 0.0f;
    return model + term(m_bSceneDataLoaded, SCENE_DATA_PCT, m_staticDynamic) +
           term(m_bBgmLoaded, BGM_PCT, m_soundEnt ? m_soundEnt->GetResource() : nullptr) + preload;
}

void SceneMgr::UnLoadScene(bool isDestory) {
    // Raised before anything is released, so that a completion arriving during the releases below
    // already finds its number outdated.
    ++m_loadNumber;
    ResourceFactory* factory = ResourceFactory::CreateInstance(false);
    EntityMgr* entities = EntityMgr::Instance();
    // Without `isDestory` the model stays in m_ent and in the scene; a later unload with it set,
    // such as the one at the start of LoadScene, removes it.
    if (isDestory)
        if (const NewEntityPtr model = std::exchange(m_ent, nullptr); model && entities)
            entities->RemoveEntity(model->GetHandle());
    // std::exchange empties the member before the resource is handed over, so nothing reached from
    // the release can find it through this object.
    factory->UnLoadResource(std::exchange(m_staticDynamic, nullptr));
    factory->UnLoadResource(std::exchange(m_heightDynamic, nullptr));
    // Every level brings its own lightmap, so the last one goes with its level.
    factory->UnLoadResource(std::exchange(m_lightmap, nullptr));
    // A removed music entity is not kept: a later pause or resume must not wake it.
    if (const std::shared_ptr<SoundEntity> music = std::exchange(m_soundEnt, nullptr))
        if (SoundMgr* sounds = SoundMgr::Instance())
            sounds->Remove(music->GetHandle());
    // The callback and the hero and monster ids are not reset here; LoadScene replaces them right
    // after its unload.
    m_curPreLoadNum = 0;
    m_maxPreLoadNum = 0;
    m_preLoadId.clear();
    for (const ResourcePtr& res : std::exchange(m_preLoadRes, {}))
        factory->UnLoadResource(res);
    m_bModelLoaded = m_bSceneDataLoaded = m_bBgmLoaded = m_bPreLoadLoaded = false;
    MODEL_PCT_SIZE = SCENE_DATA_PCT_SIZE = BGM_PCT_SIZE = PRELOAD_PCT_SIZE = 0;
    // From here on GetSceneData returns null and Update does nothing until a load finds its row.
    m_sceneInfo = nullptr;
    m_mapLoadProcess.fPercent = 0;
    // The level's removed models wait in the cache; nothing of a finished level is used again.
    if (entities)
        entities->ClearCache();
}

const Bytes* SceneMgr::GetStaticData() const {
    // Empty data counts as none. The pointer leads into the resource that m_staticDynamic holds,
    // so it must not be kept beyond an unload.
    return m_staticDynamic && !m_staticDynamic->GetData().empty() ? &m_staticDynamic->GetData() : nullptr;
}

const Bytes* SceneMgr::GetHeightData() const {
    return m_heightDynamic && !m_heightDynamic->GetData().empty() ? &m_heightDynamic->GetData() : nullptr;
}

void SceneMgr::GetEffectRes(int32_t effectId, std::vector<int32_t>& list) {
    const CsvEffectCfg* effects = CsvMgr::Find<CsvEffectCfg>(eAC_CsvEffectCfg);
    // An unknown effect is passed over in silence here, whereas AddShowEffects logs a warning.
    const EffectCsvData* effect = effects ? effects->GetData(effectId) : nullptr;
    if (effect)
        AddEffectRes(*effect, list);
}

// Appends from three sources: the show steps with skin 0, the charge effect, and the effects of
// the impacts that the skill's data rows name. Repeats are left in for the caller to remove.
void SceneMgr::GetSkillResList(int32_t skillId, std::vector<int32_t>& list) {
    if (const CsvSkillShowStepCfg* steps = CsvMgr::Find<CsvSkillShowStepCfg>(eAC_CsvSkillShowStepCfg)) {
        std::vector<int32_t> effect_ids;
        steps->GetEffectResBySkillId(effect_ids, skillId, 0);
        for (const int32_t effect : effect_ids)
            GetEffectRes(effect, list);
    }
    const CsvSkillCfg* skills = CsvMgr::Find<CsvSkillCfg>(eAC_CsvSkillCfg);
    const SkillCsvInfo* skill = skills ? skills->GetSkillInfo(skillId) : nullptr;
    // Checked only after the show steps, so a skill that has steps but no row of its own still
    // adds their effects.
    if (!skill)
        return;
    if (skill->ChargeShowId > 0)
        GetEffectRes(skill->ChargeShowId, list);
    const CsvSkillDataCfg* data_table = CsvMgr::Find<CsvSkillDataCfg>(eAC_CsvSkillDataCfg);
    const CsvStdImpactCfg* impacts = CsvMgr::Find<CsvStdImpactCfg>(eAC_CsvStdImpactCfg);
    for (const int32_t data_id : skill->data) {
        const SkillDataCsvInfo* data = data_id > 0 && data_table ? data_table->GetSkillData(data_id) : nullptr;
        if (!data)
            continue;
        // Each parameter above 0 is tried as an impact id, and one that finds no impact row is
        // skipped.
        for (const int32_t impact_id : data->Param) {
            const CImpactBuffCsvInfo* impact = impact_id > 0 && impacts ? impacts->GetImpactInfo(impact_id) : nullptr;
            if (!impact)
                continue;
            if (impact->EffectId > 0)
                GetEffectRes(impact->EffectId, list);
            // For this LogicId the first parameter is taken as a further effect id. The test for
            // empty must stand before front(), which is undefined on an empty vector.
            if (impact->LogicId == 18 && !impact->_params.empty() && impact->_params.front() > 0)
                GetEffectRes(impact->_params.front(), list);
        }
    }
}

// Adds the model, then the resources of the listed skills and of DieSkill. An unknown monster adds
// nothing.
void SceneMgr::GetMonsterResList(int32_t monsterId, std::vector<int32_t>& list) {
    const MonsterCSV* monster = CreatureTables::Monster(monsterId);
    if (!monster)
        return;
    list.push_back(monster->nNpcModelID);
    for (const int32_t skill : monster->lSkill)
        GetSkillResList(skill, list);
    if (monster->DieSkill > 0)
        GetSkillResList(monster->DieSkill, list);
}

std::vector<std::string> SceneMgr::GetDownloadAssetListBySceneId(int32_t sceneId,
                                                                 const std::vector<int32_t>& player_hero_id_list) {
    std::vector<int32_t> ids;
    const CsvPlayerCfg* heroes = CsvMgr::Find<CsvPlayerCfg>(eAC_CsvPlayerCfg);
    for (const int32_t hero : player_hero_id_list) {
        if (const HeroCsvData* row = heroes ? heroes->GetData(hero) : nullptr; row && row->SkinID >= 1)
            ids.push_back(row->SkinID);
        for (const int32_t skill : SkillsOf(hero))
            GetSkillResList(skill, ids);
    }
    const CsvMapCfg* maps = CsvMgr::Find<CsvMapCfg>(eAC_CsvMapCfg);
    const CsvSceneCfg* scenes = CsvMgr::Find<CsvSceneCfg>(eAC_CsvSceneCfg);
    const MapListCsvInfo* map = maps ? maps->GetMapInfoCSV(sceneId) : nullptr;
    // `sceneId` is a map id here, and the map row's m_CId leads to the scene row. If either is
    // missing, the result still holds the heroes' bundles.
    const CsvSceneInfo* scene = map && scenes ? scenes->GetSceneInfo(static_cast<uint32_t>(map->m_CId)) : nullptr;
    if (scene) {
        ids.push_back(static_cast<int32_t>(scene->m_ResID));
        // Shared by both monster sources below, so a monster that the scene row lists and the map
        // also places is walked once.
        std::set<int32_t> handled;
        for (const int32_t id : scene->m_reLoadMonsterId)
            if (handled.insert(id).second)
                GetMonsterResList(id, ids);
        const CsvMapMonCfg* placed = CsvMgr::Find<CsvMapMonCfg>(eAC_CsvMapMonCfg);
        // Looked up by the map id passed in, not by the m_CId that found the scene row.
        if (const CsvMapMonCfg::Monsters* list = placed ? placed->GetMonListFromSceneID(sceneId) : nullptr)
            for (const auto& monster : *list)
                if (monster->nMonsterID != kNotPlaced && handled.insert(monster->nMonsterID).second)
                    GetMonsterResList(monster->nMonsterID, ids);
        Append(ids, scene->m_ReLoadTimeLineResId);
        Append(ids, scene->m_ReLoadEffectResId);
        Append(ids, scene->m_ReLoadSoundResId);
        Append(ids, {std::begin(kAlwaysLoaded), std::end(kAlwaysLoaded)});
    }
    std::vector<std::string> bundles;
    // Unlike Distinct this keeps ids below 1; an id leaves the result only where GetResInfo
    // returns nothing for it.
    std::vector<int32_t> distinct;
    for (const int32_t id : ids)
        if (std::ranges::find(distinct, id) == distinct.end())
            distinct.push_back(id);
    for (const int32_t id : distinct)
        if (const ResInfoPtr info = ResInfosResource::GetResInfo(id))
            bundles.push_back("fightgame/" + info->strUrl);
    return bundles;
}

}  // namespace kavo
