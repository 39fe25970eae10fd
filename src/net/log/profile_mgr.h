#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/console.h"
#include "base/ordered_map.h"
#include "net/log/profile_samples.h"

namespace kavo {

/// Gathers frame-rate, memory, network and error statistics in windows of a few seconds and reports each window as
/// an analytics event. It also reports the loading time.
class ProfileMgr {
public:
    static ProfileMgr& GetInstance();

    ProfileMgr();
    ProfileMgr(const ProfileMgr&) = delete;
    ProfileMgr& operator=(const ProfileMgr&) = delete;
    ~ProfileMgr();

    /// Opening starts a window; closing reports it.
    void OpenStatistic(bool isOpen);
    void UpdateTime(float deltaTime);
    /// One round trip of the request `name`; `delay` is in milliseconds.
    void AddProtoData(std::string_view name, float delay, bool isTimeOut);
    /// Ends the window, reporting it unless it is too short, and starts the next.
    void Report();

    /// Real times since start-up. A start that downloaded resources reports no loading time.
    void SetLoadStartTime(float time) { LoadingStartTime = time; }
    void SetLoadEndTime(float time);
    void SetIsDownLoadRes(bool isDownload) { isDownloadRes = isDownload; }

    void SetDeviceLv(int32_t level) { m_client.deviceLv = level; }
    void SetMapType(std::optional<std::string> mapType);

    int32_t GetMemKB() const;
    int64_t GetRxBytes() const;
    int64_t GetTxBytes() const;
    float GetTemperatureAndroid() const;

    /// Seconds of game time.
    float minReportDuration = 1;
    float maxReportDuration = 10;
    /// Drops of the frame rate from one frame to the next.
    float Spkie_SmallSpkieValue = 10;
    float Spkie_LargeSpkieValue = 15;
    /// Milliseconds above the recent average.
    float Net_SpikeValue = 100;

private:
    struct ClientInfo {
        int32_t deviceLv = 0;
        std::optional<std::string> mapType;
    };

    void CountLogMessage(console::Level level, std::string_view text);
    std::string DescribeWindow();
    void ResetWindow();

    float StartStatisticTime = 0;
    float LoadingStartTime = 0;
    bool isDownloadRes = false;
    ClientInfo m_client;

    FrameRateHistogram allFrameRate;
    FrameSamples m_frames;
    RoundTripSamples m_round_trips;
    OrderedMap<std::string, ProtoData> protoDic;
    int64_t lastRxBytes = 0;
    int64_t lastTxBytes = 0;

    // The log calls back on whichever thread wrote to it.
    std::atomic<bool> isStart = false;
    std::atomic<int32_t> m_exception_count = 0;
    std::atomic<int32_t> errCnt = 0;
};

}  // namespace kavo
