#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/delegate.h"
#include "base/singleton.h"
#include "platform/engine/value.h"

namespace kavo {

using TimeEventCallback = Delegate<void(const Value&)>;

/// A callback that, after a delay, is called in every frame of an active window; the window may repeat. With a life
/// time of 0 each window is a single call. Times are in seconds.
struct CTimeEvent {
    uint32_t m_uiID = 0;
    TimeEventCallback m_kFunction;
    Value m_objArguments;
    /// The windows still to run; 0 or less is without end.
    int32_t m_iIterations = 1;
    /// The pause between two windows.
    float m_fInterval = -1;
    /// Until the window starts; below 0 inside it.
    float m_fDueTime = 0;
    float m_fLifeTime = 0;
    float m_fLeftLifeTime = 0;
    bool m_isPaused = false;
};

/// The fight mode's scheduler of time events, and its view of the server's time.
class CTimeEventMgr : public ServerSingleton<CTimeEventMgr> {
public:
    /// Gives the next id, also when `ResetEvent` has already taken it and nothing is added.
    uint32_t RegisterEvent(float fDueTime, float fLifeTime, float fInterval, int32_t iIterations,
                           TimeEventCallback kFunction, Value objArguments = {});
    /// Sets the event of that id up anew, making it when there is none and cancelling a pending removal.
    void ResetEvent(uint32_t uiEventID, float fDueTime, float fLifeTime, float fInterval, int32_t iIterations,
                    TimeEventCallback kFunction, Value objArguments = {});
    /// Takes effect at the start of the next update.
    void UnRegisterEvent(uint32_t uiID);
    void PauseEvent(uint32_t uiID, bool isPaused);
    std::shared_ptr<CTimeEvent> GetEvent(uint32_t uiID) const { return m_kTimeEventMap.Get(uiID); }

    /// Drops the events.
    void UnInitModule();
    /// Also restarts the ids and forgets the server's times.
    void Clear();

    void Update(float fTime, float fDTime) override;

    /// The server's tick time in milliseconds; it then runs on with the frames.
    void SetServerTime(int64_t dwTickCoutTime, int64_t disTime);
    int64_t GetServerTickCountTime() const;

    /// The time of day in the game's world, in minutes; -1 while unknown, which counts as night.
    void SetServerGameTime(int32_t nTimeMin) { m_nCurGameServerTime = nTimeMin; }
    int32_t GetServerGameTime() const { return m_nCurGameServerTime; }
    /// The time of day moves only when the server says so.
    void UpdateServerGameTime(const Value& /*Arguments*/) {}
    bool IsGameTimeDay() const;

    /// Unix seconds in the server's time zone, UTC+8: "2024-03-05 07:09:02" and "2024-03-05".
    static DateTime TransformServerTimeToDateTime(int32_t nServerTime);
    static std::string ChangeServerTime2Data(int32_t nServerTime);
    static std::string ChangeServerTime2DataSimple(int32_t nServerTime);

    /// The device's clock in Unix seconds, and in milliseconds since the year 1.
    static int32_t GetCurTime();
    static int64_t getNowTick();

private:
    void Advance(CTimeEvent& event, float delta_time);

    OrderedMap<uint32_t, std::shared_ptr<CTimeEvent>> m_kTimeEventMap;
    std::vector<uint32_t> m_kDelayRemoveEventList;
    /// The ids that an update visits; a member only so that its memory is reused.
    std::vector<uint32_t> tmpKeys;
    uint32_t m_uiStartID = 0;
    int64_t m_dwTickCoutTime = 0;
    float m_totalFdTime = 0;
    int64_t m_disTime = 0;
    int32_t m_nCurGameServerTime = -1;
};

}  // namespace kavo
