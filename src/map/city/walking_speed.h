#pragma once

#include <string_view>

namespace kavo {

/// The speed a walker moves at. A speed that is not a positive number would never arrive (0) or skip its targets
/// (negative), so `speed` then becomes `fallback`, with a logged error naming the walker's kind.
float UsableWalkingSpeed(float& speed, float fallback, std::string_view kind);

}  // namespace kavo
