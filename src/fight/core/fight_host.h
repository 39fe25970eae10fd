#pragma once

#include <cstdint>

#include "fight/core/installed_slot.h"

namespace kavo {

/// What the logic asks of the host that runs it: its clocks, the pace of its steps, and its switches, the level
/// editor's among them. Without a host every clock reads 0, the pace is left alone and every switch is off.
class FightHost : public InstalledSlot<FightHost> {
public:
    /// The wall clock in milliseconds since 1970.
    virtual int64_t WallClockMs() const { return 0; }
    /// Whole seconds of UTC wall-clock time since 1970. It only stamps what the logic makes and decides nothing,
    /// since no two clients read the same.
    virtual int32_t WallClockSeconds() const { return 0; }
    /// The server's tick count in milliseconds.
    virtual int64_t ServerTickMs() const { return 0; }
    /// The fixed step, which drives the logic's frames, and the time scale, which a forced pause sets to 0.
    virtual void SetFixedStep(float /*seconds*/) {}
    virtual void SetTimeScale(float /*scale*/) {}

    /// Cooldowns kept by the logic, the animated camera, and aiming by the stick's direction.
    virtual bool CooldownsOn() const { return false; }
    virtual bool CameraUsesAnimator() const { return false; }
    virtual bool FreeMode() const { return false; }
    /// The level editor, which places and plays by hand; its cell grid shows, and it hears that the fight is under
    /// way.
    virtual bool Editing() const { return false; }
    virtual void ShowEditorCells() {}
    virtual void EditorCombatStarted() {}
};

}  // namespace kavo
