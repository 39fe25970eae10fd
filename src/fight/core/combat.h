#pragma once

#include <cstdint>
#include <vector>

#include "base/logic/fixed_math.h"
#include "base/ordered_map.h"

namespace kavo::KavoGame {
class CImpact;
}

namespace kavo {

class CCreature;

/// The damage rule of the fight: attack against defence with two configured factors, then the critical bonus, the
/// skill level, the target's reduction and the attacker's increase, rounded in that order.
namespace Combat {

/// Stores the damage on the impact's logic; false, storing nothing, without a damage logic, an attacker or the
/// impact's skill-data row.
bool GetResultImpact(CCreature* attacker, CCreature* defencer, KavoGame::CImpact* impact, int32_t skillId,
                     bool criticalFlag);
/// The damage alone, for a skill-data row's damage factor `levelFactor`.
int32_t CalcDamage(const CCreature& attacker, const CCreature& defencer, int32_t levelFactor, bool critical);
/// `rand` is a draw in [0, 1000).
bool isCriticalHit(const CCreature* me, const CCreature* obj, int32_t rand);

}  // namespace Combat

/// The death effects of monsters.
namespace CombatSound {

inline const std::vector<int32_t> sCombatNormalMonsterDieSound = {340000016, 340000017};
inline const OrderedMap<int32_t, int32_t> sSpecialMonsterDieSound = {
    {140008, 340000018}, {120001, 340000019}, {120002, 340000020}, {120003, 340000020}, {120004, 340000019}};

}  // namespace CombatSound
}  // namespace kavo
