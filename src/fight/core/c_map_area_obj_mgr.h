#pragma once

#include <memory>

#include "fight/core/c_map_area_obj.h"
#include "fight/core/fight_session.h"
#include "fight/core/thing_table.h"

namespace kavo {

/// The map areas of the current fight by uid; uids restart at 1 every fight.
class CMapAreaObjMgr {
public:
    static ThingTable<CMapAreaObj>& Table() { return FightSession::Current().m_areas; }
    static int64_t GenerateUid() { return ++FightSession::Current().m_areaUid; }
    /// A new uid; the area filed under it, else a new one that the scene's entry files.
    static std::shared_ptr<CMapAreaObj> Create(int32_t typeId) { return Create(typeId, GenerateUid()); }
    static std::shared_ptr<CMapAreaObj> Create(int32_t typeId, int64_t uid) {
        if (std::shared_ptr<CMapAreaObj> filed = Get(uid))
            return filed;
        return std::make_shared<CMapAreaObj>(typeId, uid);
    }
    /// The first area of a uid stays.
    static void Add(int64_t uid, std::shared_ptr<CMapAreaObj> area) {
        if (!Get(uid))
            Table().Add(uid, std::move(area));
    }
    static bool Remove(int64_t uid) { return Table().Remove(uid); }
    static std::shared_ptr<CMapAreaObj> Get(int64_t uid) { return Table().Get(uid); }
    static std::shared_ptr<CMapAreaObj> GetByDataType(int32_t dataId) {
        for (const std::shared_ptr<CMapAreaObj>& area : Table().All())
            if (area && area->GetDataTypeId() == dataId)
                return area;
        return nullptr;
    }
    static std::vector<std::shared_ptr<CMapAreaObj>> GetAreaObjDic() { return Table().All(); }
    static bool IsExistMapAreaObj() { return Table().Count() > 0; }
    static bool IsExistShowMapAreaObj() {
        for (const std::shared_ptr<CMapAreaObj>& area : Table().All())
            if (area && area->IsShow())
                return true;
        return false;
    }
    static void CleanUp() {
        Table().Clear();
        FightSession::Current().m_areaUid = 0;
    }
    static void Clear() { CleanUp(); }
};

}  // namespace kavo
