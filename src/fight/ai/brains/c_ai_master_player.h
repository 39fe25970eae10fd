#pragma once

#include "fight/ai/brains/c_ai_creature.h"

namespace kavo {

/// The auto-play brain of the user's hero.
class CAiMasterPlayer : public CAiCreature {
public:
    /// Whether the brain lets its hero leave shooting combat.
    bool CanExitShoot = true;
    /// The brain plays the hero; off, the player steers it.
    bool IsAiMode = false;
};

}  // namespace kavo
