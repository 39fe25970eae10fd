/*
 * Folds each frame or request into running counts and sums, from which averages, variance and
 * spike counts are read at report time. Spikes are judged on arrival against earlier samples, so
 * the order of calls matters. Without samples the averages give 0 instead of dividing by zero.
 */
#include "net/log/profile_samples.h"

#include <algorithm>
#include <numeric>

#include "base/arithmetic.h"

namespace kavo {

void FrameRateHistogram::Add(float fps) {
    ++m_counts[std::clamp(FloorToInt(fps), 0, MAX_FRAMERATE_COUNT - 1)];
}

float FrameRateHistogram::Variance() const {
    const auto average_of = [this](auto term) {
        float sum = 0;
        for (int32_t rate = 0; rate < MAX_FRAMERATE_COUNT; ++rate)
            sum += term(static_cast<float>(rate)) * static_cast<float>(m_counts[rate]);
        return sum / static_cast<float>(std::max<int64_t>(1, std::reduce(m_counts.begin(), m_counts.end())));
    };
    // Two frames at 30 and two at 60 give a mean of 45 and a variance of 225.
    const float mean = average_of([](float rate) { return rate; });
    return average_of([mean](float rate) { return (mean - rate) * (mean - rate); });
}

void FrameSamples::Add(float delta_time, float small_drop, float large_drop) {
    const float fps = 1 / delta_time;
    if (FPS_FrameCount > 0) {
        // The large drop is tested first so that a drop counts once: with limits of 10 and 15, 60
        // to 40 is large and 60 to 48 small.
        if (m_previous_fps - fps > large_drop)
            ++spikeLargeCount;
        else if (m_previous_fps - fps > small_drop)
            ++spikeSmallCount;
    }
    m_previous_fps = fps;
    ++FPS_FrameCount;
    FPS_TotalTime += delta_time;
}

float FrameSamples::AverageFps() const {
    return FPS_FrameCount > 0 ? static_cast<float>(FPS_FrameCount) / FPS_TotalTime : 0;
}

int32_t FrameSamples::WifiRate() const {
    const int32_t connected = wifiConnectTime + carrierConnectTime;
    return connected > 0 ? RoundToInt(100.0 * wifiConnectTime / connected) : 0;
}

void RoundTripSamples::Add(float delay, float spike) {
    if (totalProtoCount == 0) {
        // Filling every slot with the first delay gives the average a full ring from the start;
        // after 50, a delay of 150 is 100 above it.
        recentAckList.fill(RoundToInt(delay));
    } else {
        const int64_t recentAvgAckTime =
            std::accumulate(recentAckList.begin(), recentAckList.end(), int64_t{0}) / MAX_RECENTACK_COUNT;
        netSpkieCount += delay - static_cast<float>(recentAvgAckTime) >= spike;
        recentAckList[totalProtoCount % MAX_RECENTACK_COUNT] = RoundToInt(delay);
    }
    ++totalProtoCount;
    totalProtoAckTime += delay;
}

int32_t RoundTripSamples::AverageAck() const {
    return totalProtoCount > 0 ? RoundToInt(totalProtoAckTime / static_cast<float>(totalProtoCount)) : 0;
}

void ProtoData::Add(float delay, bool timed_out) {
    ++count;
    // After 100 and 200 a time-out adds 150, so the average stays at 150.
    totalDelay += timed_out ? ack : delay;
    if (timed_out)
        isTimeOut = static_cast<float>(++timeOutCount) / static_cast<float>(count);
    else
        ack = totalDelay / static_cast<float>(count);
}

}  // namespace kavo
