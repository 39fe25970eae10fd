#pragma once

#include <cstdint>
#include <memory>

#include "base/enum_names.h"

namespace kavo {

/// The kinds of thing in a fight. A thing's kind decides the table that holds it and the order the scene ticks it.
enum class EThingType : int32_t {
    THINGCLASS_NONE = 0,
    THINGCLASS_ACTOR = 1,
    THINGCLASS_MONSTER = 2,
    THINGCLASS_BARRIER = 3,
    THINGCLASS_Skill = 4,
    THINGCLASS_MAPAREA = 5,
    THINGCLASS_SLGCREATURE = 6,
    THINGCLASS_MAX = 7,
};

/// The root of everything that takes part in the fight's logic: a kind and an id unique within that kind. The rest
/// of the fight asks the type tests rather than inspecting classes. `Destory` is a change of state; the thing stays
/// alive while anything holds it.
class CThing : public std::enable_shared_from_this<CThing> {
public:
    CThing(EThingType classId, int64_t uid) : m_classId(classId), m_uId(uid) {}
    CThing(const CThing&) = delete;
    CThing& operator=(const CThing&) = delete;
    virtual ~CThing() = default;

    int64_t GetId() const { return m_uId; }
    EThingType GetClassId() const { return m_classId; }

    virtual void Destory() {}

    virtual bool IsMaster() const { return false; }
    virtual bool IsCreature() const { return false; }
    virtual bool IsPilar() const { return false; }
    virtual bool IsHookSkill() const { return false; }
    virtual bool IsFlySkill() const { return false; }
    virtual bool IsBarrierSkill() const { return false; }
    virtual bool IsSpeical() const { return false; }
    virtual bool IsFlyReach() const { return false; }
    virtual bool IsPlayer() const { return false; }
    virtual bool IsMonster() const { return false; }
    virtual bool IsPoliceCar() const { return false; }
    virtual bool IsCanDestroyPoliceCar() const { return false; }
    virtual bool IsOilDrum() const { return false; }
    virtual bool IsTreasureChest() const { return false; }
    virtual bool IsNormalMonster() const { return false; }
    virtual bool IsBoss() const { return false; }
    virtual bool IsRealBoss() const { return false; }
    virtual bool IsBarrier() const { return false; }
    virtual bool IsMapAreaObj() const { return false; }
    virtual bool IsSlgCreature() const { return false; }
    virtual bool IsDelaySkill() const { return false; }

protected:
    EThingType m_classId;
    int64_t m_uId;
};

}  // namespace kavo
