#pragma once

#include "fight/core/c_creature.h"

namespace kavo {

/// A monster of a fight; its kind tests answer by its monster row. Uids count from 1 in every fight.
class CMonster : public CCreature {
public:
    explicit CMonster(int64_t uid) : CCreature(EThingType::THINGCLASS_MONSTER, uid) {}

    bool IsMonster() const override { return true; }
    /// The share of its max HP, in percent, at or below which a boss no longer faints; below 1 none.
    int32_t GetFaintPercent() const { return m_faintPercent; }
    void SetFaintPercent(int32_t percent) { m_faintPercent = percent; }

private:
    int32_t m_faintPercent = 0;
};

}  // namespace kavo
