/*
 * Carries a hit from its raw number to lost health and, if it kills, to death. OnDamage takes off
 * the shield's share, lets impacts on both sides alter the rest, pays the attacker's life steal
 * and ends in HealthIncrement, which heals and KillSelf call directly. Damage stays positive until
 * OnDamage negates it for that last call.
 */
#include "fight/ai/skills/c_impact.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_monster.h"
#include "fight/core/creature_tables.h"
#include "fight/sync/fsp_commands.h"

namespace kavo {

void CCreature::OnDamage(int32_t damage, CCreature* attacker, bool critical, int32_t skillId, KavoGame::CImpact* impact,
                         bool fadeOutdamage, bool headShot) {
    // Strong locals: a hook or the death may drop either side from its table.
    const std::shared_ptr<CThing> self = shared_from_this();
    const std::shared_ptr<CThing> hitter = attacker ? attacker->shared_from_this() : nullptr;
    damage = CalculateShield(damage);
    BeHit(attacker, damage);
    // Checked after the shield is spent and the taunt updated, so an unbreakable creature still
    // loses shield. A fully absorbed hit of 0 goes on through the hooks.
    if (damage >= 1 && CheckState(DState::State_Unbreakable))
        return;
    if (impact && !impact->IsOvertimed())
        if (KavoGame::CImpactLogic* logic = impact->GetLogic())
            logic->onDamage(*impact, *this, attacker, damage, skillId, impact);
    impactOnDamage(damage, attacker, skillId, impact, fadeOutdamage);
    if (attacker) {
        // Takes damage by reference, so a change made here counts for both life steal and the
        // health loss.
        attacker->ImpactOnDamageTarget(damage, this, skillId);
        attacker->OnCauseDamage(damage, this, skillId);
    }
    HealthIncrement(WrappingSubtract(0, damage), attacker, critical, false, skillId, headShot);
}

int32_t CCreature::CalculateShield(int32_t damage) {
    const int32_t shield = GetPropNum(CREATURE_SHIELD);
    if (shield <= 0)
        return damage;
    const int32_t rest = std::max(0, WrappingSubtract(damage, shield));
    // Shield 30 against damage 50 leaves rest 20 and shield 30 + 20 - 50 = 0; shield 80 leaves
    // rest 0 and shield 30.
    SetPropNum(CREATURE_SHIELD, WrappingSubtract(WrappingAdd(shield, rest), damage));
    return rest;
}

void CCreature::OnDamageTarget(int32_t& damage, CCreature* target, int32_t skillId) {
    ImpactOnDamageTarget(damage, target, skillId);
    OnCauseDamage(damage, target, skillId);
}

void CCreature::OnCauseDamage(int32_t damage, CCreature* target, int32_t skillId) {
    if (damage < 1 || skillId < 1)
        return;
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId);
    const int32_t blood = row ? row->BloodNum : 0;
    if (blood < 1)
        return;
    // BloodNum is a percentage: 250 damage at 10 heals 25. The 64-bit product keeps a large hit
    // from overflowing.
    const int32_t heal = Truncate(static_cast<double>(int64_t{damage} * blood) * 0.01);
    // With the target as sender the heal number shows, since broadcastHealAndDamageMsg drops
    // messages whose sender and receiver are the same.
    if (heal > 0)
        HealthIncrement(heal, target, false, false, skillId, false);
}

void CCreature::HealthIncrement(int32_t increment, CCreature* sender, bool critical, bool /*isBuff*/,
                                int32_t /*nSkillID*/, bool headShot) {
    const int32_t hp = GetPropNum(CREATURE_PROPID_HPCUR);
    broadcastHealAndDamageMsg(sender, this, critical, increment, false);
    const int32_t next = WrappingAdd(hp, increment);
    const int32_t max = GetPropNum(CREATURE_PROPID_HPMAXCUR);
    if (increment >= 0) {
        // The inner max keeps the upper bound at 0 or more, as std::clamp needs.
        SetPropNum(CREATURE_PROPID_HPCUR, std::clamp(next, 0, std::max(max, 0)));
        return;
    }
    SetPropNum(CREATURE_PROPID_HPCUR, std::min(std::max(next, 0), max));
    // Health must have been above zero before the hit, so hitting a creature already at zero does
    // not run OnDie again.
    if (hp > 0 && GetPropNum(CREATURE_PROPID_HPCUR) < 1) {
        if (IsMonster() && headShot)
            ShowHeadShotHud();
        OnDie(sender);
    }
}

void CCreature::broadcastHealAndDamageMsg(CCreature* sender, CCreature* target, bool criticalHit, int32_t hp,
                                          bool /*isBuff*/) {
    if (!target || sender == target)
        return;
    eHUDType type = eHUDType::NONE;
    if (hp >= 1)
        type = eHUDType::FIGHT_ADDBLOOD;
    else if (sender && sender->IsMaster())
        type = criticalHit ? eHUDType::ENEMY_ONCRIT : eHUDType::ENEMY_ONHIT;
    else if (target->IsMaster())
        type = eHUDType::HERO_ONHIT;
    else
        return;
    CmdFspUIHead cmd;
    cmd.type = 4;
    cmd.hudType = type;
    // Damage arrives negative and brings its own minus sign, so only heals get a sign added.
    cmd.hudText = type == eHUDType::FIGHT_ADDBLOOD ? "+" + std::to_string(hp) : std::to_string(hp);
    target->SendHead(cmd);
}

void CCreature::ShowHeadShotHud() {
    CmdFspUIHead cmd;
    cmd.type = 4;
    cmd.hudType = eHUDType::ENEMY_HEADSHOOT;
    cmd.hudText = "爆头";
    SendHead(cmd);
}

void CCreature::OnDie(CCreature* /*killer*/) {
    ImpactOnDieDisplay();
    if (!CActionMgr::CanDoNextAction(*this, 0))
        CActionMgr::InterruptCurrentAction(*this);
    SetHeadVisible(false);
    DoStop();
    if (m_mtBase) {
        CmdFspLife life;
        life.state = false;
        life.realCampId = getCampId();
        if (const auto* monster = dynamic_cast<const CMonster*>(this))
            life.monsterType = static_cast<eMonsterType>(monster->GetMonsterType());
        m_mtBase->DoCmd(life);
    }
    // Heroes and monsters enter their own death in their overrides; the experience hook changes nothing.
}

// Goes straight to HealthIncrement, past shield, State_Unbreakable and impact hooks. Being its own
// sender, the creature shows no number.
void CCreature::KillSelf() {
    HealthIncrement(WrappingSubtract(0, GetHP()), this, false, false, 0, false);
}

}  // namespace kavo
