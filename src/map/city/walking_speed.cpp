/*
 * Repairs an unusable speed in the caller's own variable, so later calls find the fallback there.
 */
#include "map/city/walking_speed.h"

#include <cmath>

#include "base/console.h"
#include "base/number_format.h"

namespace kavo {

float UsableWalkingSpeed(float& speed, float fallback, std::string_view kind) {
    // The finite test also turns away infinity, which is greater than 0.
    if (std::isfinite(speed) && speed > 0)
        return speed;
    console::LogError(std::string(kind) + ": the walking speed " + FormatFloat(speed) + " cannot move; walking at " +
                      FormatFloat(fallback));
    speed = fallback;
    return speed;
}

}  // namespace kavo
