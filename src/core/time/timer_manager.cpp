#include "core/time/timer_manager.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

#include "base/restart_state.h"
#include "platform/engine/clock.h"

namespace kavo {
namespace {

using engine::Time::RealTime;

/// The last time that the server gave, in milliseconds, and the real time at which it arrived.
struct ClockSync {
    int64_t s_fake_time = 0;
    float s_last_sync = 0;

    int64_t SecondsAt(float now) const {
        const float since = static_cast<float>(s_fake_time % 1000) * 0.001f + now - s_last_sync;
        return s_fake_time / 1000 + Truncate(since);
    }
};

// The clocks outlive a restart: they measure the process and the server, not a start. So does the period of the
// check, which only the start of the process sets.
std::mutex m_sync_mutex;
ClockSync m_sync;
float m_engine_game_time = 0;
float m_interval = 1;

/// What a start makes and a restart ends.
struct TimerState {
    Ref<TimerManager> m_timer_manager;
    std::vector<std::shared_ptr<TimerInfo>> m_timer_objects;
};
RestartState<TimerState> s_state;

ClockSync LastSync() {
    const std::lock_guard lock(m_sync_mutex);
    return m_sync;
}

/// A pending timer holds the script values stored in it, which a script may no longer reach.
void RemoveTimersIf(const std::function<bool(const TimerInfo&)>& unwanted) {
    std::erase_if(s_state->m_timer_objects, [&](const std::shared_ptr<TimerInfo>& timer) {
        if (!unwanted(*timer))
            return false;
        timer->m_script_values.Release();
        return true;
    });
}

void RemoveTimersOfType(int64_t type) {
    RemoveTimersIf([type](const TimerInfo& timer) { return timer.m_type == type; });
}

void RemoveAllTimers() {
    RemoveTimersIf([](const TimerInfo&) { return true; });
}

std::vector<std::shared_ptr<TimerInfo>>::iterator FindPending(const std::shared_ptr<TimerInfo>& timer) {
    return std::ranges::find(s_state->m_timer_objects, timer);
}

}  // namespace

TimerInfo::TimerInfo(int64_t run_time, Delegate<void(Params)> call_back, int64_t timer_type,
                     Delegate<bool(const TimerInfo&)> check_can_request)
    : m_run_time(run_time),
      m_type(timer_type),
      m_call_back(std::move(call_back)),
      m_check_can_request(std::move(check_can_request)) {}

void TimerManager::Init() {
    RemoveAllTimers();
    s_state->m_timer_manager = ManagerBase::GetManagerObj()->AddComponent<TimerManager>();
    s_state->m_timer_manager->StartTimer();
}

void TimerManager::UnInit() {
    if (s_state->m_timer_manager)
        s_state->m_timer_manager->StopTimer();
    RemoveAllTimers();
    s_state.Reset();
}

void TimerManager::SetGameTime(int64_t time) {
    const std::lock_guard lock(m_sync_mutex);
    m_sync = {time, RealTime()};
}

int64_t TimerManager::GameTime() {
    return LastSync().SecondsAt(RealTime());
}

int64_t TimerManager::EngineGameTime() {
    return LastSync().SecondsAt(m_engine_game_time);
}

int64_t TimerManager::GameTimeMs() {
    const ClockSync sync = LastSync();
    return WrappingAdd(sync.s_fake_time, Truncate<int64_t>((RealTime() - sync.s_last_sync) * 1000));
}

float TimerManager::DeltaTime() {
    return RealTime() - LastSync().s_last_sync;
}

int64_t TimerManager::UnixTime() {
    return AccUnixTime() / 1000;
}

int64_t TimerManager::AccUnixTime() {
    return engine::Time::UnixMilliseconds();
}

void TimerManager::AddTimer(std::shared_ptr<TimerInfo> item) {
    if (Require(item, "the timer").m_type != TimerInfo::kNoType)
        RemoveTimersOfType(item->m_type);
    item->m_script_values.Hold();
    s_state->m_timer_objects.push_back(std::move(item));
}

std::shared_ptr<TimerInfo> TimerManager::GetTimer(int32_t type) {
    const auto found = std::ranges::find(s_state->m_timer_objects, type, &TimerInfo::m_type);
    return found == s_state->m_timer_objects.end() ? nullptr : *found;
}

void TimerManager::RemoveTimer(int32_t type) {
    RemoveTimersOfType(type);
}

void TimerManager::CheckTimer() {
    // Gates and callbacks add and remove timers: one that they add waits for the next check.
    const std::vector newest_first(s_state->m_timer_objects.rbegin(), s_state->m_timer_objects.rend());
    for (const std::shared_ptr<TimerInfo>& timer : newest_first) {
        if (GameTime() < timer->m_run_time || FindPending(timer) == s_state->m_timer_objects.end())
            continue;
        if (timer->m_check_can_request && !timer->m_check_can_request(*timer))
            continue;
        if (const auto pending = FindPending(timer); pending != s_state->m_timer_objects.end()) {
            s_state->m_timer_objects.erase(pending);
            timer->m_script_values.Release();
            timer->m_call_back(timer->m_param);
        }
    }
}

float TimerManager::Interval() {
    return m_interval;
}

void TimerManager::SetInterval(float seconds) {
    m_interval = seconds;
}

void TimerManager::StartTimer() {
    CancelInvoke();
    InvokeRepeating("RunTimer", 0, m_interval, [this] { RunTimer(); });
}

void TimerManager::StopTimer() {
    CancelInvoke("RunTimer");
}

void TimerManager::OnUpdate() {
    m_engine_game_time = RealTime();
}

}  // namespace kavo
