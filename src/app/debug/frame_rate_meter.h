#pragma once

#include "platform/engine/clock.h"

namespace kavo {

/// Frames per second of real time, measured over intervals of half a second.
class FrameRateMeter {
public:
    void Restart() {
        m_frames = 0;
        m_interval_start = engine::Time::PreciseRealTime();
    }

    void CountFrame() {
        ++m_frames;
        const double elapsed = engine::Time::PreciseRealTime() - m_interval_start;
        if (elapsed <= kInterval)
            return;
        m_fps = static_cast<float>(m_frames / elapsed);
        Restart();
    }

    /// That of the last whole interval.
    float Fps() const { return m_fps; }

private:
    static constexpr double kInterval = 0.5;

    double m_interval_start = 0;
    int32_t m_frames = 0;
    float m_fps = 0;
};

}  // namespace kavo
