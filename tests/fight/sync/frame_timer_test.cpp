/*
 * Exercises frame timers that gain 32 ms per Advance and run their action once when the time is
 * reached. Actions append a letter to m_ran, so the string shows both what ran and in what order.
 * Much of the work is on actions that change the set while Advance is walking it, by adding,
 * removing, clearing, advancing again or throwing. Count then tells which timers are still held.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/error.h"
#include "fight/core/fight_session.h"
#include "fight/sync/c_frame_time_mgr.h"

namespace kavo {
namespace {

struct FrameTimers : testing::Test {
    std::function<void()> Note(char name) {
        return [this, name] { m_ran += name; };
    }
    void Advance(int times = 1) {
        for (int i = 0; i < times; ++i)
            m_timers.Advance();
    }

    // The timers it works on belong to the current fight session, so FightSession::Begin replaces
    // them without touching this object.
    CFrameTimeMgr m_timers;
    std::string m_ran;
};

TEST_F(FrameTimers, RunEachActionOnceWhenItsTimeIsDueInRegistrationOrder) {
    // Removed timers leave slots that the next registrations fill in reverse.
    std::vector<FrameTimerHandle> removed;
    for (const char name : {'x', 'y', 'w'})
        removed.push_back(m_timers.RegisterEvent(1000, Note(name)));
    for (const FrameTimerHandle handle : removed)
        m_timers.UnRegisterEvent(handle);
    // The first advance brings 32 ms, enough for 'a' (0) and 'c' (32). 'b' was registered earlier
    // but needs 64, so it runs in the second.
    m_timers.RegisterEvent(64, Note('b'));
    m_timers.RegisterEvent(0, Note('a'));
    m_timers.RegisterEvent(32, Note('c'));
    const FrameTimerHandle paused = m_timers.RegisterEvent(32, Note('p'));
    EXPECT_TRUE(m_timers.PauseEvent(paused));
    Advance();
    EXPECT_EQ(m_ran, "ac");
    Advance();
    EXPECT_EQ(m_ran, "acb");
    Advance(5);
    EXPECT_EQ(m_ran, "acb") << "a paused timer gains nothing";
    EXPECT_TRUE(m_timers.ResumeEvent(paused));
    // The paused timer still stood at 0, so a single advance after the resume brings it to its 32
    // ms.
    Advance();
    EXPECT_EQ(m_ran, "acbp");
    EXPECT_EQ(m_timers.Count(), 0);
    // A timer that has run is no longer registered, so its handle finds nothing to remove.
    EXPECT_FALSE(m_timers.UnRegisterEvent(paused));
}

TEST_F(FrameTimers, ATimerAddedOrRemovedDuringAnAdvanceWaitsOrNeverRuns) {
    FrameTimerHandle later;
    // 'n' is due at once but must wait, as it joined during the walk; 'x' is removed before the
    // walk gets to it. The handle is captured by reference because it is assigned only after this
    // registration.
    m_timers.RegisterEvent(0, [&] {
        m_ran += 'a';
        m_timers.RegisterEvent(0, Note('n'));
        m_timers.UnRegisterEvent(later);
    });
    later = m_timers.RegisterEvent(0, Note('x'));
    Advance();
    EXPECT_EQ(m_ran, "a");
    Advance();
    EXPECT_EQ(m_ran, "an");
}

TEST_F(FrameTimers, AnActionThatRemovesWalkedTimersOrAdvancesItselfLeavesTheRestInOrder) {
    const FrameTimerHandle paused = m_timers.RegisterEvent(0, Note('p'));
    m_timers.PauseEvent(paused);
    FrameTimerHandle self;
    // The action removes a timer that the walk has already passed and then its own, which must
    // neither skip 'b' nor run it twice.
    self = m_timers.RegisterEvent(0, [&] {
        m_ran += 'a';
        m_timers.UnRegisterEvent(paused);
        m_timers.UnRegisterEvent(self);
    });
    m_timers.RegisterEvent(0, Note('b'));
    // The nested advance walks the same set while this action is running, and must not start the
    // action again although its time is due.
    m_timers.RegisterEvent(0, [&] {
        m_ran += 'n';
        m_timers.Advance();
    });
    // 32 ms from the nested advance and 32 from this one.
    m_timers.RegisterEvent(64, Note('c'));
    // Two advances inside the first call bring this timer to 64 ms, so it needs the second call to
    // reach 96.
    m_timers.RegisterEvent(96, Note('d'));
    Advance();
    EXPECT_EQ(m_ran, "abnc");
    EXPECT_EQ(m_timers.Count(), 1);
    Advance();
    EXPECT_EQ(m_ran, "abncd");
    EXPECT_EQ(m_timers.Count(), 0);
}

TEST_F(FrameTimers, AFightStartedInsideAnActionKeepsItsNewTimers) {
    // A start begins a fresh session, timers and all; clearing the timers begins a fresh set in the same one.
    const std::function<void()> fresh_starts[] = {[this] { m_timers.ClearAllEvents(); }, FightSession::Begin};
    for (const std::function<void()>& start : fresh_starts) {
        // Drops what the previous round left, such as the 100 ms timer '2', which would otherwise
        // add to the count.
        FightSession::Begin();
        m_ran.clear();
        m_timers.RegisterEvent(0, [&] {
            m_ran += 's';
            start();
            // An id of 1 shows that numbering starts afresh with the new set.
            EXPECT_EQ(m_timers.RegisterEvent(32, Note('1')).id, 1);
            m_timers.RegisterEvent(100, Note('2'));
        });
        m_timers.RegisterEvent(0, Note('x'));
        Advance();
        EXPECT_EQ(m_ran, "s") << "the old second timer is gone and the new ones wait for the next advance";
        EXPECT_EQ(m_timers.Count(), 2);
        Advance();
        EXPECT_EQ(m_ran, "s1");
    }
}

TEST_F(FrameTimers, AHandleFromAnEarlierFightReachesNothing) {
    const FrameTimerHandle old = m_timers.RegisterEvent(1000, Note('o'));
    m_timers.ClearAllEvents();
    const FrameTimerHandle fresh = m_timers.RegisterEvent(32, Note('f'));
    // Ids repeat after a clear, so the id alone cannot tell the handles apart: the old one must be
    // refused and not act on the new timer.
    EXPECT_EQ(fresh.id, old.id);
    EXPECT_FALSE(m_timers.UnRegisterEvent(old));
    EXPECT_FALSE(m_timers.PauseEvent(old));
    EXPECT_EQ(m_timers.GetEventData(old), nullptr);
    Advance();
    EXPECT_EQ(m_ran, "f");
}

TEST_F(FrameTimers, AnActionThatRaisesIsRetiredAndTheRestRunNextTime) {
    m_timers.RegisterEvent(0, [] { throw Error("broken"); });
    m_timers.RegisterEvent(0, Note('b'));
    // The exception leaves Advance and ends that walk before 'b'. The failed timer is removed all
    // the same, so it does not throw again next time.
    EXPECT_THROW(Advance(), Error);
    EXPECT_EQ(m_timers.Count(), 1);
    Advance();
    EXPECT_EQ(m_ran, "b");
    EXPECT_EQ(m_timers.Count(), 0);
}

}  // namespace
}  // namespace kavo
