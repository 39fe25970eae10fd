/*
 * Runs the real client against small `Main.lua` scripts and checks how it quits when a script
 * loops for ever, sleeps in native code, calls `os.exit` or raises and logs a huge text. The tests
 * write the script into `m_content` first, then start a `ClientProcess`, wait for a line that the
 * script prints and only then send a signal or measure. What they judge is the exit code, the time
 * taken and how often certain lines occur in the output. In the quitting tests the "goodbye" of
 * `OnApplicationQuit` tells an orderly shutdown from a forced one.
 */
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/log_text.h"
#include "base/text.h"
#include "e2e/client.h"

namespace kavo::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kStopped = "the client quit while a script was still running, at Main.lua:6";

/// `Main.lua` with a `MainInit` that never ends; the loop is on line 6.
constexpr const char* kEndless = R"(
function Main() end
function MainInit()
    print("looping")
    local n = 0
    while true do n = n + 1 end
end
function OnApplicationQuit() print("goodbye") end)";

TEST_F(Client, ASignalEndsAScriptThatNeverEndsAndTheClientQuitsInOrder) {
    m_content.Write("resources/Lua/Main.lua", kEndless);
    // A time limit far off must not hold back the grace that a signal gives.
    const std::vector<std::vector<std::string>> limits = {{}, {"--seconds", "60"}};
    for (const auto& [signal, limit] : {std::pair(SIGINT, limits[0]), std::pair(SIGTERM, limits[0]),
                                        std::pair(SIGINT, limits[1]), std::pair(SIGTERM, limits[1])}) {
        SCOPED_TRACE(fmt::format("signal {} with {}", signal, fmt::join(limit, " ")));
        ClientProcess client(Arguments(limit));
        // Without this wait the signal could arrive while the client is still starting, with no
        // script to stop.
        ASSERT_TRUE(client.AwaitOutput("looping")) << client.Output();
        // Long enough for the loop to be compiled.
        std::this_thread::sleep_for(1500ms);
        const Clock::time_point signalled = Clock::now();
        EXPECT_EQ(client.Stop(signal), 0) << client.Output();
        // In the runs with a limit of 60 seconds this bound also shows that the client did not
        // wait for that limit.
        EXPECT_LT(Clock::now() - signalled, 3s);
        EXPECT_EQ(client.Count(kStopped), 1) << client.Output();
        // The loop in `MainInit` is broken off, yet the Lua state must still be fit to run
        // `OnApplicationQuit`, once.
        EXPECT_EQ(client.Count("goodbye"), 1) << client.Output();
        EXPECT_EQ(client.Count("[exception]"), 0) << client.Output();
    }
}

TEST_F(Client, OsExitEndsTheClientInOrderWithItsCode) {
    m_content.Write("resources/Lua/Main.lua", R"(
function Main() end
function MainInit()
    print("exiting")
    os.exit(3)
    print("still running")
end
function OnApplicationQuit() print("goodbye") end)");
    ClientProcess client(Arguments());
    EXPECT_EQ(client.Wait(), 3) << client.Output();
    EXPECT_EQ(client.Count("exiting"), 1) << client.Output();
    EXPECT_EQ(client.Count("still running"), 0) << client.Output();
    EXPECT_EQ(client.Count("goodbye"), 1) << client.Output();
    // An exit that the script asks for itself is not reported as a script that had to be stopped.
    EXPECT_EQ(client.Count("still running, at"), 0) << client.Output();
}

TEST_F(Client, TheTimeLimitEndsAScriptThatNeverEnds) {
    constexpr int kSeconds = 10;
    m_content.Write("resources/Lua/Main.lua", kEndless);
    // Taken before the process starts, so both bounds below include the start-up: the loop must be
    // running within 8 seconds and the client gone within 13.
    const Clock::time_point started = Clock::now();
    ClientProcess client(Arguments({"--seconds", std::to_string(kSeconds)}));
    ASSERT_TRUE(client.AwaitOutput("looping")) << client.Output();
    ASSERT_LT(Clock::now() - started, std::chrono::seconds(kSeconds - 2))
        << "the loop must start well before the limit";
    // Running out of time counts as a normal end, so the code is 0, as after a single signal.
    EXPECT_EQ(client.Wait(), 0) << client.Output();
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(kSeconds + 3));
    EXPECT_EQ(client.Count(kStopped), 1) << client.Output();
    EXPECT_EQ(client.Count("goodbye"), 1) << client.Output();
}

TEST_F(Client, AStoppedScriptThatWaitsInNativeCodeEndsTheClientWithoutItsShutdown) {
    m_content.Write("resources/Lua/Main.lua", R"(
        function Main() end
        function MainInit() print("waiting") require("socket.core").sleep(1000) end
        function OnApplicationQuit() print("goodbye") end)");
    ClientProcess client(Arguments());
    ASSERT_TRUE(client.AwaitOutput("waiting")) << client.Output();
    const Clock::time_point signalled = Clock::now();
    // The script sits in a native sleep of 1000 seconds and runs no Lua code that could be
    // interrupted. The client gives up on it, so the code is 1 and "goodbye" is missing.
    EXPECT_EQ(client.Stop(SIGTERM), 1) << client.Output();
    EXPECT_LT(Clock::now() - signalled, 3s);
    EXPECT_EQ(client.Count("a stopped script has not given control back"), 1) << client.Output();
    EXPECT_EQ(client.Count("goodbye"), 0);
}

TEST_F(Client, ASecondSignalEndsTheClientWithoutWaitingForItsShutdown) {
    m_content.Write("resources/Lua/Main.lua", R"(
        function Main() end
        function MainInit() print("waiting") require("socket.core").sleep(1000) end)");
    ClientProcess client(Arguments());
    ASSERT_TRUE(client.AwaitOutput("waiting")) << client.Output();
    // The two signals differ on purpose of the check: a second SIGTERM could merge with one still
    // pending, since standard signals do not queue.
    client.Signal(SIGTERM);
    EXPECT_EQ(client.Stop(SIGINT), 1) << client.Output();
    EXPECT_EQ(client.Count("asked to quit a second time"), 1) << client.Output();
    // The notice of a script that keeps control belongs to the end of the grace period, so its
    // absence shows that the second signal cut that period short.
    EXPECT_EQ(client.Count("a stopped script has not given control back"), 0) << client.Output();
}

/// Every line of the output is within the log's bound, give or take its label and its note of what was cut.
void ExpectLinesWithinTheBound(const std::string& output) {
    constexpr size_t kLongestLine = kLongestMessage + 200;
    // The assertion leaves the function at the first line that is too long and prints only 200
    // characters of it, as such a line may hold megabytes.
    for (const std::string& line : Split(output, '\n'))
        ASSERT_LE(line.size(), kLongestLine) << line.substr(0, 200);
}

class HugeText : public Client {
protected:
    static constexpr int kTextMegabytes = 64;

    HugeText() {
        // Memory that the sanitizers keep back after it is freed would count as the client's own.
        const char* options = std::getenv("ASAN_OPTIONS");
        // Appended last because a later option overrides an earlier one: "detect_leaks=1" becomes
        // "detect_leaks=1:quarantine_size_mb=0". It has to be set before the client starts, which
        // inherits the environment.
        setenv("ASAN_OPTIONS", fmt::format("{}:quarantine_size_mb=0", options ? options : "").c_str(), 1);
    }

    /// The peak of a client whose `MainInit` runs `body`, with `text` holding the huge text, once `marker` is out.
    double PeakWith(std::string_view body, std::string_view marker) {
        // Only the template is parsed for braces. A `body` that contains `{}` itself, as the
        // request case does, goes in unchanged.
        m_content.Write("resources/Lua/Main.lua", fmt::format(R"(
            function Main() end
            function MainInit()
                local text = string.rep("x", {} * 1024 * 1024)
                {}
            end)",
                                                              kTextMegabytes, body));
        ClientProcess client(Arguments());
        // An `ASSERT_` macro needs a function that returns void, so a missing marker is recorded
        // here and the measurement goes on.
        EXPECT_TRUE(client.AwaitOutput(marker)) << client.Output().substr(0, 2000);
        // Whatever the line comes with is done by the next frame.
        std::this_thread::sleep_for(1s);
        const double peak = client.PeakResidentMegabytes();
        ExpectLinesWithinTheBound(client.Output());
        return peak;
    }
};

TEST_F(HugeText, AnErrorCostsASmallMultipleOfItsTextAndItsLineIsCut) {
    // This client builds the 64 MB text too and then drops it, so the difference of the peaks is
    // what raising and logging the error adds: less than 256 MB.
    const double before = PeakWith(R"(text = nil print("ready"))", "ready");
    const double peak = PeakWith("error(text)", "bytes cut)");
    fmt::print("an error of {} MB: {:.0f} MB at the most, {:.0f} MB without it\n", kTextMegabytes, peak, before);
    EXPECT_LT(peak - before, 4 * kTextMegabytes);
}

TEST_F(HugeText, ScriptLogsAndRequestsWriteTheirTextCut) {
    // The `Update` case keeps `text` alive as an upvalue after `MainInit` has returned, and clears
    // `Update` before it raises, so the error comes in one frame only.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"QZUtil.Log(text) print('written')", "written"},
        {"QZUtil.LogWarning(text) print('written')", "written"},
        {"QZUtil.LogError(text) print('written')", "written"},
        {"function Update() Update = nil error(text) end", "bytes cut)"},
        {R"(
            local request = NetReq(text, PackageType.CLIENT__COMMAND_REQ, REQUEST_TYPE.BASE)
            request:AddJsonParam("{}")
            NetSocketProtocol.AddRequest(request)
            print("written"))",
         "written"},
    };
    for (const auto& [body, marker] : cases) {
        SCOPED_TRACE(body);
        // The peak is not used here; the checks are those inside `PeakWith`, on the marker and on
        // the length of the lines.
        PeakWith(body, marker);
    }
}

}  // namespace
}  // namespace kavo::test
