/*
 * Keeps the troop-battle creatures in one restartable table that Table() lends out by reference.
 */
#include "fight/ai/slg/c_slg_creature_mgr.h"

#include "base/restart_state.h"

namespace kavo {
namespace {

RestartState<ThingTable<CSlgCreature>> s_table;

}  // namespace

ThingTable<CSlgCreature>& CSlgCreatureMgr::Table() {
    return *s_table;
}

void CSlgCreatureMgr::Reset() {
    s_table.Reset();
}

}  // namespace kavo
