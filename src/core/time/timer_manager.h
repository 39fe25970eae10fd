#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/delegate.h"
#include "core/manager/manager_base.h"
#include "platform/engine/value.h"
#include "platform/script/script_values.h"

namespace kavo {

/// A call that is due at a time of the server's clock.
struct TimerInfo {
    /// Timers of this kind never replace one another.
    static constexpr int64_t kNoType = -1;

    TimerInfo(int64_t run_time, Delegate<void(Params)> call_back, int64_t timer_type = kNoType,
              Delegate<bool(const TimerInfo&)> check_can_request = {});

    void AddParam(std::string_view k, Value v) { m_param.Set(k, std::move(v)); }

    /// In server seconds.
    int64_t m_run_time;
    int64_t m_type;
    Delegate<void(Params)> m_call_back;
    Params m_param = Params::New();
    /// Asked at each check once the timer is due; false keeps it waiting.
    Delegate<bool(const TimerInfo&)> m_check_can_request;
    /// The timer list holds the script values of a pending timer.
    script::ScriptValues m_script_values;
};

/// The estimate of the server's clock, the device clock, and one-shot timers. The clocks outlive a restart and may
/// be read on any thread; the timers belong to the main thread and end with `UnInit`, their period does not.
class TimerManager : public ManagerBase {
public:
    static void Init();
    static void UnInit();

    /// The server's time in milliseconds, as an answer has just carried it.
    static void SetGameTime(int64_t time);
    /// The server's clock in seconds. Before the first answer it counts from the start of the process.
    static int64_t GameTime();
    static int64_t GameTimeMs();
    /// `GameTime` as it was at this frame's update. Main thread only.
    static int64_t EngineGameTime();
    /// Seconds since `SetGameTime`.
    static float DeltaTime();

    /// The device's clock in Unix seconds and milliseconds.
    static int64_t UnixTime();
    static int64_t AccUnixTime();

    /// Replaces a pending timer of the same kind.
    static void AddTimer(std::shared_ptr<TimerInfo> item);
    static std::shared_ptr<TimerInfo> GetTimer(int32_t type);
    static void RemoveTimer(int32_t type);
    /// Fires the timers that are due, the newest first.
    static void CheckTimer();

    /// Seconds between checks; a change takes effect at the next `StartTimer`, and outlives a restart.
    static float Interval();
    static void SetInterval(float seconds);

    void StartTimer();
    void StopTimer();
    void RunTimer() { CheckTimer(); }

    void OnUpdate() override;
};

}  // namespace kavo
