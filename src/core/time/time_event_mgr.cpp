/*
 * Counts time events down with the frame time, calls them when they are due, and keeps the
 * server's tick time running between messages. RegisterEvent and ResetEvent fill a map keyed by
 * id; Update first carries out the queued removals, then hands each event that is not paused to
 * Advance. An event that has run out is queued by Advance and leaves the map at the next update.
 */
#include "core/time/time_event_mgr.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "core/time/timer_manager.h"

namespace kavo {
namespace {

constexpr int32_t kMinutesPerDay = 24 * 60;
constexpr int32_t kDawnMinute = 6 * 60;
constexpr int32_t kDuskMinute = 18 * 60;
constexpr int64_t kServerUtcOffset = 8 * kSecondsPerHour;

}  // namespace

uint32_t CTimeEventMgr::RegisterEvent(float fDueTime, float fLifeTime, float fInterval, int32_t iIterations,
                                      TimeEventCallback kFunction, Value objArguments) {
    // The counter is raised before use, so the first id is 1. An event that ResetEvent already
    // made under this id stays as it is, and the arguments given here are dropped.
    const uint32_t id = ++m_uiStartID;
    if (!m_kTimeEventMap.Contains(id))
        ResetEvent(id, fDueTime, fLifeTime, fInterval, iIterations, std::move(kFunction), std::move(objArguments));
    return id;
}

void CTimeEventMgr::ResetEvent(uint32_t uiEventID, float fDueTime, float fLifeTime, float fInterval,
                               int32_t iIterations, TimeEventCallback kFunction, Value objArguments) {
    // A removal still queued from before would otherwise delete the renewed event at the next
    // update.
    std::erase(m_kDelayRemoveEventList, uiEventID);
    // An existing event is overwritten in place, so whoever holds its pointer sees the new values;
    // its pause is lifted too.
    std::shared_ptr<CTimeEvent>& event = m_kTimeEventMap[uiEventID];
    if (!event)
        event = std::make_shared<CTimeEvent>();
    *event = {.m_uiID = uiEventID,
              .m_kFunction = std::move(kFunction),
              .m_objArguments = std::move(objArguments),
              .m_iIterations = iIterations,
              .m_fInterval = fInterval,
              .m_fDueTime = fDueTime,
              .m_fLifeTime = fLifeTime,
              .m_fLeftLifeTime = fLifeTime};
}

// Until the next update GetEvent still finds the event, and one that a callback unregisters may
// still be called later in the same frame.
void CTimeEventMgr::UnRegisterEvent(uint32_t uiID) {
    if (std::ranges::count(m_kDelayRemoveEventList, uiID) == 0)
        m_kDelayRemoveEventList.push_back(uiID);
}

void CTimeEventMgr::PauseEvent(uint32_t uiID, bool isPaused) {
    if (const auto event = GetEvent(uiID))
        event->m_isPaused = isPaused;
}

void CTimeEventMgr::UnInitModule() {
    m_kTimeEventMap.Clear();
    m_kDelayRemoveEventList.clear();
}

void CTimeEventMgr::Clear() {
    UnInitModule();
    m_uiStartID = 0;
    m_dwTickCoutTime = 0;
    m_totalFdTime = 0;
    m_nCurGameServerTime = -1;
}

void CTimeEventMgr::Update(float /*fTime*/, float fDTime) {
    for (const uint32_t id : std::exchange(m_kDelayRemoveEventList, {}))
        m_kTimeEventMap.Remove(id);

    // The loop walks a copy of the ids and looks each one up again, so changes to the map cannot
    // upset it. Events added meanwhile first count down in the next update.
    tmpKeys.clear();
    for (const auto& entry : m_kTimeEventMap)
        tmpKeys.push_back(entry.first);
    // A callback may add events or drop them all.
    for (size_t i = 0; i < tmpKeys.size(); ++i)
        if (const auto event = GetEvent(tmpKeys[i]); event && !event->m_isPaused)
            Advance(*event, fDTime);

    // Added after the callbacks, which therefore still read the tick time of the frame before.
    m_totalFdTime += fDTime;
}

// With a delay of 1, life time 0, interval 2, two iterations and frames of 0.5 s, the calls come
// in frames 2 and 6, and the second one retires the event.
void CTimeEventMgr::Advance(CTimeEvent& event, float delta_time) {
    event.m_fDueTime -= delta_time;
    if (event.m_fDueTime > 0)
        return;

    event.m_fLeftLifeTime -= delta_time;
    const bool window_ends = event.m_fLeftLifeTime <= 0;
    // The count drops only when a window ends and only while it is positive, so an endless event
    // never reaches its last call.
    const bool is_last_call = window_ends && event.m_iIterations > 0 && --event.m_iIterations == 0;
    if (window_ends && !is_last_call) {
        event.m_fDueTime = event.m_fInterval;
        event.m_fLeftLifeTime = event.m_fLifeTime;
    }

    // Also when the callback fails: with no iterations left the event would count as endless.
    const ScopeExit retire([&] {
        if (!is_last_call)
            return;
        event.m_isPaused = true;
        UnRegisterEvent(event.m_uiID);
    });
    event.m_kFunction(Value(event.m_objArguments));
}

void CTimeEventMgr::SetServerTime(int64_t dwTickCoutTime, int64_t disTime) {
    m_dwTickCoutTime = dwTickCoutTime;
    m_disTime = disTime;
    m_totalFdTime = 0;
}

int64_t CTimeEventMgr::GetServerTickCountTime() const {
    return WrappingAdd(m_dwTickCoutTime, Truncate<int64_t>(m_totalFdTime * 1000));
}

bool CTimeEventMgr::IsGameTimeDay() const {
    // The remainder of -1 is -1 in C++, which lies before dawn. A value of 1800 becomes 360, the
    // first minute of the day.
    const int32_t minute = m_nCurGameServerTime % kMinutesPerDay;
    return minute >= kDawnMinute && minute < kDuskMinute;
}

DateTime CTimeEventMgr::TransformServerTimeToDateTime(int32_t nServerTime) {
    // The offset is added to the timestamp itself, so 0 reads as 08:00 on 1 January 1970. The sum
    // is 64 bits wide and cannot overflow for an int32_t input.
    return DateTime::FromUnixSeconds(kServerUtcOffset + nServerTime);
}

std::string CTimeEventMgr::ChangeServerTime2Data(int32_t nServerTime) {
    return TransformServerTimeToDateTime(nServerTime).Format("yyyy-MM-dd HH:mm:ss");
}

std::string CTimeEventMgr::ChangeServerTime2DataSimple(int32_t nServerTime) {
    return TransformServerTimeToDateTime(nServerTime).Format("yyyy-MM-dd");
}

int32_t CTimeEventMgr::GetCurTime() {
    return static_cast<int32_t>(TimerManager::UnixTime());
}

int64_t CTimeEventMgr::getNowTick() {
    return TimerManager::AccUnixTime() + kSecondsBeforeUnixEpoch * 1000;
}

}  // namespace kavo
