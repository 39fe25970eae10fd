#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "fight/sync/singleton.h"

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
/// played frame, so in play a timer gains 64 ms a frame. The next fight's start drops them all.
class CFrameTimeMgr final : public ServerSingleton<CFrameTimeMgr> {
public:
    static constexpr int32_t kStepMs = 32;

    FrameTimerHandle RegisterEvent(int32_t maxTime, std::function<void()> action);
    bool UnRegisterEvent(FrameTimerHandle handle);
    /// Null for a timer that is not live.
    std::shared_ptr<CFrameEvent> GetEventData(FrameTimerHandle handle) const;
    bool PauseEvent(FrameTimerHandle handle);
    bool ResumeEvent(FrameTimerHandle handle);
    /// Drops every timer, none of them running, and starts the ids again at 1.
    void ClearAllEvents();

    void FixedUpdate() override { Advance(); }
    /// Timers registered by an action first gain time at the next advance. A timer is retired before its action
    /// runs, so an action that raises neither runs again nor holds up the others; its error goes on to the caller.
    void Advance();

    int32_t Count() const { return static_cast<int32_t>(m_timeEvent.size()); }
    /// The ids handed out in this fight and every timer's time, in the order they run.
    void FoldState(KavoGame::StateFold& fold) const;

private:
    using Record = std::shared_ptr<CFrameEvent>;
    struct Entry {
        int32_t id = 0;
        Record record;
    };

    /// The first timer whose id is greater than `id`.
    std::vector<Entry>::const_iterator After(int32_t id) const;
    const Record* Find(int32_t id) const;
    const Record* Live(FrameTimerHandle handle) const;
    bool IsLive(int32_t id, const Record& record) const;
    void RemoveMarked();

    /// In the order of registration, which is that of the ids: a new id is always the greatest.
    std::vector<Entry> m_timeEvent;
    int32_t m_startId = 0;
    int32_t m_generation = 0;
    std::vector<Entry> m_delList;
};

}  // namespace kavo
