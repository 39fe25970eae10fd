#pragma once

#include <memory>

#include "fight/core/c_monster.h"
#include "fight/core/thing_table.h"

namespace kavo {

/// The monsters of the current fight.
class CMonsterMgr {
public:
    static ThingTable<CMonster>& Table() {
        static ThingTable<CMonster> table;
        return table;
    }
    static void Add(int64_t uid, std::shared_ptr<CMonster> thing) { Table().Add(uid, std::move(thing)); }
    static bool Remove(int64_t uid) { return Table().Remove(uid); }
    static std::shared_ptr<CMonster> Get(int64_t uid) { return Table().Get(uid); }
    static void Clear() { Table().Clear(); }
};

}  // namespace kavo
