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
    m_timeEvent.Set(m_startId, std::move(record));
    return {m_startId, m_generation};
}

const CFrameTimeMgr::Record* CFrameTimeMgr::Live(FrameTimerHandle handle) const {
    return handle.generation == m_generation ? m_timeEvent.Find(handle.id) : nullptr;
}

bool CFrameTimeMgr::IsLive(int32_t id, const Record& record) const {
    const Record* live = m_timeEvent.Find(id);
    return live && *live == record;
}

bool CFrameTimeMgr::UnRegisterEvent(FrameTimerHandle handle) {
    return Live(handle) && m_timeEvent.Remove(handle.id);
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
    m_timeEvent.Clear();
    m_delList.clear();
    m_startId = 0;
    ++m_generation;
}

void CFrameTimeMgr::RemoveMarked() {
    // A record, not an id, is removed: an action may have started a fight whose new timers reuse the ids.
    for (const auto& [id, record] : std::exchange(m_delList, {}))
        if (IsLive(id, record))
            m_timeEvent.Remove(id);
}

void CFrameTimeMgr::Advance() {
    m_syncKeyList.clear();
    for (const auto& [id, record] : m_timeEvent)
        m_syncKeyList.emplace_back(id, record);
    // The map gives a new id the slot that a removed timer freed; ids rise with each registration, so they give
    // the order in which the timers were registered.
    std::stable_sort(m_syncKeyList.begin(), m_syncKeyList.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Walk a copy: an action may advance a nested fight start that clears and refills the lists.
    const auto snapshot = std::exchange(m_syncKeyList, {});
    const ScopeExit remove_marked([this] { RemoveMarked(); });
    for (const auto& [id, record] : snapshot) {
        if (!IsLive(id, record))
            continue;
        if (!record || !record->endEvent) {
            m_delList.emplace_back(id, record);
            continue;
        }
        if (record->isPause)
            continue;
        record->curTime += kStepMs;
        if (record->curTime < record->maxTime)
            continue;
        std::function<void()> action = std::exchange(record->endEvent, nullptr);
        m_delList.emplace_back(id, record);
        action();
    }
}

void CFrameTimeMgr::FoldState(KavoGame::StateFold& fold) const {
    // The generation counts the fights of the process, not anything of this one.
    fold.Fold(m_startId, static_cast<int32_t>(m_timeEvent.size()));
    for (const auto& [id, record] : m_timeEvent)
        if (record)
            fold.Fold(id, record->curTime, record->maxTime, record->isPause, static_cast<bool>(record->endEvent));
    fold.Fold(static_cast<int32_t>(m_delList.size()), static_cast<int32_t>(m_syncKeyList.size()));
}

}  // namespace kavo
