#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "fight/ai/brains/c_ai_creature.h"

namespace kavo {

/// The brain of a monster. The monster runs it each frame unless it is paused.
class CAiMonster : public CAiCreature {
public:
    /// Set once the monster has entered its rage.
    bool _triggerRage = false;
    /// The boss's skill sequence; none when it has none.
    std::optional<std::vector<int32_t>> _fixedSkillSeq;
    /// The next entry of the sequence; wraps to 0.
    int32_t _skillSeqIndex = 0;
};

}  // namespace kavo
