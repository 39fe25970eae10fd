#pragma once

#include <cstdint>

/// The end of a fight as the client shows it: the tear-down of the scene, the things, the panels and the logic, and
/// the switch between the fight and the home side with its cameras, sound and scripts.
namespace kavo::CGlobalCommonMgr {

/// Tears the fight down: spawning, scene, things and UI, then the logic and the presentation stop. With
/// `needSwitchGame` it also returns to the home side, unless the stage was scene 3. `bForce` is not used.
void ForceLeaveMapDestroy(bool bForce, bool needSwitchGame);

/// True for the home and world-map side, which also tears the fight down.
void SwitchGameScene(bool isSLG, int32_t lastMapId);

/// Returns to the home side for a restart, which may come before the fight's services exist.
void OnReload();

}  // namespace kavo::CGlobalCommonMgr
