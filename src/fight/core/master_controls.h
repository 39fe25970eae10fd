#pragma once

#include <cstdint>
#include <memory>

#include "fight/core/installed_slot.h"

namespace kavo {

class CCreature;
class LogicView;

/// The gauges of the master's battle controls that follow a property of the hero.
enum class PlayerGauge : int32_t { Health = 0, Energy = 1, Bullets = 2 };

/// What the logic tells the master's battle controls and asks of them: the held controls, the stances and casts
/// that take the stick, the gauges, cooldowns and warnings, and the auto-play. Without controls nothing is held and
/// the auto-play is off.
class MasterControls : public InstalledSlot<MasterControls> {
public:
    /// A fight begins: the controls drop what they held in the last one.
    virtual void FightBegins() {}
    /// The fight is left: the controls drop what they held in it.
    virtual void FightEnds() {}
    /// The master's view exists: the camera follows it and the controls show and drive it.
    virtual void MasterViewCreated(const std::shared_ptr<LogicView>& /*view*/) {}

    /// Whether the master's shoot control is held, which the hero's moves report to its view.
    virtual bool ShootHeld() const { return false; }
    /// The master enters or leaves the shooting stance: the control's state and the camera's transition.
    virtual void ShootStance(bool /*entering*/) {}
    /// The master casts a skill at `target` (null for none): the controls take the stick again when it ends.
    virtual void MasterCasts(const CCreature* /*target*/) {}
    /// A hit takes the master over: the controls send the held stick again afterwards, and warn of the attack.
    virtual void MasterHit() {}
    virtual void ShowHitWarning() {}

    /// A property behind one of the gauges changed for a hero.
    virtual void GaugeChanged(const CCreature& /*hero*/, PlayerGauge /*gauge*/) {}
    /// A skill's cooldown of `seconds`.
    virtual void ShowSkillCooldown(int32_t /*heroId*/, int32_t /*skillId*/, float /*seconds*/) {}
    /// Whether the shoot-and-collect control shows, while something to collect is in reach.
    virtual void ShowShootCollect(bool /*active*/) {}

    /// Whether the user has the auto-play on.
    virtual bool AutoPlayOn() const { return false; }
    /// The controls follow the master's fight as the auto-play leads it.
    virtual void UpdateMasterBattle() {}
};

}  // namespace kavo
