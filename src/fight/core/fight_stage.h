#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "fight/core/installed_slot.h"

namespace kavo {

/// What the logic asks of the stage around the fight: the loading panel, the hand-over to the players, the room's
/// number and the result, the warnings across the screen, the stage's shots and events, the scene's own events,
/// captions and cut-scenes. Without a stage nothing shows, the load stands at 0 and no shot is current.
class FightStage : public InstalledSlot<FightStage> {
public:
    /// How far the scene's load has come, 0 to 1, and the loading panel showing a player's progress.
    virtual float MapLoadProgress() const { return 0; }
    virtual void LoadingProgress(float /*progress*/) {}
    /// The fight is handed to the players: the panels, the music or the tutorial's note, the editor.
    virtual void ControlStarted(bool /*tutorial*/) {}
    /// The number of the room that the server made.
    virtual void ShowRoomId(int32_t /*roomId*/) {}
    /// The result panel shows.
    virtual void ShowResult() {}

    /// The warning of enemies ahead.
    virtual void ShowEnemyWarning() {}
    /// The boss warning; what it gives closes that warning, and is empty when there was none to show.
    virtual std::function<void()> ShowBossWarning() { return {}; }

    /// The stage's current shot, -1 without one.
    virtual int32_t CurrentShot() const { return -1; }
    /// A shot that waits for a trigger goes on.
    virtual void ReleaseShotWait() {}
    /// A stage event by its table id, in the current shot.
    virtual void TriggerStageEvent(int32_t /*shotId*/, int32_t /*eventId*/) {}
    /// A scene's own event, which the stage's table names by the scene object's name, a kind and its parameter.
    virtual void TriggerSceneEvent(std::string_view /*gameName*/, int32_t /*type*/, std::string_view /*para*/) {}
    /// A caption across the screen for `ms` milliseconds.
    virtual void ShowCaption(const std::string& /*text*/, int32_t /*ms*/) {}
    /// The cut-scenes give back the monsters they borrowed, before the fight's tables let them go.
    virtual void ReleaseTimelines() {}
};

}  // namespace kavo
