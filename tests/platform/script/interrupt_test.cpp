/*
 * Runs endless scripts and checks that a signal stops them, with one line in the log and a nil
 * result instead of an error. A StopLater is made just before the script starts, and its thread
 * signals the test's thread half a second later. A stop that failed would leave the test hanging.
 */
#include "platform/script/interrupt.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <pthread.h>

#include "platform/script/module.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace kavo {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kStopped = "the client quit while a script was still running, at test:";

/// Stops the running script from a signal handler on this thread, as the client does, once the script has run for a
/// while: long enough for its loops to be compiled.
class StopLater {
public:
    StopLater() {
        std::signal(SIGUSR1, [](int) { script::InterruptRunningScript(); });
        // pthread_self is evaluated here, on the thread that makes the object, so the signal goes
        // to the thread that runs the script.
        m_thread = std::jthread([main = pthread_self()] {
            std::this_thread::sleep_for(500ms);
            pthread_kill(main, SIGUSR1);
        });
    }

private:
    // Joins when destroyed, so the end of the enclosing block waits until the signal has been sent
    // and none is left over for the next script.
    std::jthread m_thread;
};

class Interrupt : public test::EngineTest {
protected:
    Interrupt() {
        script::Bindings().Namespace("Api").Static("Through", [](Action callback) { callback(); });
    }

    test::LogCapture m_log;
};

TEST_F(Interrupt, AScriptThatNeverEndsIsStoppedWhereverItLoops) {
    // The second case must not let pcall swallow the stop, and the last one must end the outer
    // loop too, not just the callback.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"compiled", "while true do end"},
        {"catching", "while true do pcall(function() while true do end end) end"},
        {"in a coroutine", "coroutine.wrap(function() local n = 0 while true do n = n + 1 end end)()"},
        {"below native code", "Api.Through(function() while true do end end) while true do end"},
    };
    for (const auto& [name, source] : cases) {
        m_log.Clear();
        {
            const StopLater stop;
            EXPECT_TRUE(RunLua(source).IsNil()) << name;
        }
        EXPECT_EQ(m_log.Count(kStopped), 1) << name;
        EXPECT_EQ(m_log.Lines().size(), 1u) << name;
        // The stop must not linger in the state: 1 + 2 + ... + 1000 = 500500 has to come out in
        // full.
        EXPECT_EQ(RunLua("local n = 0 for i = 1, 1000 do n = n + i end return n"), Value(500500.0))
            << name << ": the next script runs as usual";
    }
}

TEST_F(Interrupt, AStateBesideTheFirstIsStoppedToo) {
    Lua();
    script::State other;
    {
        const StopLater stop;
        EXPECT_THAT(other.DoString("local n = 0 while true do n = n + 1 end", "test"), testing::ElementsAre(Value()));
    }
    EXPECT_EQ(m_log.Count(kStopped), 1);
}

}  // namespace
}  // namespace kavo
