/*
 * Drives the client executable against the test's own server and judges it by its exit code, its
 * output, the requests that reach the server and its figures under /proc. Tests follow a client's
 * progress through printed lines, heartbeats and files in its data folder, and mostly use fixed
 * sleeps only to let it settle before measuring. The kill tests start a second client on the data
 * folder the first one left behind. The footprint tests append Lua to a copy of the sample content
 * where they need to steer the client from within.
 */
#include "e2e/client.h"

#include <atomic>
#include <csignal>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"
#include "e2e/routine_errors.h"

namespace kavo::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST_F(Client, WhatCannotStartGivesOneLineAndExitCodeTwo) {
    const TempFolder bad_scene;
    // "GameMian" has to stay a name that no component type bears, since the expected message
    // quotes it.
    bad_scene.Write("scenes/main.json", R"({"nodes": [{"name": "Game", "components": [{"type": "GameMian"}]}]})");
    const TempFolder bad_setting;
    bad_setting.Write("settings.json", R"({"screen": {"width": "wide"}})");
    // Each case pairs the extra arguments with a part of the one line they must produce.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--set", "screen.depth=3"}, R"(there is no setting "screen.depth")"},
        {{"--content", "/no/such/folder"}, "/no/such/folder"},
        {{"--content", bad_scene.Path()}, R"(scenes/main.json: node "Game": there is no component type "GameMian")"},
        {{"--content", bad_setting.Path()}, R"(settings.json: setting "screen.width" must be a number)"},
        {{"--set", "screen.width=0"}, R"(setting "screen.width" must be a whole number from 16 to 8192)"},
        {{"--set", "screen.height=20000"}, R"(setting "screen.height" must be a whole number from 16 to 8192)"},
        {{"--set", "cipher.file_password=short"}, R"(setting "cipher.file_password" must be 8 characters long)"},
        {{"--set", "device.reachability=Wifi"},
         R"(setting "device.reachability" must be one of NotReachable, MobileData, LocalNetwork)"},
        {{"--set", "device.platform=Plan9"},
         R"(setting "device.platform" must be one of Android, IPhone, Windows, Mac, Linux)"},
        {{"--set", "app.version=abc"}, R"(setting "app.version" must be a version)"},
        {{"--set", "app.version=1e39.0"}, R"(setting "app.version" must be a version)"},
        {{"--set", "cipher.coder_key="}, R"(setting "cipher.coder_key" must not be empty)"},
        {{"--set", "sdk.record_file=/proc/nope/x"}, R"(setting "sdk.record_file" names a file that cannot be written)"},
        {{"--screenshot", "/no/such/folder/shot.png"}, "--screenshot /no/such/folder/shot.png: there is no folder"},
    };
    for (const auto& [arguments, message] : cases) {
        std::vector<std::string> all = Arguments();
        // The case's arguments come after a complete set of working ones, so that they alone are
        // the reason the start is refused.
        all.insert(all.end(), arguments.begin(), arguments.end());
        ClientProcess client(all);
        // Waiting comes first because the output is complete only when the process has ended. It
        // also frees the data folder, which the next case uses again.
        EXPECT_EQ(client.Wait(), 2);
        EXPECT_THAT(client.Output(), HasSubstr(message));
        // One newline means one line: a second message or a stack trace would pass the substring
        // check but not this one.
        EXPECT_EQ(client.Count("\n"), 1) << client.Output();
    }
}

TEST_F(Client, ASignalIsAnOrderlyQuit) {
    // This small script reports the login as finished by itself, so the test needs no published
    // content to get a heartbeat.
    m_content.Write("resources/Lua/Main.lua", R"(
        function Main() end
        function MainInit() QZUtil.UpdateIsFinishedLogin() end
        function OnApplicationQuit() print("goodbye") end)");
    ClientProcess client(Arguments());
    ASSERT_TRUE(AwaitLogins(1)) << client.Output();
    // A client that left SIGTERM to its default action would give 128 + 15 = 143 here and would
    // not print "goodbye".
    EXPECT_EQ(client.Stop(SIGTERM), 0) << client.Output();
    EXPECT_EQ(client.Count("goodbye"), 1);
    EXPECT_EQ(client.Count("[exception]"), 0) << client.Output();
}

TEST_F(Client, ASecondClientOnTheSameDataFolderIsRefusedUntilTheFirstIsGoneHoweverItEnded) {
    m_content.Write("resources/Lua/Main.lua", R"(
        function Main() end
        function MainInit() QZUtil.UpdateIsFinishedLogin() end)");
    {
        ClientProcess first(Arguments());
        // The heartbeat shows that the first client is fully up, and so holds the data folder,
        // before the second one tries to take it.
        ASSERT_TRUE(AwaitLogins(1)) << first.Output();
        ClientProcess second(Arguments());
        EXPECT_EQ(second.Wait(), 2);
        EXPECT_EQ(second.Output(), fmt::format("kavo: the data folder {} is in use by another running client\n",
                                               m_data.Path().string()));
        // SIGKILL leaves the client no chance to clean up, so the start below works only if the
        // hold on the folder ends with the process itself.
        EXPECT_EQ(first.Stop(SIGKILL), 128 + SIGKILL);
    }
    ClientProcess after_a_kill(Arguments());
    EXPECT_TRUE(AwaitLogins(2)) << after_a_kill.Output();
}

// The parameter is the moment at which the first client is killed. The test below maps it to a
// stalled fetch or to another event.
class KilledFirstStart : public Client, public testing::WithParamInterface<int> {
public:
    // Modules in each of the two folders, "packed" and "single", so there are 40 in all.
    static constexpr int kModules = 20;
    /// The archive and the single files.
    static constexpr int kFetches = kModules + 1;

protected:
    /// Serves the published files as they are, except the fetch number `stalled` (counted from 0 over both runs),
    /// which sends half its body and then nothing more.
    void StallFetch(int stalled) {
        // The handlers outlive this call and share one counter, so fetches are numbered across all
        // paths in the order they arrive. It is atomic so that handlers running on different
        // threads still get different numbers.
        const auto fetches = std::make_shared<std::atomic<int>>(0);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_served.Path())) {
            if (!entry.is_regular_file())
                continue;
            const Bytes body = files::Read(entry.path());
            // The leading slash gives the path the form that requests carry, which Fetches relies
            // on to find it in m_served_paths.
            const std::string path = "/" + entry.path().lexically_relative(m_served.Path()).generic_string();
            m_served_paths.insert(path);
            m_server->m_web.On(path, [fetches, stalled, body](const devserver::WebRequest&) {
                // fetch_add returns the value before the addition, so the first fetch is number 0.
                // With `stalled` at -1 no fetch matches and all bodies are sent whole. As the
                // count runs on into the second start, a fetch that stalled in the first is served
                // normally when it is asked for again.
                if (fetches->fetch_add(1) != stalled)
                    return devserver::WebReply{.m_body = body};
                // The connection stays open after half the body, which holds the temporary file in
                // its unfinished state until the test has seen it and killed the client.
                return devserver::WebReply{.m_body = body, .m_cut_after = body.size() / 2, .m_stall = true};
            });
        }
    }

    /// The addresses of the files fetched so far, in order.
    std::vector<std::string> Fetches() const {
        std::vector<std::string> fetches;
        // The web server may log other requests too. Only the paths that StallFetch has taken over
        // count here, so the result is empty until it has run.
        for (const devserver::WebRequest& request : m_server->m_web.Requests())
            if (m_served_paths.contains(request.m_path))
                fetches.push_back(request.m_path);
        return fetches;
    }

    /// Whether the download of that address has begun to fill its temporary file.
    bool IsHalfWritten(const std::string& address) const {
        // "<key>.<ts>" is saved as "<name>.cdel", the name being the key up to its tags.
        const std::string key = std::filesystem::path(address).stem().string();
        // For "/m1---abc.17" the stem is "m1---abc" and the temporary file is "m1.cdel". Without
        // "---" in the key, find gives npos and substr keeps the whole key.
        const std::string temporary = key.substr(0, key.find("---")) + ".cdel";
        // The file is searched for by name through the whole data folder. An empty one does not
        // count, because the kill is meant to hit a download with some bytes already on disk.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_data.Path()))
            if (entry.path().filename() == temporary && entry.is_regular_file() && entry.file_size() > 0)
                return true;
        return false;
    }

    std::set<std::string> m_served_paths;
};

// Each moment is an event of the first start, not a time: before the download; while one fetch after another is half
// written, the others running on beside it; when the last answer is in; and when the journal of the download is out.
TEST_P(KilledFirstStart, IsFollowedByAStartWithCorrectFiles) {
    const TempFolder packages;
    // The rule keeps lua/single/ out of the archive, so those 20 modules are fetched one by one
    // while everything else travels in the archive. This is what makes kFetches 21.
    packages.Write("pack.json", R"({"rules": [{"prefix": "lua/single/", "in_archive": false}]})");
    for (int i = 1; i <= kModules; ++i)
        for (const char* folder : {"packed", "single"})
            packages.Write(fmt::format("lua/{}/m{}.lua", folder, i),
                           fmt::format("-- {}\nreturn {}", std::string(20000, 'x'), i));
    // Module m7 returns 7, so the loop catches a file that is missing, cut short or mixed up with
    // another. The line is printed only when all 40 are right. The script passes through
    // fmt::format, so a literal brace in it would have to be doubled.
    packages.Write("lua/Main.lua", fmt::format(R"(
        function Main() end
        function MainInit()
            for i = 1, {} do assert(require("packed.m" .. i) == i and require("single.m" .. i) == i) end
            print("all files are right")
            QZUtil.UpdateIsFinishedLogin()
        end)",
                                               kModules));
    // Publishing has to come before StallFetch, which walks the folder of published files to set
    // up its handlers.
    Publish(packages.Path());
    const int moment = GetParam();
    // Moment 0 gives -1, before the download. Moments 1 to 21 stall fetches 0 to 20. Moment 22
    // gives 21, which equals kFetches and waits for the last fetch, and moment 23 waits for the
    // journal. Outside the stalling range StallFetch gets -1.
    const int stalled = moment - 1;
    StallFetch(stalled >= 0 && stalled < kFetches ? stalled : -1);
    const auto fetched = [&] { return Fetches().size(); };

    ClientProcess first(Arguments());
    if (moment == 0) {
        // The first entry in the data folder shows that the client has begun its work there.
        ASSERT_TRUE(Await([&] { return !std::filesystem::is_empty(m_data.Path()); }));
    } else if (stalled < kFetches) {
        // The request has to be logged before its address can be read by index. The second wait
        // then makes sure that part of its body has reached the disk.
        ASSERT_TRUE(Await([&] { return fetched() > static_cast<size_t>(stalled); })) << first.Output();
        const std::string address = Fetches()[static_cast<size_t>(stalled)];
        ASSERT_TRUE(Await([&] { return IsHalfWritten(address); })) << address << first.Output();
    } else if (stalled == kFetches) {
        ASSERT_TRUE(Await([&] { return fetched() >= static_cast<size_t>(kFetches); })) << first.Output();
    } else {
        ASSERT_TRUE(Await([&] {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(m_data.Path()))
                if (entry.path().filename() == "update_info_file_utility.json")
                    return true;
            return false;
        })) << first.Output();
    }
    first.Stop(SIGKILL);

    // Counted when the first client is dead and reaped, so that the one heartbeat more has to come
    // from the second.
    const size_t logins = m_server->m_game.Requests("heart_beat").size();
    ClientProcess second(Arguments());
    ASSERT_TRUE(AwaitLogins(logins + 1)) << second.Output();
    EXPECT_EQ(second.Count("all files are right"), 1);
}

// The end of the range is excluded: 21 + 3 = 24 gives the moments 0 to 23, the last of which is
// the journal.
INSTANTIATE_TEST_SUITE_P(Moments, KilledFirstStart, testing::Range(0, KilledFirstStart::kFetches + 3));

// The parameter is the text in the first client's output that triggers the kill.
class KilledFight : public Client, public testing::WithParamInterface<const char*> {};

// Killed as the arena's fight loads, or once it is under way with the city closed, the client starts again on the same
// data folder: the login works and the next fight is played to its result as on a fresh start.
TEST_P(KilledFight, IsFollowedByALoginAndAFightThatStartsClean) {
    Publish(KAVO_SOURCE_DIR "/content/packages");
    // Both starts get the same arguments, so the second client also goes into a fight without any
    // input.
    const std::vector<std::string> arguments = Arguments({"--set", "sample.auto_fight=true"});
    ClientProcess first(arguments);
    ASSERT_TRUE(AwaitLogins(1) && first.AwaitOutput(GetParam())) << first.Output();
    first.Stop(SIGKILL);

    const size_t logins = m_server->m_game.Requests("heart_beat").size();
    ClientProcess second(arguments);
    ASSERT_TRUE(AwaitLogins(logins + 1)) << second.Output();
    ASSERT_TRUE(second.AwaitOutput("fight: won")) << second.Output();
    EXPECT_EQ(second.Count("[exception]"), 0) << second.Output();
    EXPECT_THAT(StrayErrors(ErrorLines(second.Output())), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Moments, KilledFight, testing::Values("fight: attacking", "fight: under way"));

/// These measure the release build with the sample content; scripts/check-release runs them.
class Footprint : public Client {
protected:
    Footprint() {
        Publish(KAVO_SOURCE_DIR "/content/packages");
        // The rows run from power 1000000 down to 990001. The comma stands before each row but the
        // first, which keeps the joined list valid JSON.
        std::string rows;
        for (int i = 0; i < 10000; ++i)
            rows += fmt::format(R"({}{{"name": "Lord {}", "power": {}}})", i ? "," : "", i, 1000000 - i);
        m_server->m_game.On("ranking", devserver::Answer{.m_tables = {{"ranking", "[" + rows + "]"}}});
    }

    // Printed when the big ranking has arrived. Waiting for it keeps that work out of the idle
    // figures.
    static constexpr const char* kScreenIsUp = "ranking: 10000 rows";
};

TEST_F(Footprint, IdleAfterTheLogin) {
    ClientProcess client(Arguments());
    ASSERT_TRUE(AwaitLogins(1) && client.AwaitOutput(kScreenIsUp)) << client.Output();
    // Lets what is left of the start die down, so that the CPU time below is that of an idle
    // client.
    std::this_thread::sleep_for(2s);
    constexpr auto kWatched = 5s;
    const double before = client.CpuSeconds();
    std::this_thread::sleep_for(kWatched);
    // CPU seconds per second of watching, summed over all threads: 0.1 s within 5 s is 0.02, or 2
    // % of a core. The limit of 0.05 allows 0.25 s.
    const double share_of_a_core = (client.CpuSeconds() - before) / kWatched.count();

    fmt::print("idle: {:.1f} MB, {:.1f} % of a core\n", client.ResidentMegabytes(), share_of_a_core * 100);
    EXPECT_LT(client.ResidentMegabytes(), 100);
    EXPECT_LT(share_of_a_core, 0.05);
}

TEST_F(Footprint, StaysLevelOverFiftyRestarts) {
    constexpr int kRestarts = 50;
    constexpr int kSettledAfter = 5;
    const TempFolder packages;
    // The script is appended to a copy, which leaves the sample content in the source tree
    // untouched.
    std::filesystem::copy(KAVO_SOURCE_DIR "/content/packages", packages.Path(),
                          std::filesystem::copy_options::recursive);
    // Once the loading window is gone, counts the nodes and then restarts when the test says so.
    files::Append(packages / "lua/Main.lua", fmt::format(R"(
        local function count(node)
            local total = 1
            for i = 0, node.childCount - 1 do total = total + count(node:GetChild(i)) end
            return total
        end
        local counted
        function Update()
            if not counted and not Node.FindInScene("Loading_uiwindow") then
                counted = count(Node.FindInScene("UI_root")) + count(Node.FindInScene("ManagerHelper"))
                print("nodes: " .. counted .. ";")
            elseif counted and os.remove("{}") then
                QZUtil.BroadcastMsgToNative("Error:action_err_reload", "")
            end
        end)",
                                                         (m_data / "restart").string()));
    Publish(packages.Path());

    ClientProcess client(Arguments());
    struct Sample {
        int m_threads;
        int m_files;
        double m_megabytes;
        std::string m_nodes;
    };
    std::vector<Sample> samples;
    // Round 0 is the first start, so round n waits for line n + 1. There are 51 samples, and an
    // index into them is the number of restarts before that sample.
    for (int restarts = 0; restarts <= kRestarts; ++restarts) {
        ASSERT_TRUE(client.AwaitOutput("nodes: ", restarts + 1)) << client.Output();
        std::this_thread::sleep_for(100ms);
        // The node count is kept as the text between the last "nodes: " and the semicolon: "nodes:
        // 412;" gives "412". It is only compared for equality, so it need not be parsed.
        samples.push_back({client.Threads(), client.OpenFiles(), client.ResidentMegabytes(),
                           std::string(Before(AfterLast(client.Output(), "nodes: "), ";"))});
        // Asks for the next restart. The script's os.remove succeeds only while this file exists
        // and takes it away, so one file gives one restart. The reloaded script begins with
        // `counted` unset and prints its line again.
        m_data.Write("restart", "");
    }

    // The fifth restart is the baseline, so growth before it is not held against the client.
    // Threads and files may fall but not rise, the node count must be the same, and memory may
    // grow by less than a tenth: from 80 MB it must stay below 88.
    const Sample& settled = samples[kSettledAfter];
    const Sample& last = samples.back();
    for (const Sample& sample : {settled, last})
        fmt::print("restarts: {} threads, {} files, {} nodes, {:.1f} MB\n", sample.m_threads, sample.m_files,
                   sample.m_nodes, sample.m_megabytes);
    EXPECT_LE(last.m_threads, settled.m_threads);
    EXPECT_LE(last.m_files, settled.m_files);
    EXPECT_EQ(last.m_nodes, settled.m_nodes);
    EXPECT_LT(last.m_megabytes, settled.m_megabytes * 1.1);
    EXPECT_EQ(client.Count("[exception]"), 0);
}

TEST_F(Footprint, TheFightStageStaysUnderTwoHundredMegabytes) {
    ClientProcess client(Arguments({"--set", "sample.auto_fight=true"}));
    ASSERT_TRUE(AwaitLogins(1) && client.AwaitOutput("fight: attacking")) << client.Output();
    // Sampled by hand between the attack and the win, so a higher peak during the start does not
    // count, as it would with PeakResidentMegabytes.
    double peak = 0;
    const auto give_up = std::chrono::steady_clock::now() + 120s;
    while (client.Count("fight: won") == 0 && std::chrono::steady_clock::now() < give_up) {
        peak = std::max(peak, client.ResidentMegabytes());
        std::this_thread::sleep_for(100ms);
    }
    // The loop also ends when its time is up; this tells a win from a timeout.
    ASSERT_EQ(client.Count("fight: won"), 1) << client.Output();
    fmt::print("fight: {:.1f} MB at the most\n", peak);
    EXPECT_LT(peak, 200);
}

TEST_F(Footprint, TwentyFightsKeepTheMemoryLevel) {
    constexpr int kFights = 20;
    // The script below wraps Notices.dispatch and passes each notice on before it changes its own
    // state. `fights` goes up when the city opens, and `frames` starts again with each state. A
    // fight begun at 1 is left at frame 60 + 1 * 90 = 150, at 2 at frame 240 and at 3 at frame 60,
    // while at 4 it runs to its result. In the city the 30 frames start over as long as the
    // loading window is up.
    const TempFolder packages;
    std::filesystem::copy(KAVO_SOURCE_DIR "/content/packages", packages.Path(),
                          std::filesystem::copy_options::recursive);
    // From the city, attacks the arena again and again on auto-fight: one fight in four is played to its result and
    // handed back, the others are given up a few seconds in.
    files::Append(packages / "lua/Main.lua", fmt::format(R"(
        local Fight = require "screens.fight"
        local Notices = require "core.notices"
        local fights, frames, state = 0, 0, "city"
        local dispatch = Notices.dispatch
        function Notices.dispatch(key, text)
            dispatch(key, text)
            if key == "user:action_open_maincity" then
                fights = fights + 1
                print("fights: " .. fights .. ";")
                state, frames = "city", 0
            elseif key == "user:action_close_maincity" then
                state, frames = "fight", 0
            elseif key == "user:action_rpg_succeed" or key == "user:action_rpg_failed" then
                state, frames = "result", 0
            end
        end
        function Update()
            frames = frames + 1
            if state == "city" and frames == 30 and fights < {} then
                if Fight.home and not Node.FindInScene("Loading_uiwindow") then Fight.attack(Fight.home, true)
                else frames = 0 end
            elseif state == "fight" and fights % 4 ~= 0 and frames == 60 + fights % 3 * 90 then
                QZUtil.BroadcastMsgToNative("RPGMainCity:action_temp_leave", "")
            elseif state == "result" and frames == 30 then
                QZUtil.BroadcastMsgToNative("RPGMainCity:action_rpg_finished", "")
            end
        end)",
                                                         kFights));
    Publish(packages.Path());

    ClientProcess client(Arguments());
    std::vector<double> megabytes;
    std::vector<int> threads;
    for (int fight = 1; fight <= kFights; ++fight) {
        // The script prints one such line each time the city opens, so the number of lines tells
        // how far the client has come.
        ASSERT_TRUE(client.AwaitOutput("fights: ", fight)) << client.Output();
        std::this_thread::sleep_for(2s);
        megabytes.push_back(client.ResidentMegabytes());
        threads.push_back(client.Threads());
    }
    fmt::print("fights: {:.1f} MB and {} threads after the second, {:.1f} MB and {} threads after the twentieth\n",
               megabytes[1], threads[1], megabytes.back(), threads.back());
    // The second sample is the baseline, which leaves the first out of the comparison. From 120 MB
    // the last one must stay below 132, and the thread count must not rise at all.
    EXPECT_LT(megabytes.back(), megabytes[1] * 1.1);
    EXPECT_LE(threads.back(), threads[1]);
    EXPECT_EQ(client.Count("[exception]"), 0);
}

}  // namespace
}  // namespace kavo::test
