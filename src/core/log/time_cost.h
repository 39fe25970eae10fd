#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavo {

/// A stopwatch that writes to the debug log.
class TimeCost {
public:
    explicit TimeCost(std::string prefix);

    /// Logs the real time since the previous mark, and starts again.
    void LogCost(std::string_view flag);

private:
    std::string m_prefix;
    float m_time;
    int32_t m_count = 0;
};

}  // namespace kavo
