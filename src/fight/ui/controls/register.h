#pragma once

namespace kavo {

/// The components of the battle controls and the heads that templates name.
void RegisterBattleUi();

}  // namespace kavo
