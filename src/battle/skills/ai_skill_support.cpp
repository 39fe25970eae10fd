/*
 * Heals and shields the attackers, paralyses towers and lures defenders to a decoy. Heal, shield
 * and palsy choose their units once, when the effect starts, and keep them in a list, so later
 * movement in or out of the circle changes nothing. The taunt instead scans again at an interval
 * and adds newcomers. What was put on units is taken off in OnEndSkill through the stored lists,
 * which therefore have to match exactly what was applied.
 */
#include "battle/skills/ai_skill_support.h"

#include <algorithm>

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/units/ai_character_tower.h"
#include "battle/units/ai_character_troop.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "ui/facade/wrappers/qz_util_nodes.h"

namespace kavo::battle {

void AISkillHeal::StartEffect() {
    AISkillBase::StartEffect();
    if (!m_battle_mgr)
        return;
    // Troops are picked at the cast. One that leaves the circle goes on being healed, and one that
    // enters later gets nothing.
    for (const Ref<AICharacterBase>& troop : AIList(m_battle_mgr->m_attacker_troop_list))
        if (troop && !troop->IsDead() && InCircle(*troop))
            m_heal_troop_list.push_back(troop);
}

// Run by the repeating timer of Begin, so a heal whose rate is 0 restores nothing. Troops that
// died since the cast are skipped.
void AISkillHeal::TakeEffect() {
    for (const Ref<AICharacterBase>& troop : AIList(m_heal_troop_list))
        if (troop && !troop->IsDead())
            troop->OnHeal(m_value);
}

void AISkillShield::Init(Ref<BattleSceneMgr> mgr, GridPtr grid_location, int32_t range, float duration, float rate,
                         EnumAISkillType type, int32_t value, float scale, int32_t associate_skill_value,
                         float associate_skill_rate) {
    AISkillBase::Init(mgr, std::move(grid_location), range, duration, rate, type, value, scale, associate_skill_value,
                      associate_skill_rate);
    // StartEffect builds the shields from this value, so it has to be set before Begin.
    m_cur_value = m_value;
}

void AISkillShield::StartEffect() {
    AISkillBase::StartEffect();
    if (!m_battle_mgr)
        return;
    for (const Ref<AICharacterBase>& unit : AIList(m_battle_mgr->m_attacker_troop_list)) {
        const Ref<AICharacterTroop> troop = unit.As<AICharacterTroop>();
        if (!troop || troop->IsDead() || !InCircle(*troop))
            continue;
        // Every troop gets a shield object of its own with the full value; with 200 and three
        // troops, each has 200 and they do not share a pool.
        auto shield = std::make_shared<RTSTroopShiled>(m_cur_value);
        // The two lists grow together, so that the same index gives a troop and its shield when
        // they are removed.
        m_troop_list.push_back(troop);
        m_shield_list.push_back(shield);
        troop->AddShield(shield);
    }
}

void AISkillShield::OnEndSkill() {
    AISkillBase::OnEndSkill();
    for (size_t i = 0; i < m_troop_list.size(); ++i)
        if (const Ref<AICharacterTroop> troop = m_troop_list[i])
            troop->RemoveShield(m_shield_list[i]);
}

void AISkillPalsy::Init(Ref<BattleSceneMgr> mgr, GridPtr grid_location, int32_t range, float duration, float rate,
                        EnumAISkillType type, int32_t value, float scale, int32_t associate_skill_value,
                        float associate_skill_rate) {
    AISkillBase::Init(mgr, std::move(grid_location), range, duration, rate, type, value, scale, associate_skill_value,
                      associate_skill_rate);
    m_in_skill_tower.clear();
}

void AISkillPalsy::StartEffect() {
    AISkillBase::StartEffect();
    if (!m_battle_mgr)
        return;
    for (const Ref<AICharacterBase>& unit : AIList(m_battle_mgr->m_defender_tower_list)) {
        const Ref<AICharacterTower> tower = unit.As<AICharacterTower>();
        if (!tower || !InCircle(*tower))
            continue;
        // Each AddInPalsy here is answered by one ReduceInPalsy at the end, so the tower is
        // recorded in the same step.
        m_in_skill_tower.push_back(tower);
        tower->AddInPalsy();
    }
}

void AISkillPalsy::OnEndSkill() {
    AISkillBase::OnEndSkill();
    for (const Ref<AICharacterTower>& tower : m_in_skill_tower)
        if (tower)
            tower->ReduceInPalsy();
}

void AISkillTaunt::StartEffect() {
    // The decoy is a unit, and units need their controller.
    if (!m_battle_mgr)
        throw MissingObjectError("a decoy needs the battle controller");
    if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance()) {
        const Ref<AISkillTaunt> self(this);
        // The effect is loaded under the controller's effect root instead of the skill node, so it
        // outlives that node and can still play its closing animation. It has to be moved to the
        // cast point for the same reason.
        effects->GetEffect(m_effect_name, m_battle_mgr->EffectRoot(), false,
                           RTSEffectMgr::EffectCallback([self](Ref<Node> effect) {
                               if (!self || !effect)
                                   return;
                               self->m_effect = effect;
                               effect->SetPosition(self->GetNode()->Position());
                           }));
    }
    // Without its effect the decoy stands on the skill node.
    const Ref<Node> body = m_effect ? m_effect : GetNode();
    m_taunt_ai = body->AddComponent<AICharacterBase>();
    // The decoy gets its number, map, controller and side before its Init, as an invincible unit
    // of the attackers.
    m_taunt_ai->SetID(m_battle_mgr->GetAssignedID());
    m_taunt_ai->SetAStarMap(m_battle_mgr->NavigateMap());
    m_taunt_ai->SetBattleSceneMgr(m_battle_mgr);
    m_taunt_ai->IsInvincible = true;
    m_taunt_ai->SetIsAttacker(true);
    m_taunt_ai->Init();
    // The start delay is 0, so the first scan does not wait for a full interval. Enemies that come
    // into range later are found by the following scans.
    InvokeRepeating("TauntEnemyInRange", 0, TauntInterval, [this] { TauntEnemyInRange(); });
}

void AISkillTaunt::TauntEnemyInRange() {
    if (!m_battle_mgr || !m_taunt_ai)
        return;
    const Vector3 centre = LocationPosition();
    auto consider = [&](const AIList& list) {
        for (const Ref<AICharacterBase>& unit : AIList(list)) {
            // An enemy already in the set is skipped, so it is taunted once per skill, and it
            // stays taunted even if it leaves the range.
            if (!unit || unit->IsDead() ||
                std::find(m_taunted_ai_set.begin(), m_taunted_ai_set.end(), unit) != m_taunted_ai_set.end())
                continue;
            if (BattleUtil::IsCircleIntersectRect(centre, static_cast<float>(m_range), *unit))
                Taunt(unit);
        }
    };
    consider(m_battle_mgr->m_defender_troop_list);
    consider(m_battle_mgr->m_defender_tower_list);
}

void AISkillTaunt::Taunt(Ref<AICharacterBase> enemey) {
    m_taunted_ai_set.push_back(enemey);
    enemey->Taunted(m_taunt_ai);
}

void AISkillTaunt::CancelTaunt(Ref<AICharacterBase> enemey) {
    if (enemey && m_taunt_ai)
        enemey->CancelTaunted(m_taunt_ai);
}

void AISkillTaunt::CancelTaunt() {
    // Walks a copy, so the loop stays valid if releasing a unit changes the set.
    for (const Ref<AICharacterBase>& unit : std::vector<Ref<AICharacterBase>>(m_taunted_ai_set))
        CancelTaunt(unit);
}

void AISkillTaunt::OnEndSkill() {
    if (m_effect) {
        const Ref<engine::Animator> animator = m_effect->GetComponentInChildren<engine::Animator>();
        // The animator is switched on to play the closing clip, and the effect is handed back
        // after the length of that clip. The callback switches it off again for the next use of
        // the pooled node. Without an animator the delay is 0.
        if (animator)
            animator->SetEnabled(true);
        const float closing = animator ? QZUtil::GetAnimationClipLength(animator, "EFF_skill6_ani") : 0.0f;
        if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
            effects->DestoryEffect(m_effect, closing, Delegate<void()>([animator] {
                                       if (animator)
                                           animator->SetEnabled(false);
                                   }));
        m_effect = {};
    }
    // The taunted units are released while the decoy still exists, because CancelTaunted needs it
    // to know which taunt to lift.
    CancelTaunt();
    // The effect node goes back to its pool; the decoy must not go with it.
    if (m_taunt_ai)
        engine::Destroy(m_taunt_ai);
    m_taunt_ai = {};
}

}  // namespace kavo::battle
