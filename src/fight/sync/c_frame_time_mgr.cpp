#include "fight/sync/c_frame_time_mgr.h"

#include <algorithm>

#include "base/logic/state_fold.h"
#include "base/scope_exit.h"

namespace kavo {

FrameTimerHandle CFrameTimeMgr::RegisterEvent(int32_t maxTime, std::function<void()> action) {
    ++m_startId;
    auto record = std::make_shared<CFrameEvent>();
    record->maxTime = maxTime;
    record->endEvent = std::move(action);
    m_timeEvent.push_back({m_startId, std::move(record)});
    return {m_startId, m_generation};
}

std::vector<CFrameTimeMgr::Entry>::const_iterator CFrameTimeMgr::After(int32_t id) const {
    return std::ranges::upper_bound(m_timeEvent, id, {}, &Entry::id);
}

const CFrameTimeMgr::Record* CFrameTimeMgr::Find(int32_t id) const {
    const auto found = std::ranges::lower_bound(m_timeEvent, id, {}, &Entry::id);
    return found != m_timeEvent.end() && found->id == id ? &found->record : nullptr;
}

const CFrameTimeMgr::Record* CFrameTimeMgr::Live(FrameTimerHandle handle) const {
    return handle.generation == m_generation ? Find(handle.id) : nullptr;
}

bool CFrameTimeMgr::IsLive(int32_t id, const Record& record) const {
    const Record* live = Find(id);
    return live && *live == record;
}

bool CFrameTimeMgr::UnRegisterEvent(FrameTimerHandle handle) {
    if (!Live(handle))
        return false;
    const auto found = std::ranges::lower_bound(m_timeEvent, handle.id, {}, &Entry::id);
    // The timer dies after it has left the list, in case its action's destructor uses the timers.
    const Record removed = std::move(found->record);
    m_timeEvent.erase(found);
    return true;
}

std::shared_ptr<CFrameEvent> CFrameTimeMgr::GetEventData(FrameTimerHandle handle) const {
    const Record* live = Live(handle);
    return live ? *live : nullptr;
}

bool CFrameTimeMgr::PauseEvent(FrameTimerHandle handle) {
    const Record* live = Live(handle);
    if (live && *live)
        (*live)->isPause = true;
    return live != nullptr;
}

bool CFrameTimeMgr::ResumeEvent(FrameTimerHandle handle) {
    const Record* live = Live(handle);
    if (live && *live)
        (*live)->isPause = false;
    return live != nullptr;
}

void CFrameTimeMgr::ClearAllEvents() {
    const std::vector<Entry> dropped = std::exchange(m_timeEvent, {});
    m_delList.clear();
    m_startId = 0;
    ++m_generation;
}

void CFrameTimeMgr::RemoveMarked() {
    if (m_delList.empty())
        return;
    // The marked records die with this list, after the timers no longer hold them.
    std::vector<Entry> marked = std::exchange(m_delList, {});
    // Marked in the order walked, which is that of the ids, unless a nested advance marked some of its own.
    std::ranges::stable_sort(marked, {}, &Entry::id);
    auto mark = marked.begin();
    size_t kept = 0;
    for (size_t i = 0; i < m_timeEvent.size(); ++i) {
        Entry& entry = m_timeEvent[i];
        while (mark != marked.end() && mark->id < entry.id)
            ++mark;
        // A record, not an id, is removed: an action may have started a fight whose new timers reuse the ids.
        bool retired = false;
        for (auto same = mark; same != marked.end() && same->id == entry.id; ++same)
            retired = retired || same->record == entry.record;
        if (retired)
            continue;
        if (kept != i)
            m_timeEvent[kept] = std::move(entry);
        ++kept;
    }
    m_timeEvent.resize(kept);
}

void CFrameTimeMgr::Advance() {
    // Timers registered from here on first gain time at the next advance.
    const int32_t last = m_startId;
    const int32_t generation = m_generation;
    const ScopeExit remove_marked([this] { RemoveMarked(); });
    int32_t walked = 0;
    size_t next = 0;
    // An action may start a fight, which drops every timer of this walk and hands its ids out again.
    while (m_generation == generation) {
        // An action may have removed timers up to the one it ran from: find the next one by id.
        if (next > 0 && (next > m_timeEvent.size() || m_timeEvent[next - 1].id != walked))
            next = static_cast<size_t>(After(walked) - m_timeEvent.begin());
        if (next >= m_timeEvent.size() || m_timeEvent[next].id > last)
            break;
        const Entry& entry = m_timeEvent[next++];
        walked = entry.id;
        CFrameEvent* const timer = entry.record.get();
        if (!timer || !timer->endEvent) {
            m_delList.push_back(entry);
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
        m_delList.push_back(entry);
        action();
    }
}

void CFrameTimeMgr::FoldState(KavoGame::StateFold& fold) const {
    // The generation counts the fights of the process, not anything of this one.
    fold.Fold(m_startId, static_cast<int32_t>(m_timeEvent.size()));
    for (const auto& [id, record] : m_timeEvent)
        if (record)
            fold.Fold(id, record->curTime, record->maxTime, record->isPause, static_cast<bool>(record->endEvent));
    fold.Fold(static_cast<int32_t>(m_delList.size()));
}

}  // namespace kavo
