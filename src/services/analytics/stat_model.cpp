/*
 * Keeps the two times and the validity of a load and works out its length when asked.
 */
#include "services/analytics/stat_model.h"

#include "base/arithmetic.h"
#include "platform/engine/clock.h"

namespace kavo::StatModel {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

float m_begin_time = 0;
float m_end_time = 0;
bool m_is_valid_load = false;

}  // namespace

void SetLoadBeginTime(float time) {
    m_begin_time = time;
}

void SetLoadEndTime(float time) {
    m_end_time = time;
}

void SetValidLoad(bool valid) {
    m_is_valid_load = valid;
}

int32_t GetLoadTotalTime() {
    if (!m_is_valid_load)
        return Truncate((m_end_time - m_begin_time) * -kMillisecondsPerSecond);
    // An end before the begin is left over from an earlier load, so the clock stands in: begin 8,
    // end 5 and now 10 give 2000.
    const float end = m_end_time >= m_begin_time ? m_end_time : engine::Time::RealTime();
    return Truncate((end - m_begin_time) * kMillisecondsPerSecond);
}

}  // namespace kavo::StatModel
