/*
 * Turns frame times, request round trips and console errors into one JSON report per window, sent
 * through the log manager. Samples gather between reports; a frame that finds the window old
 * enough, closing the statistics, or a map change while they are closed ends the window, which
 * zeroes its samples. Console messages may arrive on any thread, so their counters are atomic. The
 * loading time goes out separately, as its own event.
 */
#include "net/log/profile_mgr.h"

#include "base/arithmetic.h"
#include "base/number_format.h"
#include "base/parse.h"
#include "core/json/json_object.h"
#include "net/log/log_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/sdk/android_device_info.h"

namespace kavo {
namespace {

constexpr float deltaTimeThreshold = 1e-5f;

/// A float with its own seven digits, not those of the double that it widens to.
JSONObject Figure(float value) {
    // 0.1f widened directly would print as 0.10000000149011612; going through its text gives 0.1.
    // JSON has no infinity or NaN, so these become 0.
    return JSONObject(std::isfinite(value) ? ParseDouble(FormatFloat(value)) : 0);
}

JSONObject Figure(int32_t value) {
    return JSONObject(value);
}

JSONObject Section(std::initializer_list<std::pair<std::string_view, JSONObject>> members) {
    JSONObject section = JSONObject::Object();
    for (const auto& [name, value] : members)
        section.SetField(name, value);
    return section;
}

JSONObject DescribeRequests(const OrderedMap<std::string, ProtoData>& requests) {
    JSONObject list = JSONObject::Array();
    for (const auto& [name, data] : requests)
        if (data.count > 0)
            list.Add(Section({{"cmd", JSONObject::StringJson(name)},
                              {"ack", Figure(data.ack)},
                              {"isTimeOut", Figure(data.isTimeOut)}}));
    return list;
}

/// How far a traffic counter has moved since `last`, which it then replaces.
int32_t TakeFlow(int64_t& last, int64_t now) {
    // A counter that went from 5,000 to 7,500 gives 2,500 and leaves 7,500 as the next starting
    // point.
    return static_cast<int32_t>(now - std::exchange(last, now));
}

}  // namespace

ProfileMgr& ProfileMgr::GetInstance() {
    static ProfileMgr instance;
    return instance;
}

// The traffic counters start at their present values, so the first report holds only what flowed
// since construction.
ProfileMgr::ProfileMgr() : lastRxBytes(GetRxBytes()), lastTxBytes(GetTxBytes()) {
    sdk::AndroidDeviceInfo::RegisterTempEvent();
    console::AddListener({this, &ProfileMgr::CountLogMessage});
}

ProfileMgr::~ProfileMgr() {
    console::RemoveListener({this, &ProfileMgr::CountLogMessage});
}

void ProfileMgr::OpenStatistic(bool isOpen) {
    isStart = isOpen;
    if (isOpen)
        StartStatisticTime = engine::Time::GameTime();
    else
        Report();
}

void ProfileMgr::UpdateTime(float deltaTime) {
    // The negated comparison also rejects NaN, and a zero time would make the rate below infinite.
    if (!isStart || !(deltaTime > deltaTimeThreshold))
        return;
    m_frames.Add(deltaTime, Spkie_SmallSpkieValue, Spkie_LargeSpkieValue);
    allFrameRate.Add(1 / deltaTime);

    const engine::Reachability network = engine::Device::NetworkReachability();
    // These count frames, not seconds: each comparison adds 1 or 0, and a frame without a
    // connection adds to neither.
    m_frames.carrierConnectTime += network == engine::Reachability::MobileData;
    m_frames.wifiConnectTime += network == engine::Reachability::LocalNetwork;

    if (engine::Time::GameTime() - StartStatisticTime >= maxReportDuration)
        Report();
}

void ProfileMgr::AddProtoData(std::string_view name, float delay, bool isTimeOut) {
    protoDic[name].Add(delay, isTimeOut);
    // A time-out has no answer to measure, so it enters the figures of its name but not the
    // overall average or spike count.
    if (!isTimeOut)
        m_round_trips.Add(delay, Net_SpikeValue);
}

void ProfileMgr::Report() {
    // A window under the minimum is discarded rather than merged into the next, except for its
    // traffic: the byte counters move only when a window is described.
    if (engine::Time::GameTime() - StartStatisticTime >= minReportDuration)
        LogManager::CBLog("performancedata", DescribeWindow());
    ResetWindow();
}

void ProfileMgr::SetLoadEndTime(float time) {
    if (isDownloadRes)
        return;
    // A load from 2.5 to 6.25 seconds is reported as 3,750 milliseconds.
    const JSONObject startInfo = Section({{"deviceLv", Figure(m_client.deviceLv)},
                                          {"launchTime", Figure(0)},
                                          {"loadingTime", Figure(RoundToInt((time - LoadingStartTime) * 1000))}});
    LogManager::CBLog("performanceStartInfo", Section({{"startInfo", startInfo}}).ToString());
}

void ProfileMgr::SetMapType(std::optional<std::string> mapType) {
    if (mapType == m_client.mapType)
        return;
    m_client.mapType = std::move(mapType);
    if (!isStart)
        Report();
}

int32_t ProfileMgr::GetMemKB() const {
    return sdk::AndroidDeviceInfo::GetMemory();
}

int64_t ProfileMgr::GetRxBytes() const {
    return sdk::AndroidDeviceInfo::GetRxBytes();
}

int64_t ProfileMgr::GetTxBytes() const {
    return sdk::AndroidDeviceInfo::GetTxBytes();
}

float ProfileMgr::GetTemperatureAndroid() const {
    return sdk::AndroidDeviceInfo::GetCPUTemp();
}

void ProfileMgr::CountLogMessage(console::Level level, std::string_view /*text*/) {
    if (!isStart)
        return;
    m_exception_count += level == console::Level::Exception;
    errCnt += level == console::Level::Error;
}

// Reading the flows moves the traffic counters, so a second call would report only the bytes since
// the first. It must run before the samples are reset.
std::string ProfileMgr::DescribeWindow() {
    const JSONObject client = Section(
        {{"deviceLv", Figure(m_client.deviceLv)}, {"mapType", JSONObject::StringJson(m_client.mapType.value_or(""))}});
    const JSONObject perf = Section({{"fpsAvg", Figure(m_frames.AverageFps())},
                                     {"fpsVar", Figure(allFrameRate.Variance())},
                                     {"spikeSmall", Figure(m_frames.spikeSmallCount)},
                                     {"spikeLarge", Figure(m_frames.spikeLargeCount)},
                                     {"mem", Figure(static_cast<float>(GetMemKB()) / 1024)}});
    const JSONObject net = Section({{"wifiRate", Figure(m_frames.WifiRate())},
                                    {"ackAvg", Figure(m_round_trips.AverageAck())},
                                    {"spikeCnt", Figure(m_round_trips.netSpkieCount)},
                                    {"inFlow", Figure(TakeFlow(lastRxBytes, GetRxBytes()))},
                                    {"outFlow", Figure(TakeFlow(lastTxBytes, GetTxBytes()))}});
    return Section({{"client", client},
                    {"perf", perf},
                    {"net", net},
                    {"crash", Section({{"cnt", Figure(m_exception_count.load())}})},
                    {"proto", DescribeRequests(protoDic)},
                    {"other", Section({{"errCnt", Figure(errCnt.load())}})}})
        .ToString();
}

void ProfileMgr::ResetWindow() {
    m_frames = {};
    m_round_trips = {};
    for (auto& [name, data] : protoDic)
        data = {};
    m_exception_count = 0;
    errCnt = 0;
    StartStatisticTime = engine::Time::GameTime();
}

}  // namespace kavo
