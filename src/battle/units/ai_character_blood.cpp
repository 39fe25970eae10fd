/*
 * Hands a unit's blood bar back to the scene's manager, passes a troop's shield fraction on to
 * that bar, and starts a moving number for a unit's bonus, skipping each step when the manager or
 * bar it needs is absent.
 */
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/blood_bar.h"
#include "battle/units/ai_character_troop.h"

namespace kavo::battle {

void AICharacterBase::ReleaseBloodBar(bool forget) {
    if (m_blood_bar && m_battle_scene_mgr && m_battle_scene_mgr->BloodBarMgr)
        m_battle_scene_mgr->BloodBarMgr->FreeBloodBar(m_blood_bar);
    // The reference outlives the release unless forget is set; once it is cleared, a second call
    // finds no bar and frees nothing.
    if (forget)
        m_blood_bar = {};
}

void AICharacterTroop::SetBloodBarShield(float fraction) {
    if (m_blood_bar)
        m_blood_bar->SetShieldValue(fraction);
}

}  // namespace kavo::battle

#include "battle/data/command_num.h"
#include "battle/data/rts_battle_config.h"

namespace kavo::battle {

void AICharacterBase::ShowCommandNum() {
    if (!m_battle_scene_mgr || !m_battle_scene_mgr->CommandNumMgr)
        return;
    const Ref<CommandNum> number = m_battle_scene_mgr->CommandNumMgr->GetCommandNum();
    if (!number)
        return;
    const RTSBattleConfig& config = Config();
    number->Init(m_bonus, GetNode());
    number->DoMotion(config.command_num_move_distance, config.command_num_move_duration, config.command_num_fade_delay);
}

}  // namespace kavo::battle
