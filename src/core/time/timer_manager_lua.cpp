/*
 * Opens TimerManager to scripts by binding its own functions directly, so scripts and C++ share
 * one timer list and one server clock. Interval reads and writes through its pair of accessors,
 * while StartTimer and StopTimer are called on an instance.
 */
#include "core/bindings.h"
#include "core/time/timer_manager.h"
#include "platform/script/module.h"

namespace kavo {

// RunTimer is not bound; a script that wants a check at once calls CheckTimer, which does the same
// work.
void BindTimerManager(script::Module& lua) {
    lua.Class<TimerManager, engine::Component>("TimerManager")
        .Static("Init", &TimerManager::Init)
        .Static("UnInit", &TimerManager::UnInit)
        .Static("AddTimer", &TimerManager::AddTimer)
        .Static("GetTimer", &TimerManager::GetTimer)
        .Static("RemoveTimer", &TimerManager::RemoveTimer)
        .Static("CheckTimer", &TimerManager::CheckTimer)
        .Static("SetGameTime", &TimerManager::SetGameTime)
        .Static("GameTime", &TimerManager::GameTime)
        .Static("EngineGameTime", &TimerManager::EngineGameTime)
        .Static("GameTimeMs", &TimerManager::GameTimeMs)
        .Static("DeltaTime", &TimerManager::DeltaTime)
        .Static("UnixTime", &TimerManager::UnixTime)
        .Static("AccUnixTime", &TimerManager::AccUnixTime)
        .StaticProperty("Interval", &TimerManager::Interval, &TimerManager::SetInterval)
        .Method("StartTimer", &TimerManager::StartTimer)
        .Method("StopTimer", &TimerManager::StopTimer);
}

}  // namespace kavo
