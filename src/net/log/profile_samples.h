#pragma once

#include <array>
#include <cstdint>

/// The running sums behind the performance reports.
namespace kavo {

/// How many frames ran at each whole rate.
class FrameRateHistogram {
public:
    void Add(float fps);
    /// 0 without samples.
    float Variance() const;

private:
    static constexpr int32_t MAX_FRAMERATE_COUNT = 100;

    std::array<int64_t, MAX_FRAMERATE_COUNT> m_counts{};
};

/// The frames of one window.
struct FrameSamples {
    /// A rate that falls by more than `small_drop` or `large_drop` from one frame to the next is a spike.
    void Add(float delta_time, float small_drop, float large_drop);
    float AverageFps() const;
    /// The percentage of the connected frames that were on a local network.
    int32_t WifiRate() const;

    int32_t FPS_FrameCount = 0;
    float FPS_TotalTime = 0;
    float m_previous_fps = 0;
    int32_t spikeSmallCount = 0;
    int32_t spikeLargeCount = 0;
    int32_t wifiConnectTime = 0;
    int32_t carrierConnectTime = 0;
};

/// The answered requests of one window. Times are in milliseconds.
struct RoundTripSamples {
    static constexpr int32_t MAX_RECENTACK_COUNT = 30;

    /// A delay of `spike` or more above the recent average is a spike.
    void Add(float delay, float spike);
    int32_t AverageAck() const;

    int32_t totalProtoCount = 0;
    float totalProtoAckTime = 0;
    std::array<int32_t, MAX_RECENTACK_COUNT> recentAckList{};
    int32_t netSpkieCount = 0;
};

/// The requests of one name in one window.
struct ProtoData {
    /// A time-out counts as a round trip of average length.
    void Add(float delay, bool timed_out);

    float ack = 0;
    /// The share of time-outs, as it was at the last of them.
    float isTimeOut = 0;
    int32_t count = 0;
    float totalDelay = 0;
    int32_t timeOutCount = 0;
};

}  // namespace kavo
