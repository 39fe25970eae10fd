#pragma once

#include <cstdint>
#include <memory>

#include "fight/core/thing_table.h"
#include "fight/troops/c_slg_creature.h"

namespace kavo {

/// The troop creatures by uid. They outlive a fight's clean-up; a team that goes drops its own.
class CSlgCreatureMgr {
public:
    static ThingTable<CSlgCreature>& Table();
    /// The first creature filed under a uid stays.
    static void Add(int64_t uId, std::shared_ptr<CSlgCreature> monster) {
        if (!Get(uId))
            Table().Add(uId, std::move(monster));
    }
    static std::shared_ptr<CSlgCreature> Get(int64_t uId) { return Table().Get(uId); }
    /// Ends the creature's view and forgets it.
    static bool Remove(int64_t uId) { return Table().Remove(uId); }
    /// Forgets every creature without ending anything, as a restart leaves the table of a fresh start.
    static void Reset();
};

/// Links the troop battles to the fight's logic unless they are linked.
void InstallTroopLink();

}  // namespace kavo
