#pragma once

#include <cstdint>

#include "fight/sync/singleton.h"

namespace kavo {

/// Runs a stage's shots (waves) in order, each with its start events and completion. Registered by name at the fight's
/// start-up; its work is not built yet: no shot is ever current.
class GameShotMgr final : public ServerSingleton<GameShotMgr> {
public:
    void SetWaitTrigger(bool active) { WaitTrigger = active; }
    int32_t GetCurShotID() const { return -1; }

    /// Set while a shot waits for the trigger that releases it.
    bool WaitTrigger = false;
};

}  // namespace kavo
