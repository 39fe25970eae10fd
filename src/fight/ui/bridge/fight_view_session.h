#pragma once

#include "fight/core/session_slot.h"

namespace kavo {

/// The presentation's state of one fight: the battle controls' held shooting controls, which the hero's moves and
/// aim read. The host begins a fresh one as the logic starts a fight (`MasterControls::FightBegins`) and drops it
/// as the logic leaves it (`FightEnds`), so a control held when a fight ended is not held in the next.
///
/// What the presentation keeps across fights, on purpose, stays with its classes: the interface's roots and screen
/// measures (`GUIMgr`), the entity handles, the photo roots' positions and the stage events' serial numbers, which
/// only ever count up, the scene-event manager of the current scene, the rotation table and the pooled arrays of
/// the maths helpers, and the text builder.
struct FightViewSession : SessionSlot<FightViewSession> {
    bool m_isPressShooting = false;
    bool m_isPressShootAndCollet = false;
};

}  // namespace kavo
