#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "fight/view/entities/new_entity.h"

namespace kavo {

/// The render entities of a fight by handle, ticked once a frame, with a small reuse cache for each resource so that
/// a removed model, effect or sound comes back without a new load or instantiation.
class EntityMgr final : public ServerSingleton<EntityMgr> {
public:
    /// 0 for a type outside those known; the ready notice never comes during the call.
    int32_t CreateEntity(eEntityType eType, EntityBaseInfoPtr baseInfo, EntityNotify initEnd);
    /// Revives the oldest cached entity of the resource and type, or null.
    NewEntityPtr TryGetEntityFromCache(int32_t handleId, const EntityNotify& notify, const EntityBaseInfoPtr& info,
                                       eEntityType eType);
    NewEntityPtr GetEnity(int32_t handle) const { return m_entityMap.Get(handle, nullptr); }
    void RemoveEntity(int32_t uHandle) { RemoveEntity(uHandle, true); }
    void RemoveEntity(int32_t uHandle, bool bCache);
    int64_t GetObjIdByEntityId(int32_t uHandle) const { return m_entIdToObjId.Get(uHandle, 0); }
    void SetObjIdOfEntity(int32_t uHandle, int64_t objId) { m_entIdToObjId.Set(uHandle, objId); }
    /// False when the entity cannot be cached.
    bool PushToPool(const NewEntityPtr& ent);
    void Update(float fTime, float fDTime) override;
    void ClearCache();
    uint32_t GetEntitysNum() const { return static_cast<uint32_t>(m_entityMap.size()); }
    /// Forgets the live entities; neither they nor the cached ones are destroyed.
    void Destroy() override { m_entityMap.Clear(); }

    std::string GetCahceEntityInfo() const;
    std::string GetDynamicEntityInfo() const;

    /// The number of entities cached for a resource.
    size_t CachedCount(int32_t resId) const;

    static inline int32_t s_entityHandleId = 0;

private:
    OrderedMap<int32_t, NewEntityPtr> m_entityMap;
    OrderedMap<int32_t, int64_t> m_entIdToObjId;
    std::vector<NewEntityPtr> m_tempEntityList;
    int32_t m_unitMaxCacheNums = 6;
    OrderedMap<int32_t, std::list<NewEntityPtr>> m_cacheEntityMap;
};

}  // namespace kavo
