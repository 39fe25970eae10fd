#pragma once

#include <memory>

#include "fight/core/c_map_area_obj.h"
#include "fight/core/thing_table.h"

namespace kavo {

/// The map areas of the current fight.
class CMapAreaObjMgr {
public:
    static ThingTable<CMapAreaObj>& Table() {
        static ThingTable<CMapAreaObj> table;
        return table;
    }
    static void Add(int64_t uid, std::shared_ptr<CMapAreaObj> thing) { Table().Add(uid, std::move(thing)); }
    static bool Remove(int64_t uid) { return Table().Remove(uid); }
    static std::shared_ptr<CMapAreaObj> Get(int64_t uid) { return Table().Get(uid); }
    static void Clear() { Table().Clear(); }
};

}  // namespace kavo
