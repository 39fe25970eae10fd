#pragma once

#include <cstdint>
#include <memory>

#include "fight/core/c_thing.h"

namespace kavo {

class CCreature;

/// Files every thing of a fight in the table of its kind and finds it again by kind and uid. Uids are unique only
/// within a kind, so every lookup names the kind.
namespace CThingMgr {

/// A thing that is not of its kind's class, or of a kind without a table, is ignored.
void AddThing(EThingType type, int64_t uid, const std::shared_ptr<CThing>& thing);
/// Destroys the thing. Troop-battle creatures have no removal.
void RemoveThing(EThingType type, int64_t uid);
std::shared_ptr<CThing> GetThing(EThingType type, int64_t uid);
/// Heroes, monsters and troop-battle creatures only.
std::shared_ptr<CCreature> GetCreature(EThingType type, int64_t uid);
/// The same without a share of it, for a look that keeps nothing.
CCreature* FindCreature(EThingType type, int64_t uid);
/// The hero of that uid, else the monster.
std::shared_ptr<CCreature> GetCreature(int64_t uid);
/// Empties the tables of heroes, monsters, map areas and skill objects, destroying their things, after the
/// timelines have let go of theirs. Troop-battle creatures stay.
void CleanUp();

}  // namespace CThingMgr
}  // namespace kavo
