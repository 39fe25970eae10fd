/*
 * Tests when component callbacks, delayed calls and routines run, and what survives errors and
 * destruction. `Probe` appends the callback's name to the global `g_calls` and then calls its
 * hook, and a test compares that text with the order it expects. `TakeCalls` empties the text as
 * it returns it, so calls from the set-up can be dropped first. Hook and label are set after
 * `AddProbe` returns, too late for the create and enable callbacks of an active node.
 */
#include "platform/engine/application.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/clock.h"
#include "platform/engine/dispatcher.h"
#include "support/engine_test.h"

namespace kavo {
namespace {

std::string g_calls;

/// Notes each callback, and runs `m_hook` in it.
struct Probe : engine::Component {
    // The callback is noted before the hook runs, so it stays in the text even when the hook
    // throws or destroys the probe.
    void Note(const std::string& callback) {
        g_calls += m_label + callback + " ";
        m_hook(callback);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Ping() { Note("ping"); }

    // Runs up to its first `co_await` inside `StartRoutine`; the pauses then resume it after the
    // update and after the late update.
    Routine Script() {
        Note("first");
        co_await NextFrame();
        Note("resumed");
        co_await EndOfFrame();
        Note("end");
    }

    std::string m_label;
    Delegate<void(std::string)> m_hook;
};

class Lifecycle : public test::EngineTest {
protected:
    static Ref<Probe> AddProbe(Ref<Node> parent = {}) { return Node::Create("node", parent)->AddComponent<Probe>(); }
    static std::string TakeCalls() { return std::exchange(g_calls, {}); }
};

TEST_F(Lifecycle, CallbacksComeInOrder) {
    const Ref<Probe> probe = AddProbe();
    probe->StartRoutine(probe->Script());
    EXPECT_EQ(TakeCalls(), "create enable first ");
    engine::Dispatcher::Post([] { g_calls += "posted "; });
    Step(1, 0.07);
    // Posted work runs ahead of `start`, and 0.07 s holds two fixed steps.
    EXPECT_EQ(TakeCalls(), "posted start fixed fixed update resumed late end ");

    Destroy(probe->GetNode());
    EXPECT_TRUE(probe);
    Step(1, 0);
    EXPECT_EQ(TakeCalls(), "update late disable destroy ");
    EXPECT_FALSE(probe);
}

TEST_F(Lifecycle, AComponentWaitsForItsNodeToBeActive) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetActive(false);
    const Ref<Probe> probe = AddProbe(parent);
    probe->SetEnabled(false);
    // The inactive parent is what refuses the routine, not the disabled component: other tests
    // start routines on disabled probes.
    EXPECT_FALSE(probe->StartRoutine(probe->Script()).IsRunning());
    EXPECT_EQ(m_log.Errors().size(), 1u);
    EXPECT_EQ(TakeCalls(), "");

    parent->SetActive(true);
    Step();
    // Activation brings the postponed create, but the probe is still disabled, so neither enable
    // nor start follows.
    EXPECT_EQ(TakeCalls(), "create ");
}

TEST_F(Lifecycle, ACallbackMayDestroyItsOwnTreeAndRunOn) {
    for (const std::string callback : {"start", "update", "first", "resumed", "end", "disable", "destroy"}) {
        const Ref<Node> root = Node::Create("root");
        const Ref<Probe> probe = AddProbe(root);
        // `self` is a raw pointer because `probe` turns false once the tree is destroyed, while
        // the object itself must stay in memory until the running callback returns.
        probe->m_hook = [&, self = probe.Get()](const std::string& running) {
            if (running != callback)
                return;
            DestroyNow(root);
            // The text outgrows a string's inline buffer, so the assignment allocates and updates
            // the string's own members, which must still exist.
            self->m_label = "long enough to leave the small buffer ";
        };
        probe->StartRoutine(probe->Script());
        Step(2);
        DestroyNow(probe);
        Step();
        EXPECT_FALSE(root) << callback;
        EXPECT_EQ(engine::NodeCount(), 0) << callback;
    }
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Lifecycle, AStaleRefStaysFalseWhenItsSlotIsReused) {
    const Ref<Node> stale = Node::Create("first");
    DestroyNow(stale);
    const Ref<Node> fresh = Node::Create("second");
    // The low 32 bits of an id name the slot; the rest tells the two nodes apart.
    ASSERT_EQ(static_cast<uint32_t>(fresh.Id()), static_cast<uint32_t>(stale.Id()));
    EXPECT_FALSE(stale);
    EXPECT_NE(stale, fresh);
    EXPECT_THROW(stale->Name(), MissingObjectError);
}

TEST_F(Lifecycle, ADeferredDestructionTakesTheChildrenOfThatMoment) {
    const Ref<Node> doomed = Node::Create("doomed");
    const Ref<Node> saved = Node::Create("saved", doomed);
    // The children are gathered when the delay is over, not now: `saved` has left by then and
    // `late` has joined. The steps reach 0.4 s and 0.6 s, either side of 0.5 s.
    Destroy(doomed, 0.5f);
    saved->SetParent(nullptr);
    const Ref<Node> late = Node::Create("late", doomed);
    Step(1, 0.4);
    EXPECT_TRUE(doomed);
    Step(1, 0.2);
    EXPECT_TRUE(saved && !doomed && !late);
}

TEST_F(Lifecycle, AnErrorEndsOnlyItsOwnCallback) {
    AddProbe()->m_hook = [](const std::string& callback) {
        if (callback == "update")
            throw RangeError("too far");
    };
    AddProbe()->m_label = "other:";
    Step();
    EXPECT_THAT(TakeCalls(), testing::HasSubstr("update other:update late other:late"));
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre("RangeError: too far"));
}

TEST_F(Lifecycle, DelayedCallsRunByNameUntilCancelled) {
    engine::RegisterClass<Probe>("Probe").Method("Ping", &Probe::Ping);
    const Ref<Probe> probe = AddProbe();
    probe->SetEnabled(false);
    TakeCalls();
    probe->InvokeRepeating("Ping", 1, 0.5f);
    probe->Invoke("once", 0.3f, [] { g_calls += "once "; });
    // Seven steps make 1.75 s: "once" is due at 0.3 s and pings at 1 and 1.5 s. The third ping in
    // the result comes from `SendMessage` after the cancel.
    Step(7, 0.25);
    probe->CancelInvoke("Ping");
    Step(7, 0.25);
    probe->GetNode()->SendMessage("Ping");
    probe->GetNode()->SendMessage("Unknown");
    EXPECT_EQ(TakeCalls(), "once ping ping ping ");
}

using Routines = Lifecycle;

// Both parameters are taken by value, as they have to live in the coroutine's frame across the
// pause.
template <class Pause>
Routine Await(Pause pause, std::string note) {
    co_await std::move(pause);
    g_calls += note;
}

Routine Fail() {
    co_await NextFrame();
    throw Error("inner");
}

TEST_F(Routines, EachPauseFollowsItsOwnClock) {
    const Ref<Probe> probe = AddProbe();
    probe->SetEnabled(false);
    TakeCalls();
    bool ready = false;
    engine::Time::SetTimeScale(0.5f);
    probe->StartRoutine(Await(Seconds(1), "scaled "));
    probe->StartRoutine(Await(RealSeconds(1), "real "));
    probe->StartRoutine(Await(Seconds(0), "zero "));
    probe->StartRoutine(Await(Until([&] { return ready; }), "ready "));
    probe->StartRoutine(Await(RoutineHandle(), "ended "));
    // A step is 0.5 s real and 0.25 s scaled, so a real second is over at step 2 and a scaled one
    // at step 4. An empty handle counts as ended.
    for (const char* expected : {"ended zero ", "real ", "", "scaled "}) {
        Step(1, 0.5);
        EXPECT_EQ(TakeCalls(), expected);
    }
    ready = true;
    Step();
    EXPECT_EQ(TakeCalls(), "ready ");
}

TEST_F(Routines, LetGoOfWhatTheyWaitedForWhenStopped) {
    auto awaited = std::make_shared<bool>(false);
    const std::weak_ptr<bool> watched = awaited;
    // The move leaves the predicate as the single owner, so `watched` tells whether the routine's
    // captured state still exists. `Stop` has to release it at once, not in a later frame.
    Routine routine = Await(Until([held = std::move(awaited)] { return *held; }), "");
    const RoutineHandle handle = AddProbe()->StartRoutine(std::move(routine));
    Step();
    EXPECT_FALSE(watched.expired());
    handle.Stop();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Routines, ALongChainOfWaitersEndsInOneFrame) {
    RoutineHandle last = AddProbe()->StartRoutine(Await(NextFrame(), ""));
    // Each link waits for the one before, and the chain of 5001 routines has to end in the one
    // step below, not one link a frame.
    for (int i = 0; i < 5000; ++i)
        last = Node::Create("link")->AddComponent<Probe>()->StartRoutine(Await(last, ""));
    Step();
    EXPECT_FALSE(last.IsRunning());
}

TEST_F(Routines, StopByHandleNameAndDeactivation) {
    const Ref<Probe> probe = AddProbe();
    const RoutineHandle by_handle = probe->StartRoutine(Await(NextFrame(), "!"));
    // Stopping the outer routine also stops the inner one it awaits inline, so neither adds its
    // mark.
    probe->StartRoutine(Await(Await(NextFrame(), "!"), "!"), "named");
    const RoutineHandle survivor = probe->StartRoutine(Await(Seconds(1), "!"));
    by_handle.Stop();
    probe->StopRoutine("named");
    Step();
    EXPECT_TRUE(survivor.IsRunning());
    probe->GetNode()->SetActive(false);
    probe->GetNode()->SetActive(true);
    // Two seconds exceed the survivor's one, so its mark would show if reactivation had revived
    // it.
    RunFor(2);
    EXPECT_THAT(TakeCalls(), testing::Not(testing::HasSubstr("!")));
}

TEST_F(Routines, AnErrorEndsTheRoutinesThatAwaitItInline) {
    const Ref<Probe> probe = AddProbe();
    // The error passes from `Fail` through this routine, which awaits it inline and so does not
    // add "!". The next routine waits on a handle instead: to it the failure is just an end, and
    // it is woken.
    const RoutineHandle outer = probe->StartRoutine(Await(Fail(), "!"));
    probe->StartRoutine(Await(outer, "woken"));
    Step();
    EXPECT_THAT(TakeCalls(), testing::AllOf(testing::HasSubstr("woken"), testing::Not(testing::HasSubstr("!"))));
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre("Error: inner"));
}

}  // namespace
}  // namespace kavo
