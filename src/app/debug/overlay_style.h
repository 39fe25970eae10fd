#pragma once

#include "platform/engine/gui/gui.h"

namespace kavo {

/// The colour of the figures that are drawn straight over the game.
inline constexpr Color kOverlayRed{1, 0, 0, 1};

}  // namespace kavo
