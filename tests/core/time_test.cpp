/*
 * Steps time by hand to test two separate schedulers and the server clock. The Timers tests work
 * on TimerManager, whose timers are reached through static calls and fire either from a
 * component's periodic check or from a direct CheckTimer; each callback notes its timer's name in
 * m_fired. The TimeEvents tests need no scene: each owns a CTimeEventMgr and passes the length of
 * a frame to Update. Expected results depend on exact frames and on firing order, so changing a
 * step length or the order in which timers are added changes them.
 */
#include "app/manager.h"
#include "core/time/time_event_mgr.h"
#include "core/time/timer_manager.h"
#include "game_support/game_test.h"
#include "platform/engine/clock.h"
#include "platform/script/module.h"

namespace kavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Timers : test::GameTest {
    std::shared_ptr<TimerInfo> Add(int64_t due, int64_t type, std::string name) {
        // The name travels in the timer's parameters and is read only when it fires, so each use
        // also checks that parameters reach the callback.
        const auto timer = std::make_shared<TimerInfo>(
            due, [this](Params params) { m_fired.push_back(params.Get("name").AsText()); }, type);
        timer->AddParam("name", std::move(name));
        TimerManager::AddTimer(timer);
        return timer;
    }

    std::vector<std::string> m_fired;
};

TEST_F(Timers, BeforeTheFirstSyncTheServerClockCountsFromTheStartOfTheApplication) {
    // A test has a process of its own, so no answer has set the clock yet.
    ASSERT_EQ(engine::Time::PreciseRealTime(), 0) << "the application has only just started";
    // With scaled time stopped, the clock can only move on by real time.
    engine::Time::SetTimeScale(0);
    Step(1, 2.75);
    // Whole seconds are cut off, not rounded: 2.75 s gives 2.
    EXPECT_EQ(TimerManager::GameTime(), 2);
    EXPECT_EQ(TimerManager::GameTimeMs(), 2750);
}

TEST_F(Timers, TheServerClockRunsOnFromTheLastSync) {
    Step(1, 2);
    // The sync is in milliseconds. The 2 s before it must not count: 5500 ms plus the 0.75 s after
    // it make 6250.
    RunLua("TimerManager.SetGameTime(1700000005500)");
    engine::Time::SetTimeScale(0);
    Step(1, 0.75);
    EXPECT_EQ(TimerManager::GameTime(), 1'700'000'006);
    EXPECT_EQ(TimerManager::GameTimeMs(), 1'700'000'006'250);
}

TEST_F(Timers, FireOnceNewestFirstWhenDueAndAllowed) {
    Node::Create("timers")->AddComponent<TimerManager>()->StartTimer();
    bool allowed = false;
    // Kind 7 holds one timer, so the next one of that kind takes its place; those of kind -1 stand
    // side by side.
    Add(0, 7, "replaced");
    Add(1, 7, "a");
    Add(1, -1, "b");
    Add(1, -1, "gated")->m_check_can_request = [&](const TimerInfo&) { return allowed; };
    Step(1, 0.25);
    EXPECT_THAT(m_fired, IsEmpty());

    // Two more seconds take the clock past 1 s with several checks after it, yet each timer fires
    // once. The gated one is due too, but stays until its check allows it.
    Step(8, 0.25);
    EXPECT_THAT(m_fired, ElementsAre("b", "a"));
    allowed = true;
    Step(8, 0.25);
    EXPECT_THAT(m_fired, ElementsAre("b", "a", "gated"));
}

TEST_F(Timers, TimersWithoutAKindGoTogetherAndOnesWithoutACallbackGoSilently) {
    Add(0, -1, "a");
    Add(0, -1, "b");
    Add(0, -1, "c");
    // Removing kind -1 takes all three at once, as they cannot be told apart by kind.
    TimerManager::RemoveTimer(-1);
    EXPECT_FALSE(TimerManager::GetTimer(-1));
    TimerManager::CheckTimer();
    EXPECT_THAT(m_fired, IsEmpty());

    // A due timer without a callback is still used up, whereas one refused by its check stays for
    // later checks.
    Add(0, 5, "silent")->m_call_back = {};
    const auto gated = Add(0, 6, "gated");
    gated->m_check_can_request = [](const TimerInfo&) { return false; };
    for (int check = 0; check < 3; ++check)
        TimerManager::CheckTimer();
    EXPECT_FALSE(TimerManager::GetTimer(5));
    EXPECT_EQ(TimerManager::GetTimer(6), gated);
    EXPECT_THAT(m_fired, IsEmpty());
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(Timers, ANewPeriodWaitsForTheNextStartOfTheChecks) {
    const Ref<TimerManager> timers = Node::Create("timers")->AddComponent<TimerManager>();
    timers->StartTimer();
    TimerManager::SetInterval(3);
    Step(1, 0.1);
    Add(0, -1, "due");
    Step(1, 1);
    EXPECT_THAT(m_fired, ElementsAre("due")) << "checked a second after the start, as before the change";

    // From a new start the checks come at once and then every 3 s: at 1.1 s and 4.1 s.
    Add(0, -1, "later");
    timers->StartTimer();
    Step(1, 0.1);
    EXPECT_THAT(m_fired, ElementsAre("due", "later"));
    Add(0, -1, "last");
    // These frames end at 2.2 s and 3.2 s, short of the check at 4.1 s; the next one ends at 4.2 s
    // and reaches it.
    Step(2, 1);
    EXPECT_THAT(m_fired, ElementsAre("due", "later"));
    Step(1, 1);
    EXPECT_THAT(m_fired, ElementsAre("due", "later", "last"));
    // The period belongs to the class, not to this component, so it is put back.
    TimerManager::SetInterval(1);
}

TEST_F(Timers, ThePeriodOfTheCheckOutlivesTheStop) {
    Manager::SetManagerObj(Node::Create("ManagerHelper"));
    TimerManager::Init();
    // The script's property and the C++ getter must reach the same period, which is read back
    // below after UnInit.
    RunLua("TimerManager.Interval = 3");
    Add(0, -1, "pending");
    TimerManager::UnInit();
    EXPECT_EQ(TimerManager::Interval(), 3);
    EXPECT_FALSE(TimerManager::GetTimer(-1));

    // A new object gives the second Init a fresh start, so a period of 3 s can only have come
    // through the stop.
    DestroyNow(Manager::GetManagerObj());
    Manager::SetManagerObj(Node::Create("ManagerHelper"));
    TimerManager::Init();
    Step(1, 0.1);
    Add(0, -1, "due");
    // The first frame's check found nothing to fire. The clock now stands at 2.9 s, just short of
    // the next check, and the 0.2 s below take it to 3.1 s.
    Step(1, 2.8);
    EXPECT_THAT(m_fired, IsEmpty());
    Step(1, 0.2);
    EXPECT_THAT(m_fired, ElementsAre("due"));
}

TEST_F(Timers, ACallbackMayRemoveAndAddTimers) {
    Add(0, 1, "kept");
    Add(0, 2, "removed");
    // As the newest, this timer fires first, so it removes timer 2 before its turn. Timer 4, added
    // during the check, waits for the next one.
    Add(0, 3, "")->m_call_back = [&](Params) {
        TimerManager::RemoveTimer(2);
        Add(0, 4, "added");
    };
    TimerManager::CheckTimer();
    EXPECT_THAT(m_fired, ElementsAre("kept"));

    // The local variable keeps the timer alive between its removal and its return, and its C++
    // callback must survive the trip.
    RunLua("local timer = TimerManager.GetTimer(4) TimerManager.RemoveTimer(4) TimerManager.AddTimer(timer)");
    TimerManager::CheckTimer();
    EXPECT_THAT(m_fired, ElementsAre("kept", "added"));
}

TEST_F(Timers, APendingTimerHoldsItsScriptCallbackUntilItFiresOrIsReplaced) {
    // Scripts cannot make timers; a binding that lets them keeps their callbacks in the timer's proxy.
    script::Bindings()
        .Class<TimerInfo>("Timer")
        .Constructor<int64_t, Delegate<void(Params)>, int64_t>()
        .KeepsScriptValues<&TimerInfo::m_script_values>();
    RunLua(test::kLuaFreedTable);
    RunLua(R"(
        do
            local timer
            local function naming_it() fired = tostring(timer ~= nil) end
            local function not_naming_it() end
            local replaced = Timer(0, function() error("replaced") end, 3)
            timer = Timer(0, naming_it, 3)
            local other = Timer(0, not_naming_it, -1)
            for _, each in ipairs({ replaced, timer, other }) do TimerManager.AddTimer(each) end
            Watch(replaced, timer, other, naming_it, not_naming_it)
        end
    )");
    // Of the five watched values only replaced is gone, pushed out by the next timer of kind 3.
    // The timer and naming_it refer to each other, and that cycle must not outlive the firing,
    // hence the 0 below.
    EXPECT_EQ(RunLua("return Alive()").AsInteger(), 4);
    TimerManager::CheckTimer();
    EXPECT_EQ(RunLua("return fired"), Value("true"));
    EXPECT_EQ(RunLua("return Alive()").AsInteger(), 0);
}

TEST(TimeEvents, CallThroughEachWindowForTheirIterations) {
    // Each frame is 0.25 s. With no life an event calls once per iteration: due at 1 s, it calls
    // in frame 4 and then every second frame. A life of 0.5 s spans frames 1 and 2, and the next
    // window opens 1 s after that, in frame 6.
    struct Case {
        float m_due;
        float m_life;
        float m_interval;
        // Zero means without end, which is why only that event is still registered after the loop.
        int32_t m_iterations;
        std::vector<int> m_frames;
    };
    for (const Case& each : {Case{1, 0, 0.5f, 3, {4, 6, 8}}, Case{1, 0, 0.5f, 0, {4, 6, 8, 10}},
                             Case{0, 0.5f, 1, 1, {1, 2}}, Case{0, 0.5f, 1, 2, {1, 2, 6, 7}}}) {
        CTimeEventMgr events;
        std::vector<int> frames;
        int frame = 0;
        const uint32_t id = events.RegisterEvent(each.m_due, each.m_life, each.m_interval, each.m_iterations,
                                                 [&](const Value&) { frames.push_back(frame); });
        while (++frame <= 10)
            events.Update(0, 0.25f);
        EXPECT_EQ(frames, each.m_frames);
        EXPECT_EQ(events.GetEvent(id) != nullptr, each.m_iterations == 0);
    }
}

TEST(TimeEvents, APausedEventStandsStillAndGoesOnFromWhereItStopped) {
    CTimeEventMgr events;
    std::vector<int> frames;
    int frame = 0;
    const uint32_t id = events.RegisterEvent(1, 0, 0.5f, 3, [&](const Value&) { frames.push_back(frame); });
    // Unpaused it fires in frames 4, 6 and 8; four frames paused after the second put each four later.
    while (++frame <= 14) {
        // The call is repeated in every frame, so pausing a paused event or resuming a running one
        // must not disturb its count.
        events.PauseEvent(id, frame >= 3 && frame <= 6);
        events.Update(0, 0.25f);
    }
    EXPECT_THAT(frames, ElementsAre(8, 10, 12));
}

TEST(TimeEvents, AResetOutlivesAPendingRemovalAndKeepsItsId) {
    CTimeEventMgr events;
    std::vector<std::string> calls;
    const TimeEventCallback note = [&](const Value& name) { calls.push_back(name.AsText()); };
    events.UnRegisterEvent(1);
    events.ResetEvent(1, 0, 0, 0, 0, note, "reset");
    // The first id given out is 1, which the reset has already taken. The call still returns it,
    // but the reset event keeps the place and refused never runs.
    EXPECT_EQ(events.RegisterEvent(0, 0, 0, 0, note, "refused"), 1u);
    events.PauseEvent(events.RegisterEvent(0, 0, 0, 0, note, "paused"), true);
    events.Update(0, 1);
    EXPECT_THAT(calls, ElementsAre("reset"));
}

TEST(TimeEvents, SurviveCallbacksThatFailOrDropEverything) {
    CTimeEventMgr events;
    events.RegisterEvent(0, 0, 0, 1, [](const Value&) { throw Error("once"); });
    // The error leaves Update, but the event has used its single iteration: the later Update would
    // throw again if it were still there.
    EXPECT_THROW(events.Update(0, 1), Error);

    // This empties the manager while Update is walking its events; the one after it must then not
    // be called.
    events.RegisterEvent(0, 0, 0, 0, [&](const Value&) { events.UnInitModule(); });
    events.RegisterEvent(0, 0, 0, 0, [](const Value&) { ADD_FAILURE(); });
    events.Update(0, 1);
}

TEST(TimeEvents, TellTheServersTimeOfDay) {
    // The text is given in a zone eight hours ahead of UTC.
    EXPECT_EQ(CTimeEventMgr::ChangeServerTime2Data(0), "1970-01-01 08:00:00");
    CTimeEventMgr events;
    // Day runs from minute 360 (06:00) up to but not including 1080 (18:00). Later days wrap: 2519
    // is 1440 + 1079, or 17:59.
    for (const auto& [minute, is_day] :
         {std::pair{-1, false}, {359, false}, {360, true}, {1080, false}, {2519, true}}) {
        events.SetServerGameTime(minute);
        EXPECT_EQ(events.IsGameTimeDay(), is_day) << minute;
    }
}

}  // namespace
}  // namespace kavo
