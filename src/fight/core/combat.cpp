/*
 * Works out the damage of a hit in fixed point from the attributes of both creatures and stores it
 * on the impact's logic. GetResultImpact loads the configured factors, turns away incomplete
 * input, picks the damage factor for the attacker's skill level and calls CalcDamage. The factors
 * stay in FightProcessState; CalcDamage reads them without loading them, so a direct caller
 * depends on an earlier load.
 */
#include "fight/core/combat.h"

#include "fight/ai/skills/c_impact.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_creature.h"
#include "fight/core/creature_tables.h"
#include "fight/core/fight_session.h"

namespace kavo {

using KavoGame::Fixed;
namespace FixedMath = KavoGame::FixedMath;

namespace {

constexpr int32_t kHundred = 100;

void LoadFactors() {
    FightProcessState& kept = FightProcessState::Get();
    // The table is read once per flag. A missing factor reads as 0 and is kept as well, so the
    // table has to be loaded before the first hit.
    if (kept.m_isLoadFactor)
        return;
    kept.m_factorX = FixedMath::Create(CreatureTables::Factor(0));
    kept.m_factorY = FixedMath::Create(CreatureTables::Factor(1));
    kept.m_isLoadFactor = true;
}

}  // namespace

int32_t Combat::CalcDamage(const CCreature& attacker, const CCreature& defencer, int32_t levelFactor, bool critical) {
    const Fixed attack = FixedMath::Create(attacker.GetPropNum(CREATURE_PROPID_RUNE_ATTACK));
    const Fixed defence = FixedMath::Create(defencer.GetPropNum(CREATURE_PROPID_RUNE_DEFENCE));
    const FightProcessState& kept = FightProcessState::Get();
    // Both branches meet when attack equals defence. With a factorY of 0.5, attack 100 against
    // defence 40 gives 60 + 20 = 80, and attack 40 against defence 100 gives 20.
    Fixed damage = attack < defence ? FixedMath::Mul(attack, kept.m_factorY)
                                    : (attack - defence) + FixedMath::Mul(defence, kept.m_factorY);
    damage = FixedMath::Mul(damage, kept.m_factorX);
    if (critical) {
        // The attribute is a percentage on top of the full damage: 50 multiplies it by 1.5.
        const float bonus = static_cast<float>(attacker.GetPropNum(CREATURE_PROPID_CRITICAL_ADDPER)) / 100.0f;
        damage = FixedMath::Mul(damage, FixedMath::One + FixedMath::Create(bonus));
    }
    // Also a percentage, but of the whole: 120 multiplies by 1.2, and 0 leaves no damage.
    damage = FixedMath::Mul(damage, FixedMath::Create(static_cast<float>(levelFactor) / 100.0f));
    // A reduction of 30 leaves 70 percent. From 100 upwards the clamp leaves 0, so a hit never
    // turns into negative damage here; a negative reduction raises the damage.
    if (const int32_t reduction = defencer.GetPropNum(CREATURE_PROPID_DAMAGE_REDUCTION); reduction != 0)
        damage = FixedMath::Div(FixedMath::Mul(damage, FixedMath::Create(std::max(kHundred - reduction, 0))),
                                FixedMath::Create(kHundred));
    if (const int32_t increase = attacker.GetPropNum(CREATURE_PROPID_DAMAGE_INCREASE); increase != 0)
        damage = FixedMath::Div(FixedMath::Mul(damage, FixedMath::Create(std::max(increase + kHundred, 0))),
                                FixedMath::Create(kHundred));
    return FixedMath::ToInt(damage);
}

bool Combat::GetResultImpact(CCreature* attacker, CCreature* defencer, KavoGame::CImpact* impact, int32_t skillId,
                             bool criticalFlag) {
    LoadFactors();
    KavoGame::CImpactLogic* logic = impact ? impact->GetLogic() : nullptr;
    if (!logic || !logic->IsDamagesImpact() || !attacker || !defencer)
        return false;
    const KavoGame::SkillDataCsvInfo* data = CreatureTables::SkillData(impact->m_skillDataId);
    if (!data)
        return false;
    const int32_t factor = data->GetDamageFactorBySkillLv(attacker->GetSkillLvBySkillId(skillId));
    // The critical flag counts only for rows marked as a normal attack; other skills ignore it.
    logic->SetDamageNew(*impact, CalcDamage(*attacker, *defencer, factor, data->IsNormalAttack && criticalFlag));
    return true;
}

bool Combat::isCriticalHit(const CCreature* me, const CCreature* obj, int32_t rand) {
    // The target only has to be present; its attributes play no part in the chance.
    return me && obj && me->GetPropNum(CREATURE_PROPID_SUDDENLY_RATE) >= rand;
}

}  // namespace kavo
