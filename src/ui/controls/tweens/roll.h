#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/routine.h"

namespace kavo {

/// Spreads `count` steps evenly over real seconds, and shows the one that is due once a frame. Steps that fall between
/// two frames are skipped, but the last always shows.
Routine RollThrough(int64_t count, float seconds, std::function<void(int64_t index)> show);

}  // namespace kavo
