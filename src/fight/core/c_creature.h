#pragma once

#include <array>
#include <cstdint>

#include "fight/core/c_object.h"

namespace kavo::KavoGame {
class CImpact;
}

namespace kavo {

class IFspCmdType;

/// Index into a creature's property arrays.
enum CreatureProp : int32_t {
    CREATURE_PROPID_ACTORID = 0,
    CREATURE_PROPID_OCC = 1,
    CREATURE_PROPID_LEVEL = 2,
    CREATURE_PROPID_HOLDMONEY_V1 = 3,
    CREATURE_PROPID_WAREMONEY_V1 = 4,
    CREATURE_PROPID_EXP_V1 = 5,
    CREATURE_PROPID_ELO = 6,
    CREATURE_PROPID_DAN = 7,
    CREATURE_PROPID_HPMAXCUR = 8,
    CREATURE_PROPID_HPCUR = 9,
    CREATURE_PROPID_RUNE_ATTACK = 10,
    CREATURE_PROPID_RUNE_DEFENCE = 11,
    CREATURE_PROPID_SUDDENLY_RATE = 12,
    CREATURE_PROPID_CRITICAL_ADDPER = 13,
    CREATURE_PROPID_OCCUPATION = 14,
    CREATURE_PROPID_MOVESPEEDLEVEL = 15,
    CREATURE_PROPID_DIR = 16,
    CREATURE_PROPID_STATE = 17,
    CREATURE_PROPID_HEROCOMBAT_EXP = 18,
    CREATURE_PROPID_HEROCOMBAT_LEVEL = 19,
    CREATURE_PROPID_HEROCOMBAT_SKILLVALUE = 20,
    CREATURE_PROPID_REALCAMP = 21,
    CREATURE_PROPID_ENERGYWORTH = 22,
    CREATURE_PROPID_ENERGY = 23,
    CREATURE_PROPID_ENERGYMAX = 24,
    CREATURE_PROPID_ENERGY_HIT_EARN = 25,
    CREATURE_PROPID_ONHITEARN = 26,
    CREATURE_PROPID_BULLETNUM = 27,
    CREATURE_PROPID_BULLETMAX = 28,
    CREATURE_PROPID_ACCELERATE = 29,
    CREATURE_PROPID_INDEX = 30,
    CREATURE_SHIELD = 31,
    CREATURE_PROPID_DAMAGE_REDUCTION = 32,
    CREATURE_PROPID_DAMAGE_INCREASE = 33,
    CREATURE_PROPID_MAX = 34,
};

/// The common base of heroes, monsters and troop-battle creatures: properties with their bonuses, state bits,
/// skills, impacts, damage and death. The operations are the class tree's slots; their rules belong to the creature's
/// own parts.
class CCreature : public CObject {
public:
    using CObject::CObject;

    bool IsCreature() const override { return true; }

    virtual bool IsAi() const { return false; }
    virtual int32_t GetModelID() const { return 0; }
    virtual void ApplyAttrs(int32_t /*propType*/, int32_t /*nNewValue*/, int32_t /*nOldValue*/) {}
    virtual int32_t GetPropNum(int32_t propType) const;
    virtual void SetPropNum(int32_t propType, int32_t nValue);
    virtual void AddPropNum(int32_t propType, int32_t nValue);
    virtual void InitPropNum(int32_t propType, int32_t nValue);
    virtual bool IsCanDoAction() const { return !IsDie(); }
    virtual bool isEnemy(const CCreature& other) const;
    virtual void OnDamage(int32_t /*damage*/, CCreature* /*attacker*/, bool /*critical*/, int32_t /*skillId*/,
                          KavoGame::CImpact* /*impact*/, bool /*fadeOutdamage*/, bool /*headShot*/) {}
    virtual void OnCauseDamage(int32_t /*damage*/, CCreature* /*target*/, int32_t /*skillId*/) {}
    virtual void OnDie(CCreature* /*killer*/) {}
    virtual void HealthIncrement(int32_t /*increment*/, CCreature* /*sender*/, bool /*critical*/, bool /*isBuff*/,
                                 int32_t /*nSkillID*/, bool /*headShot*/) {}
    virtual int32_t GetMaxImpactNum() const { return 0; }
    virtual void BeHit(CCreature* /*sender*/, int32_t /*damage*/) {}
    virtual int32_t GetSkillLvBySkillId(int32_t /*skillId*/) const { return 0; }
    /// Hands a logic command to the creature's command handling; false when it refused it.
    virtual bool PushCommand(const IFspCmdType& /*cmd*/) { return false; }

    bool IsDie() const override { return GetPropNum(CREATURE_PROPID_HPCUR) < 1; }

protected:
    std::array<int32_t, CREATURE_PROPID_MAX> m_props{};
    /// Per-property bonus in thousandths.
    std::array<int32_t, CREATURE_PROPID_MAX> m_propPer{};
};

}  // namespace kavo
