/*
 * Issues entity handles and moves entities between the map of live ones and a cache keyed by
 * resource id. CreateEntity first tries to revive a cached entity and otherwise constructs one and
 * starts its load. RemoveEntity takes the entity out of the live map, then caches or destroys it.
 * Update ticks the live entities and afterwards runs down the lifetimes of the cached ones.
 */
#include "fight/view/entities/entity_mgr.h"

#include <algorithm>

#include "fight/core/debuger.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/effect_entity.h"
#include "fight/view/entities/sound_mgr.h"

namespace kavo {

namespace {

// A value outside the enumerators falls past the switch to the null result, which CreateEntity
// logs and turns into handle 0.
NewEntityPtr Construct(int32_t handle, const EntityNotify& initEnd, eEntityType eType,
                       const EntityBaseInfoPtr& baseInfo) {
    switch (eType) {
        case eEntityType::eNone:
            return std::make_shared<NewEntity>(handle, initEnd, eType, baseInfo);
        case eEntityType::eBoneEntity:
            return std::make_shared<BoneEntity>(handle, initEnd, eType, baseInfo);
        case eEntityType::eBattleEntity:
            return std::make_shared<BattleEntity>(handle, initEnd, eType, baseInfo);
        case eEntityType::eSceneEntity:
            return std::make_shared<SceneEntity>(handle, initEnd, eType, baseInfo);
        case eEntityType::eEffectEntity:
            return std::make_shared<EffectEntity>(handle, initEnd, eType, baseInfo);
        case eEntityType::eSoundEntity:
            return std::make_shared<SoundEntity>(handle, initEnd, eType, baseInfo);
        case eEntityType::eSpriteEntity:
            return std::make_shared<SpriteEntity>(handle, initEnd, eType, baseInfo);
    }
    return {};
}

std::string NameOf(const Ref<Node>& object) {
    return object ? object->Name() : "null";
}

}  // namespace

int32_t EntityMgr::CreateEntity(eEntityType eType, EntityBaseInfoPtr baseInfo, EntityNotify initEnd) {
    // Incremented before use, so the first handle is 1 and 0 stays free to mean no entity. An
    // unknown type still uses up a number.
    const int32_t handle = ++s_entityHandleId;
    // The cache lookup reads the resource id at once, so a null info must be replaced first.
    if (!baseInfo)
        baseInfo = std::make_shared<EntityBaseInfo>();
    NewEntityPtr entity = TryGetEntityFromCache(handle, initEnd, baseInfo, eType);
    if (!entity) {
        entity = Construct(handle, initEnd, eType, baseInfo);
        if (!entity) {
            KavoGame::Debuger::LogError("", "error eType：" + std::to_string(static_cast<int32_t>(eType)));
            return 0;
        }
        entity->StartLoad();
    }
    m_entityMap.Set(handle, entity);
    return handle;
}

NewEntityPtr EntityMgr::TryGetEntityFromCache(int32_t handleId, const EntityNotify& notify,
                                              const EntityBaseInfoPtr& info, eEntityType eType) {
    std::list<NewEntityPtr>* cached = m_cacheEntityMap.Find(info->m_resID);
    if (!cached)
        return {};
    // Only an entity of the asked type will do: a showcase model must not come back as a fight character or sound.
    const auto found = std::find_if(cached->begin(), cached->end(),
                                    [&](const NewEntityPtr& entity) { return entity->GetEntityType() == eType; });
    if (found == cached->end())
        return {};
    NewEntityPtr entity = *found;
    // Leaves the cache before Revive runs, so the entity cannot be handed out a second time.
    cached->erase(found);
    info->m_active = true;
    entity->Revive(handleId, notify, info);
    return entity;
}

// A handle that is unknown or already removed does nothing. The local pointer keeps the entity
// alive once the map lets go of it.
void EntityMgr::RemoveEntity(int32_t uHandle, bool bCache) {
    const NewEntityPtr entity = GetEnity(uHandle);
    if (!entity)
        return;
    // A shader effect is kept by handle: left running, it would reach the model once the cache hands it on.
    entity->RemoveShader();
    // Both maps drop the handle before the entity is cached or destroyed, so lookups made during
    // those steps no longer find it.
    m_entIdToObjId.Remove(uHandle);
    m_entityMap.Remove(uHandle);
    entity->SetHandle(0);
    // An entity the cache refuses, because it is not initialised or its list is full, is destroyed
    // instead.
    if (bCache && PushToPool(entity))
        return;
    entity->Destroy();
}

bool EntityMgr::PushToPool(const NewEntityPtr& ent) {
    if (!ent || !ent->IsInited())
        return false;
    const int32_t resId = ent->GetEntityBaseInfo()->m_resID;
    // Creates an empty list for a resource seen for the first time.
    std::list<NewEntityPtr>& cached = m_cacheEntityMap[resId];
    // With a limit of 6, the sixth entity of a resource is accepted and the seventh refused.
    if (static_cast<int32_t>(cached.size()) >= m_unitMaxCacheNums)
        return false;
    // A duplicate reports success without a second entry; a false here would make RemoveEntity
    // destroy an entity that is still in the list.
    if (std::find(cached.begin(), cached.end(), ent) != cached.end()) {
        KavoGame::Debuger::LogInfo(
            "", "===========================加入缓存" + NameOf(ent->GetObject()) + "  " + std::to_string(resId));
        return true;
    }
    ent->ClearBind();
    // These two resources skip Stop and get their remaining lifetime set here; Update counts it
    // down.
    if (resId == 500002 || resId == 500003)
        ent->m_destoryTime = 3600;
    else
        ent->Stop();
    ent->SetShow(false, true);
    cached.push_back(ent);
    return true;
}

void EntityMgr::Update(float fTime, float fDTime) {
    // Ticking a copy lets an entity create or remove others during its Update without disturbing
    // the loop. One removed midway still gets this frame's tick, as the copy holds it; clearing
    // the list releases it.
    m_tempEntityList = m_entityMap.Values();
    for (const NewEntityPtr& entity : m_tempEntityList)
        entity->Update(fTime, fDTime);
    m_tempEntityList.clear();

    // Expiry runs at the tail only: the newest entry counts down n frame times, older ones wait their turn.
    for (auto& [resId, cached] : m_cacheEntityMap) {
        // Three cached entries, a frame time of 1 and a tail at 5: one Update leaves the tail at
        // 2, the next brings it to 0 in two passes and destroys it in the third.
        const size_t count = cached.size();
        for (size_t i = 0; i < count && !cached.empty(); ++i) {
            const NewEntityPtr tail = cached.back();
            if (tail->m_destoryTime <= 0) {
                cached.pop_back();
                tail->Destroy();
            } else {
                tail->m_destoryTime -= fDTime;
            }
        }
    }
}

void EntityMgr::ClearCache() {
    for (auto& [resId, cached] : m_cacheEntityMap) {
        // The list is emptied before the first Destroy, so code reached from there sees no
        // half-destroyed entries. The explicit clear is needed because a moved-from list has
        // unspecified content.
        const std::list<NewEntityPtr> entities = std::move(cached);
        cached.clear();
        for (const NewEntityPtr& entity : entities)
            entity->Destroy();
    }
    m_cacheEntityMap.Clear();
}

size_t EntityMgr::CachedCount(int32_t resId) const {
    const std::list<NewEntityPtr>* cached = m_cacheEntityMap.Find(resId);
    return cached ? cached->size() : 0;
}

std::string EntityMgr::GetCahceEntityInfo() const {
    std::string text = "\n";
    // Entries of a list share a resource, so the front one's name stands for all.
    for (const auto& [resId, cached] : m_cacheEntityMap)
        if (!cached.empty())
            text += "个数：" + std::to_string(cached.size()) + " 对象：" + NameOf(cached.front()->GetObject()) + "\n";
    return text;
}

std::string EntityMgr::GetDynamicEntityInfo() const {
    std::string body = "\n";
    int32_t i = 0;
    for (const auto& [handle, entity] : m_entityMap) {
        // An entity without an object has no name to show and is listed by resource id.
        if (entity->GetObject())
            body += std::to_string(i) + "." + entity->GetObject()->Name() + "\n";
        else
            body += std::to_string(i) + "." + std::to_string(entity->GetEntityBaseInfo()->m_resID) + "(野对象)\n";
        ++i;
    }
    return " 数量[" + std::to_string(m_entityMap.size()) + "]:" + body;
}

}  // namespace kavo
