#pragma once

#include "ui/facade/rivo/core.h"

/// Switching the depth test of whole windows, so that no model in the scene can hide them.
namespace kavo::RIVO {

/// For the widgets and canvas graphics of the subtree. Switching on restores the very materials that sprites had.
/// `inner` has no effect.
void SwitchUIZTest(Ref<Node> trans, bool inner, bool is_on);
void LoadCloseZTestMat();
/// `origin` or its twin, whichever is in the wanted state. A twin without the test is made once and kept.
Ref<engine::Material> GetZTestSwitchMat(Ref<engine::Material> origin, bool is_on);

}  // namespace kavo::RIVO
