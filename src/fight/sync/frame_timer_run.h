#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kavo {

struct CFrameEvent;

/// The frame timers of one fight, a part of its session (`FightSession::m_timers`): the next start begins a fresh
/// one and the leaving drops it with the session, timers and all. The generation comes from a count that lasts for
/// the process, so a handle from any earlier set of timers matches none of these.
struct FrameTimerRun {
    struct Entry {
        int32_t id = 0;
        std::shared_ptr<CFrameEvent> record;
    };

    FrameTimerRun();

    /// In the order of registration, which is that of the ids: a new id is always the greatest.
    std::vector<Entry> timers;
    /// The last id handed out; ids start at 1 in every set.
    int32_t lastId = 0;
    int32_t generation = 0;
    /// Retired during an advance, removed at its end.
    std::vector<Entry> marked;
};

}  // namespace kavo
