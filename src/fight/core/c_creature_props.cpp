/*
 * Connects changes of a creature's properties to what the player sees. The two Init methods fill
 * static tables, one for players and one for monsters, that map a property id to a handler taking
 * the creature, the new value and the old one. The tables belong to the class and not to a
 * creature, so Init has to run before changes are looked up in them. Player handlers refresh on
 * each call, while monster handlers first check that the value differs.
 */
#include "fight/core/c_creature.h"
#include "fight/core/c_monster_prop.h"
#include "fight/core/c_player_prop.h"
#include "fight/core/master_controls.h"
#include "fight/sync/fg_event_system_mgr.h"

namespace kavo {

void CPlayerProp::Init() {
    OrderedMap<int32_t, CCreature::ChangeRoutines>& routines = CCreature::m_dicPlayerDataChangedRoutines;
    routines.Set(CREATURE_PROPID_HPCUR, OnChangeHPCur);
    routines.Set(CREATURE_PROPID_HPMAXCUR, OnChangeHPMaxCur);
    routines.Set(CREATURE_PROPID_MOVESPEEDLEVEL, OnChangeMoveSpeed);
    routines.Set(CREATURE_PROPID_ENERGY, OnChangeEnergy);
    routines.Set(CREATURE_PROPID_BULLETNUM, OnChangeBullet);
}

namespace {

/// A hero's gauges show on the battle controls.
void ShowGauge(const CCreature& creature, PlayerGauge gauge) {
    // Other creatures can pass through the same handlers; the check keeps them off the battle
    // controls.
    if (creature.IsPlayer())
        MasterControls::Current().GaugeChanged(creature, gauge);
}

}  // namespace

void CPlayerProp::OnChangeHPCur(CCreature& creature, int32_t /*nNew*/, int32_t /*nOld*/) {
    creature.UpdateHeadHP();
    ShowGauge(creature, PlayerGauge::Health);
}

void CPlayerProp::OnChangeHPMaxCur(CCreature& creature, int32_t nNew, int32_t nOld) {
    // The values passed on are maxima, not current health; that works because OnChangeHPCur reads
    // neither.
    OnChangeHPCur(creature, nNew, nOld);
}

void CPlayerProp::OnChangeMoveSpeed(CCreature& /*creature*/, int32_t /*nNew*/, int32_t /*nOld*/) {}

void CPlayerProp::OnChangeEnergy(CCreature& creature, int32_t /*nNew*/, int32_t /*nOld*/) {
    ShowGauge(creature, PlayerGauge::Energy);
}

void CPlayerProp::OnChangeBullet(CCreature& creature, int32_t /*nNew*/, int32_t /*nOld*/) {
    ShowGauge(creature, PlayerGauge::Bullets);
}

void CPlayerProp::OnChangeState(CCreature& /*creature*/, int32_t /*nNew*/, int32_t /*nOld*/) {}

void CMonsterProp::Init() {
    OrderedMap<int32_t, CCreature::ChangeRoutines>& routines = CCreature::m_dicMonsterDataChangedRoutines;
    routines.Set(CREATURE_PROPID_HPMAXCUR, OnChangeHPMaxCur);
    routines.Set(CREATURE_PROPID_HPCUR, OnChangeHPCur);
    routines.Set(CREATURE_PROPID_REALCAMP, OnChangeRealCamp);
}

// A new maximum refreshes the head bar but raises no boss event, unlike a change of current
// health.
void CMonsterProp::OnChangeHPMaxCur(CCreature& creature, int32_t nNew, int32_t nOld) {
    if (nNew != nOld)
        creature.UpdateHeadHP();
}

void CMonsterProp::OnChangeHPCur(CCreature& creature, int32_t nNew, int32_t nOld) {
    if (nNew == nOld)
        return;
    // The event carries the boss's id and not its health, so a listener has to look the value up.
    if (creature.IsRealBoss())
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::BossHPChanged, creature.GetId());
    creature.UpdateHeadHP();
}

void CMonsterProp::OnChangeRealCamp(CCreature& creature, int32_t nNew, int32_t nOld) {
    if (nNew != nOld)
        creature.UpdateCamp();
}

}  // namespace kavo
