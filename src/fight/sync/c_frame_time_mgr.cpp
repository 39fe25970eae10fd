#include "fight/sync/c_frame_time_mgr.h"

#include <algorithm>

#include "base/logic/state_fold.h"
#include "base/scope_exit.h"
#include "fight/core/fight_session.h"

namespace kavo {
namespace {

using Entry = FrameTimerRun::Entry;
using Record = std::shared_ptr<CFrameEvent>;

/// The first timer whose id is greater than `id`.
std::vector<Entry>::const_iterator After(const FrameTimerRun& run, int32_t id) {
    return std::ranges::upper_bound(run.timers, id, {}, &Entry::id);
}

const Record* Find(const FrameTimerRun& run, int32_t id) {
    const auto found = std::ranges::lower_bound(run.timers, id, {}, &Entry::id);
    return found != run.timers.end() && found->id == id ? &found->record : nullptr;
}

const Record* Live(const FrameTimerRun& run, FrameTimerHandle handle) {
    return handle.generation == run.generation ? Find(run, handle.id) : nullptr;
}

void RemoveMarked(FrameTimerRun& run) {
    if (run.marked.empty())
        return;
    // The marked records die with this list, after the timers no longer hold them.
    std::vector<Entry> marked = std::exchange(run.marked, {});
    // Marked in the order walked, which is that of the ids, unless a nested advance marked some of its own.
    std::ranges::stable_sort(marked, {}, &Entry::id);
    auto mark = marked.begin();
    size_t kept = 0;
    for (size_t i = 0; i < run.timers.size(); ++i) {
        Entry& entry = run.timers[i];
        while (mark != marked.end() && mark->id < entry.id)
            ++mark;
        // A record, not an id, is removed: an action may have started a fight whose new timers reuse the ids.
        bool retired = false;
        for (auto same = mark; same != marked.end() && same->id == entry.id; ++same)
            retired = retired || same->record == entry.record;
        if (retired)
            continue;
        if (kept != i)
            run.timers[kept] = std::move(entry);
        ++kept;
    }
    run.timers.resize(kept);
}

}  // namespace

FrameTimerRun::FrameTimerRun() : generation(FightProcessState::Get().m_timerGenerations++) {}

FrameTimerRun& CFrameTimeMgr::Run() {
    return FightSession::Current().m_timers;
}

FrameTimerHandle CFrameTimeMgr::RegisterEvent(int32_t maxTime, std::function<void()> action) {
    FrameTimerRun& run = Run();
    ++run.lastId;
    auto record = std::make_shared<CFrameEvent>();
    record->maxTime = maxTime;
    record->endEvent = std::move(action);
    run.timers.push_back({run.lastId, std::move(record)});
    return {run.lastId, run.generation};
}

bool CFrameTimeMgr::UnRegisterEvent(FrameTimerHandle handle) {
    FrameTimerRun& run = Run();
    if (!Live(run, handle))
        return false;
    const auto found = std::ranges::lower_bound(run.timers, handle.id, {}, &Entry::id);
    // The timer dies after it has left the list, in case its action's destructor uses the timers.
    const Record removed = std::move(found->record);
    run.timers.erase(found);
    return true;
}

std::shared_ptr<CFrameEvent> CFrameTimeMgr::GetEventData(FrameTimerHandle handle) const {
    const Record* live = Live(Run(), handle);
    return live ? *live : nullptr;
}

bool CFrameTimeMgr::PauseEvent(FrameTimerHandle handle) {
    const Record* live = Live(Run(), handle);
    if (live && *live)
        (*live)->isPause = true;
    return live != nullptr;
}

bool CFrameTimeMgr::ResumeEvent(FrameTimerHandle handle) {
    const Record* live = Live(Run(), handle);
    if (live && *live)
        (*live)->isPause = false;
    return live != nullptr;
}

void CFrameTimeMgr::ClearAllEvents() {
    // The dropped timers die after the fresh set is in place, in case their actions' destructors use the timers.
    const FrameTimerRun dropped = std::exchange(Run(), FrameTimerRun());
}

int32_t CFrameTimeMgr::Count() const {
    return static_cast<int32_t>(Run().timers.size());
}

void CFrameTimeMgr::Advance() {
    // Held: an action may end the fight or start another, and the walk still ends on these timers.
    const std::shared_ptr<FightSession> session = FightSession::Hold();
    FrameTimerRun& run = session->m_timers;
    // Timers registered from here on first gain time at the next advance.
    const int32_t last = run.lastId;
    const int32_t generation = run.generation;
    const ScopeExit remove_marked([&run] { RemoveMarked(run); });
    int32_t walked = 0;
    size_t next = 0;
    for (;;) {
        // An action may have removed timers up to the one it ran from: find the next one by id.
        if (next > 0 && (next > run.timers.size() || run.timers[next - 1].id != walked))
            next = static_cast<size_t>(After(run, walked) - run.timers.begin());
        if (next >= run.timers.size() || run.timers[next].id > last)
            break;
        const Entry& entry = run.timers[next++];
        walked = entry.id;
        CFrameEvent* const timer = entry.record.get();
        if (!timer || !timer->endEvent) {
            run.marked.push_back(entry);
            continue;
        }
        if (timer->isPause)
            continue;
        timer->curTime += kStepMs;
        if (timer->curTime < timer->maxTime)
            continue;
        // Held across the action, which may remove it from the list.
        const Record due = entry.record;
        std::function<void()> action = std::exchange(timer->endEvent, nullptr);
        run.marked.push_back(entry);
        action();
        // The action may have ended the fight or started one, which drops every timer of this walk and hands its ids
        // out again.
        if (!FightSession::IsCurrent(*session) || run.generation != generation)
            break;
    }
}

void CFrameTimeMgr::FoldState(KavoGame::StateFold& fold) const {
    const FrameTimerRun& run = Run();
    // The generation counts the timers' sets of the process, not anything of this fight.
    fold.Fold(run.lastId, static_cast<int32_t>(run.timers.size()));
    for (const auto& [id, record] : run.timers)
        if (record)
            fold.Fold(id, record->curTime, record->maxTime, record->isPause, static_cast<bool>(record->endEvent));
    fold.Fold(static_cast<int32_t>(run.marked.size()));
}

}  // namespace kavo
