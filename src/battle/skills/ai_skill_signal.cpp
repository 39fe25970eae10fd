/*
 * Directs the attacking troops with a signal flare and speeds them up with timed boosts. A flare
 * picks its target in Init, waits out the delay of its effect and then becomes the controller's
 * current signal, invalidating the one before. A boost takes the static slot of its class in Init,
 * ends the boost it finds there, and adds its value to the troops it serves once it begins. In
 * both, a replaced skill must not undo the state of its successor, which is what the validity flag
 * and the slot comparison are for.
 */
#include "battle/skills/ai_skill_signal.h"

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/units/ai_character_base.h"
#include "platform/engine/node.h"

namespace kavo::battle {

void AISkillSignal::Init(Ref<BattleSceneMgr> mgr, GridPtr grid_location, int32_t range, float duration, float rate,
                         EnumAISkillType type, int32_t value, float scale, int32_t associate_skill_value,
                         float associate_skill_rate) {
    AISkillBase::Init(mgr, std::move(grid_location), range, duration, rate, type, value, scale, associate_skill_value,
                      associate_skill_rate);
    m_validity = true;
    // The search starts from the cell that was cast on. When it finds a building, the flare's
    // location moves to the centre of that building, so GetLocation no longer returns the cast
    // cell.
    m_target = mgr ? mgr->FindEnemyBuilding(m_grid_location, m_range) : Ref<AICharacterBase>{};
    if (m_target)
        m_grid_location = m_target->GetCenterGrid();
}

void AISkillSignal::StartEffect() {
    const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance();
    if (effects) {
        const Ref<AISkillSignal> self(this);
        effects->GetEffect(m_effect_name, GetNode(), false, RTSEffectMgr::EffectCallback([self](Ref<Node> effect) {
                               if (!self || !effect)
                                   return;
                               self->m_effect = effect;
                               // With a target that has a signal point, the effect is moved there;
                               // otherwise it stays where it was loaded under the skill node.
                               if (self->m_target && self->m_target->m_signal_point)
                                   effect->SetPosition(self->m_target->m_signal_point->Position());
                           }));
    }
    // Without its effect in the records the flare is in force at once.
    const RTSEffectInfo* info = EffectInfo();
    Invoke("DoSignal", info ? info->Delay() : 0.0f, [this] { DoSignal(); });
}

void AISkillSignal::DoSignal() {
    if (!m_battle_mgr)
        return;
    if (m_target)
        ShowEffect("signal_drop_building", m_target->GetNode());
    // The older flare is invalidated before the slot changes hands. Its own end then returns early
    // from OnEndSkill and does not cancel the order given by this one.
    if (const Ref<AISkillSignal> current = m_battle_mgr->GetCurrentSignal())
        current->SetValidity(false);
    m_battle_mgr->SetCurrentSignal(Ref<AISkillSignal>(this));
    NotifySignal();
}

// A building order names the target alone. A ground order uses signal_range from the battle
// configuration, not m_range, which only served the search for a building.
void AISkillSignal::NotifySignal() {
    if (!m_battle_mgr)
        return;
    if (m_target)
        m_battle_mgr->NotifySignalToBuilding(m_target);
    else
        m_battle_mgr->NotifySignalToGround(m_grid_location, static_cast<float>(m_battle_mgr->Config().signal_range));
}

// Makes the same choice between building and ground as NotifySignal, but for one troop.
void AISkillSignal::NotifySignalSingle(Ref<AICharacterBase> troop) {
    if (!m_battle_mgr)
        return;
    if (m_target)
        m_battle_mgr->NotifySignalToBuildingSingle(m_target, troop);
    else
        m_battle_mgr->NotifySignalToGroundSingle(m_grid_location, troop,
                                                 static_cast<float>(m_battle_mgr->Config().signal_range));
}

void AISkillSignal::OnEndSkill() {
    // Only the flare still in force tells the troops that the signal is over and empties the
    // controller's slot.
    if (!m_validity || !m_battle_mgr)
        return;
    m_battle_mgr->NotifySignalEnd();
    m_battle_mgr->SetCurrentSignal({});
}

bool AISkillSoliderAddAtkSpeed::Serves(EnumAICharacterType type) const {
    return type == EnumAICharacterType::Solider || type == EnumAICharacterType::Rocket;
}

// Leaves the decision to BattleUtil::IsTank, so the boost follows whatever types that test
// accepts.
bool AISkillTankAddAtkSpeed::Serves(EnumAICharacterType type) const {
    return BattleUtil::IsTank(type);
}

void AISkillAddAtkSpeed::Init(Ref<BattleSceneMgr> mgr, GridPtr grid_location, int32_t range, float duration, float rate,
                              EnumAISkillType type, int32_t value, float scale, int32_t associate_skill_value,
                              float associate_skill_rate) {
    AISkillBase::Init(mgr, std::move(grid_location), range, duration, rate, type, value, scale, associate_skill_value,
                      associate_skill_rate);
    const Ref<AISkillAddAtkSpeed> older = CurrentSlot();
    // The slot is taken before the older boost ends, so the older one finds itself no longer
    // current: it takes off its own value but leaves the hand effects and the slot alone. With
    // 5000 on both, a troop goes from 5000 to 0 here and back to 5000 in Begin.
    CurrentSlot() = Ref<AISkillAddAtkSpeed>(this);
    // The comparison keeps a boost that is initialised twice from ending itself.
    if (older && older != CurrentSlot())
        older->EndSkill();
}

void AISkillAddAtkSpeed::StartEffect() {
    if (!m_battle_mgr)
        return;
    for (const Ref<AICharacterBase>& troop : AIList(m_battle_mgr->m_attacker_troop_list))
        AddBuff(troop);
    // Healing has its own timer because its period is separate from m_rate. A period of 0 means
    // the boost does not heal.
    if (m_associate_skill_rate > 0)
        InvokeRepeating("Heal", m_associate_skill_rate, m_associate_skill_rate, [this] { Heal(); });
}

// Finds the effect by name among the direct children of the hand, or of the troop's node when it
// has no hand. For kind 7 the name would be "effect_skill_7".
Ref<Node> AISkillAddAtkSpeed::HandEffect(const AICharacterBase& troop) const {
    const Ref<Node> hand = troop.m_hand_trans ? troop.m_hand_trans : troop.GetNode();
    const std::string name = "effect_" + m_effect_name;
    for (const Ref<Node>& child : hand->Children())
        if (child->Name() == name)
            return child;
    return {};
}

void AISkillAddAtkSpeed::AddBuff(Ref<AICharacterBase> troop) {
    if (!troop || troop->IsDead() || !Serves(troop->GetCharacterType()))
        return;
    // The value is added to whatever buff the troop has, and OnEndSkill takes it off once. A troop
    // must therefore be passed here only once per boost, or part of the buff would remain.
    troop->SetAttackSpeedBuff(troop->AttackSpeedBuff() + m_value);
    ShowEffect(UnitEffect(), troop->m_shadow_trans ? troop->m_shadow_trans : troop->GetNode());
    // The hand effect is loaded only when none is there, so a boost that replaces another keeps
    // the one already showing.
    if (!HandEffect(*troop))
        if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
            effects->GetEffect(m_effect_name, troop->m_hand_trans ? troop->m_hand_trans : troop->GetNode(), false);
}

void AISkillAddAtkSpeed::Heal() {
    if (!m_battle_mgr)
        return;
    for (const Ref<AICharacterBase>& troop : AIList(m_battle_mgr->m_attacker_troop_list))
        if (troop && !troop->IsDead() && Serves(troop->GetCharacterType()))
            troop->OnHeal(m_associate_skill_value);
}

void AISkillAddAtkSpeed::OnEndSkill() {
    const bool current = CurrentSlot() == Ref<AISkillAddAtkSpeed>(this);
    if (m_battle_mgr) {
        for (const Ref<AICharacterBase>& troop : AIList(m_battle_mgr->m_attacker_troop_list)) {
            if (!troop || !Serves(troop->GetCharacterType()))
                continue;
            // A replaced boost leaves the hand effects to its successor. Dead troops still lose
            // theirs, though their buff is not touched.
            if (current)
                if (const Ref<Node> effect = HandEffect(*troop))
                    if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
                        effects->DestoryEffect(effect);
            if (!troop->IsDead())
                troop->SetAttackSpeedBuff(troop->AttackSpeedBuff() - m_value);
        }
    }
    if (current)
        CurrentSlot() = {};
}

}  // namespace kavo::battle
