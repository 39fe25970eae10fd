/*
 * Measures the real time between successive calls and logs it as a numbered warning.
 */
#include "core/log/time_cost.h"

#include <fmt/format.h>

#include "base/number_format.h"
#include "core/log/debuger.h"
#include "platform/engine/clock.h"

namespace kavo {

TimeCost::TimeCost(std::string prefix) : m_prefix(std::move(prefix)), m_time(engine::Time::RealTime()) {}

void TimeCost::LogCost(std::string_view flag) {
    const float cost = engine::Time::RealTime() - m_time;
    Debuger::LogWarning(fmt::format("{}:  {}  {}  {}", m_prefix, flag, m_count++, FormatFloat(cost)));
    // The clock is read again after logging, so the time spent writing the line is not charged to
    // the next interval.
    m_time = engine::Time::RealTime();
}

}  // namespace kavo
