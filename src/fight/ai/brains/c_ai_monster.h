#pragma once

#include "fight/ai/brains/c_ai_creature.h"

namespace kavo {

/// The brain of a monster. The monster runs it each frame unless it is paused.
class CAiMonster : public CAiCreature {
public:
    /// Set once the monster has entered its rage.
    bool _triggerRage = false;
};

}  // namespace kavo
