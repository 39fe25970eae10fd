#pragma once

#include <memory>

#include "fight/ai/slg/c_slg_creature.h"
#include "fight/core/thing_table.h"

namespace kavo {

/// The creatures of the troop battles; they outlive a fight's clean-up.
class CSlgCreatureMgr {
public:
    static ThingTable<CSlgCreature>& Table() {
        static ThingTable<CSlgCreature> table;
        return table;
    }
    static void Add(int64_t uid, std::shared_ptr<CSlgCreature> thing) { Table().Add(uid, std::move(thing)); }
    static bool Remove(int64_t uid) { return Table().Remove(uid); }
    static std::shared_ptr<CSlgCreature> Get(int64_t uid) { return Table().Get(uid); }
    static void Clear() { Table().Clear(); }
};

}  // namespace kavo
