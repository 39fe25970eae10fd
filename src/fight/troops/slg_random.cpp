/*
 * Both overloads forward to the engine's random source; the argument types choose between whole
 * and fractional results.
 */
#include "fight/troops/slg_random.h"

#include "platform/engine/random.h"

namespace kavo::SlgRandom {

int32_t Range(int32_t min, int32_t max) {
    return engine::Random::Range(min, max);
}

float Range(float min, float max) {
    return engine::Random::Range(min, max);
}

}  // namespace kavo::SlgRandom
