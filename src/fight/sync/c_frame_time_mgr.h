#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/singleton.h"
#include "fight/sync/frame_timer_run.h"

namespace kavo::KavoGame {
class StateFold;
}

namespace kavo {

/// One timer in logic time.
struct CFrameEvent {
    /// Milliseconds gained since registration.
    int32_t curTime = 0;
    int32_t maxTime = 0;
    bool isPause = false;
    /// Runs once when due, and is gone before it runs.
    std::function<void()> endEvent;
};

/// A timer's id with the generation of ids it was handed out in. Ids start again at 1 with every fight, so a handle
/// kept from an earlier fight never reaches a timer of the next.
struct FrameTimerHandle {
    int32_t id = 0;
    int32_t generation = -1;

    bool IsValid() const { return id > 0; }
    friend bool operator==(FrameTimerHandle, FrameTimerHandle) = default;
};

/// The fight's one-shot timers, measured in logic frames: each advance adds 32 ms to every running timer and runs
/// those that are due. The logic registry advances them on every fixed step and the frame loop once more in each
/// played frame, so in play a timer gains 64 ms a frame. The timers belong to the current fight's session
/// (`FightSession::m_timers`): the next start and the leaving drop them with it, and between fights a fresh set
/// runs.
class CFrameTimeMgr final : public ServerSingleton<CFrameTimeMgr> {
public:
    static constexpr int32_t kStepMs = 32;

    FrameTimerHandle RegisterEvent(int32_t maxTime, std::function<void()> action);
    bool UnRegisterEvent(FrameTimerHandle handle);
    /// Null for a timer that is not live.
    std::shared_ptr<CFrameEvent> GetEventData(FrameTimerHandle handle) const;
    bool PauseEvent(FrameTimerHandle handle);
    bool ResumeEvent(FrameTimerHandle handle);
    /// Drops every timer, none of them running, and starts the ids again at 1 in a new generation.
    void ClearAllEvents();

    void FixedUpdate() override { Advance(); }
    /// Timers registered by an action first gain time at the next advance. A timer is retired before its action
    /// runs, so an action that raises neither runs again nor holds up the others; its error goes on to the caller.
    /// An action that ends the fight, or starts another, ends the walk: the timers left belong to no fight.
    void Advance();

    int32_t Count() const;
    /// The ids handed out in this fight and every timer's time, in the order they run.
    void FoldState(KavoGame::StateFold& fold) const;

    /// The current fight's timers.
    static FrameTimerRun& Run();
};

}  // namespace kavo
