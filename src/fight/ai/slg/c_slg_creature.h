#pragma once

#include "fight/core/c_creature.h"

namespace kavo {

/// A creature of a troop battle.
class CSlgCreature : public CCreature {
public:
    explicit CSlgCreature(int64_t uid) : CCreature(EThingType::THINGCLASS_SLGCREATURE, uid) {}

    bool IsSlgCreature() const override { return true; }
};

}  // namespace kavo
