/*
 * Turns elapsed real time into a step index, once a frame until the time is up.
 */
#include "ui/controls/tweens/roll.h"

#include "base/arithmetic.h"
#include "platform/engine/clock.h"

namespace kavo {

Routine RollThrough(int64_t count, float seconds, std::function<void(int64_t)> show) {
    if (count <= 0)
        co_return;
    const double start = engine::Time::PreciseRealTime();
    // With zero seconds the loop is skipped, and just the last step shows.
    for (double elapsed = 0; elapsed < seconds; elapsed = engine::Time::PreciseRealTime() - start) {
        // Of 100 steps over 2 s, index 25 is due at 0.5 s. The cap keeps rounding from reaching
        // count.
        show(std::min(Truncate<int64_t>(elapsed / seconds * static_cast<double>(count)), count - 1));
        co_await EndOfFrame();
    }
    show(count - 1);
}

}  // namespace kavo
