#pragma once

#include <cstdint>

/// Moves between the fight side and the home side. Until the fight mode has maps, that is only cameras and listeners.
namespace kavo::CGlobalCommonMgr {

/// True for the home and world-map side.
void SwitchGameScene(bool isSLG, int32_t lastMapId);

/// Returns to the home side for a restart, which may come before the fight's services exist.
void OnReload();

}  // namespace kavo::CGlobalCommonMgr
