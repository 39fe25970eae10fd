#include "e2e/client.h"

#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"

namespace kavo::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST_F(Client, WhatCannotStartGivesOneLineAndExitCodeTwo) {
    const TempFolder bad_scene;
    bad_scene.Write("scenes/main.json", R"({"nodes": [{"name": "Game", "components": [{"type": "GameMian"}]}]})");
    const TempFolder bad_setting;
    bad_setting.Write("settings.json", R"({"screen": {"width": "wide"}})");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--set", "screen.depth=3"}, R"(there is no setting "screen.depth")"},
        {{"--content", "/no/such/folder"}, "/no/such/folder"},
        {{"--content", bad_scene.Path()}, R"(scenes/main.json: node "Game": there is no component type "GameMian")"},
        {{"--content", bad_setting.Path()}, R"(settings.json: setting "screen.width" must be a number)"},
    };
    for (const auto& [arguments, message] : cases) {
        std::vector<std::string> all = Arguments();
        all.insert(all.end(), arguments.begin(), arguments.end());
        ClientProcess client(all);
        EXPECT_EQ(client.Wait(), 2);
        EXPECT_THAT(client.Output(), HasSubstr(message));
        EXPECT_EQ(client.Count("\n"), 1) << client.Output();
    }
}

TEST_F(Client, ASignalIsAnOrderlyQuit) {
    m_content.Write("resources/Lua/Main.lua", R"(
        function Main() end
        function MainInit() QZUtil.UpdateIsFinishedLogin() end
        function OnApplicationQuit() print("goodbye") end)");
    ClientProcess client(Arguments());
    ASSERT_TRUE(AwaitLogins(1)) << client.Output();
    EXPECT_EQ(client.Stop(SIGTERM), 0) << client.Output();
    EXPECT_EQ(client.Count("goodbye"), 1);
    EXPECT_EQ(client.Count("[exception]"), 0) << client.Output();
}

class KilledFirstStart : public Client, public testing::WithParamInterface<int> {};

// The first moments fall before the download, the last ones after it, and the rest are spread over its requests.
TEST_P(KilledFirstStart, IsFollowedByAStartWithCorrectFiles) {
    constexpr int kModules = 20;
    constexpr int kEarlyMoments = 5;
    const TempFolder packages;
    packages.Write("pack.json", R"({"rules": [{"prefix": "lua/single/", "in_archive": false}]})");
    for (int i = 1; i <= kModules; ++i)
        for (const char* folder : {"packed", "single"})
            packages.Write(fmt::format("lua/{}/m{}.lua", folder, i),
                           fmt::format("-- {}\nreturn {}", std::string(20000, 'x'), i));
    packages.Write("lua/Main.lua", fmt::format(R"(
        function Main() end
        function MainInit()
            for i = 1, {} do assert(require("packed.m" .. i) == i and require("single.m" .. i) == i) end
            print("all files are right")
            QZUtil.UpdateIsFinishedLogin()
        end)",
                                               kModules));
    Publish(packages.Path());

    ClientProcess first(Arguments());
    const int moment = GetParam();
    if (moment < kEarlyMoments) {
        ASSERT_TRUE(Await([&] { return !std::filesystem::is_empty(m_data.Path()); }));
        std::this_thread::sleep_for(moment * 15ms);
    } else {
        const int requests = std::min(moment - kEarlyMoments + 1, kModules + 1);
        ASSERT_TRUE(Await([&] { return std::ssize(m_server->m_web.Requests()) >= requests; })) << first.Output();
        std::this_thread::sleep_for(moment % 3 * 4ms + (moment - kEarlyMoments + 1 - requests) * 60ms);
    }
    first.Stop(SIGKILL);

    const size_t logins = m_server->m_game.Requests("heart_beat").size();
    ClientProcess second(Arguments());
    ASSERT_TRUE(AwaitLogins(logins + 1)) << second.Output();
    EXPECT_EQ(second.Count("all files are right"), 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, KilledFirstStart, testing::Range(0, 30));

/// These measure the release build with the sample content; scripts/check-release runs them.
class Footprint : public Client {
protected:
    Footprint() {
        Publish(KAVO_SOURCE_DIR "/content/packages");
        std::string rows;
        for (int i = 0; i < 10000; ++i)
            rows += fmt::format(R"({}{{"name": "Lord {}", "power": {}}})", i ? "," : "", i, 1000000 - i);
        m_server->m_game.On("ranking", devserver::Answer{.m_tables = {{"ranking", "[" + rows + "]"}}});
    }

    static constexpr const char* kScreenIsUp = "ranking: 10000 rows";
};

TEST_F(Footprint, IdleAfterTheLogin) {
    ClientProcess client(Arguments());
    ASSERT_TRUE(AwaitLogins(1) && client.AwaitOutput(kScreenIsUp)) << client.Output();
    std::this_thread::sleep_for(2s);
    constexpr auto kWatched = 5s;
    const double before = client.CpuSeconds();
    std::this_thread::sleep_for(kWatched);
    const double share_of_a_core = (client.CpuSeconds() - before) / kWatched.count();

    fmt::print("idle: {:.1f} MB, {:.1f} % of a core\n", client.ResidentMegabytes(), share_of_a_core * 100);
    EXPECT_LT(client.ResidentMegabytes(), 100);
    EXPECT_LT(share_of_a_core, 0.05);
}

TEST_F(Footprint, StaysLevelOverFiftyRestarts) {
    constexpr int kRestarts = 50;
    constexpr int kSettledAfter = 5;
    const TempFolder packages;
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
    for (int restarts = 0; restarts <= kRestarts; ++restarts) {
        ASSERT_TRUE(client.AwaitOutput("nodes: ", restarts + 1)) << client.Output();
        std::this_thread::sleep_for(100ms);
        samples.push_back({client.Threads(), client.OpenFiles(), client.ResidentMegabytes(),
                           std::string(Before(AfterLast(client.Output(), "nodes: "), ";"))});
        m_data.Write("restart", "");
    }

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

}  // namespace
}  // namespace kavo::test
