#include "fight/core/c_creature.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_monster_prop.h"
#include "fight/core/c_player_prop.h"
#include "fight/ui/fg_event_system_mgr.h"

namespace kavo {
namespace {

void RefreshHead(CCreature& creature, int32_t /*now*/, int32_t /*before*/) {
    creature.UpdateHeadHP();
}

void Nothing(CCreature& /*creature*/, int32_t /*now*/, int32_t /*before*/) {}

}  // namespace

void CPlayerProp::Init() {
    // The joystick panel reads the hero's numbers itself; the head bar is told here.
    CCreature::m_dicPlayerDataChangedRoutines.Set(CREATURE_PROPID_HPCUR, RefreshHead);
    CCreature::m_dicPlayerDataChangedRoutines.Set(CREATURE_PROPID_HPMAXCUR, RefreshHead);
    CCreature::m_dicPlayerDataChangedRoutines.Set(CREATURE_PROPID_MOVESPEEDLEVEL, Nothing);
    CCreature::m_dicPlayerDataChangedRoutines.Set(CREATURE_PROPID_ENERGY, Nothing);
    CCreature::m_dicPlayerDataChangedRoutines.Set(CREATURE_PROPID_BULLETNUM, Nothing);
}

void CMonsterProp::Init() {
    CCreature::m_dicMonsterDataChangedRoutines.Set(CREATURE_PROPID_HPMAXCUR,
                                                   [](CCreature& c, int32_t now, int32_t before) {
                                                       if (now != before)
                                                           c.UpdateHeadHP();
                                                   });
    CCreature::m_dicMonsterDataChangedRoutines.Set(
        CREATURE_PROPID_HPCUR, [](CCreature& c, int32_t now, int32_t before) {
            if (now == before)
                return;
            if (c.IsRealBoss())
                FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::BossHPChanged, c.GetId());
            c.UpdateHeadHP();
        });
    CCreature::m_dicMonsterDataChangedRoutines.Set(CREATURE_PROPID_REALCAMP,
                                                   [](CCreature& c, int32_t now, int32_t before) {
                                                       if (now != before)
                                                           c.UpdateCamp();
                                                   });
}

}  // namespace kavo
