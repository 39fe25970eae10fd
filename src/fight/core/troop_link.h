#pragma once

#include <cstdint>
#include <memory>

#include "fight/core/installed_slot.h"

namespace kavo {

class CCreature;
class CThing;

/// How the logic reaches the troop battles, which step with its frames but live beside it: their creatures are
/// things of their own kind, in their own table. The host installs the troops' link before the first fight; without
/// one there are no troop creatures and nothing to step.
class TroopLink : public InstalledSlot<TroopLink> {
public:
    /// Files a troop creature under its uid; the first filed under a uid stays.
    virtual void Add(int64_t /*uid*/, const std::shared_ptr<CThing>& /*thing*/) {}
    virtual CCreature* Find(int64_t /*uid*/) { return nullptr; }
    /// The troop teams step in each logic frame, after the fight's scene.
    virtual void EnterFrame(int32_t /*frameIndex*/) {}
};

}  // namespace kavo
