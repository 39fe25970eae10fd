#pragma once

#include "fight/core/c_creature.h"

namespace kavo {

/// A monster of a fight; its kind tests answer by its monster row. Uids count from 1 in every fight.
class CMonster : public CCreature {
public:
    explicit CMonster(int64_t uid) : CCreature(EThingType::THINGCLASS_MONSTER, uid) {}

    bool IsMonster() const override { return true; }
};

}  // namespace kavo
