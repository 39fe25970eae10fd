/*
 * Checks how events, performance tracks and statistics are written, batched and uploaded, with a
 * local web server as the collector. Events go out from memory or, after the login, through spool
 * files that are removed once they are uploaded. The tests step the engine's clock by hand, wait
 * for a number of requests and then decipher their bodies. Shared switches such as the login state
 * and ForceSendImmediately have to be set before the events they govern.
 */
#include <thread>

#include "base/settings.h"
#include "base/text.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/config/external_lib.h"
#include "core/config/util_user_data.h"
#include "core/log/debuger.h"
#include "core/log/time_cost.h"
#include "game_support/game_test.h"
#include "net/log/log_manager.h"
#include "net/log/monitor_log_manager.h"
#include "net/log/profile_mgr.h"
#include "net/log/spool_folder.h"
#include "net/tables/bin_database.h"
#include "platform/engine/clock.h"
#include "tools/devserver/web_server.h"

namespace kavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::SizeIs;
using namespace std::string_view_literals;

// The folders and suffixes must match those of the loggers, or the tests would look for unfinished
// files in the wrong place.
constexpr SpoolFolder kEventSpool("log_new_memory", ".txt_tmp");
constexpr SpoolFolder kTrackSpool("monitor_log", ".tmp");

struct Reports : test::GameTest {
    Reports() {
        ConfigUtil::Init();
        // The collector is declared further down but, as a member, is built before this body runs,
        // so its address is ready.
        settings::Set("analytics.url", m_collector.Url("/collect"));
    }

    bool AwaitUploads(size_t count, double frame_seconds = 0) {
        // Counts every request since the collector started, including those it refuses or never
        // answers.
        return RunUntil([&] { return m_collector.Requests().size() >= count; }, frame_seconds);
    }

    /// The deciphered events of one upload.
    std::vector<JSONObject> Upload(size_t index) const {
        std::vector<JSONObject> events;
        for (const JSONObject& entry : JSONObject(m_collector.Requests().at(index).m_body).AsArray()) {
            std::string text;
            ExternalLib::DecryptUrl(entry["body"].AsString(), text, 100'000);
            events.emplace_back(text);
        }
        return events;
    }

    devserver::WebServer m_collector;
};

TEST_F(Reports, TheDebugLogHasASwitchForEachLevelAndAFile) {
    Debuger::s_logerror_close = true;
    Debuger::LogError("hidden");
    Debuger::LogWarning("shown");
    Debuger::s_log_console = false;
    Debuger::Log("one");
    Debuger::Log("two");
    // The console switch sends each line to one place only: "shown" is missing from the file, and
    // "one" and "two" are missing from the console.
    EXPECT_THAT(m_log.Lines(), ElementsAre("shown"));
    EXPECT_THAT(files::Read(m_data / "console.log"), MatchesRegex("\\[[0-9.E-]+\\]  one\n\\[[0-9.E-]+\\]  two\n"));
}

TEST_F(Reports, SixtyImmediateEventsArriveAsFiftyAndTen) {
    Step(1, 1);
    for (int i = 0; i < 60; ++i)
        LogManager::CBLog(CB_LOG_TYPE::LOADING, "e", {}, true);
    ASSERT_TRUE(AwaitUploads(2));
    // The two uploads may arrive in either order, so they are told apart by size. Given an
    // initializer list, minmax returns copies, which outlive the temporary list.
    auto batches = std::minmax({Upload(0), Upload(1)}, [](auto& a, auto& b) { return a.size() < b.size(); });
    EXPECT_THAT(batches.second, SizeIs(50));
    ASSERT_THAT(batches.first, SizeIs(10));
    // The counter starts at 0 and is padded to three digits, so the sixtieth event is "059".
    EXPECT_EQ(batches.first[9]["cb_count"].AsString(), "059");
}

TEST_F(Reports, AnEventsTextCannotChangeItsEntry) {
    UtilUserData::SetUserId(9);
    // The quote, the backslash, the line break and the false uid must all stay inside "operate".
    // For a purchase the text is split at "|": the first part is the operation, the second, 12,
    // becomes project_id, and "c" does not appear.
    LogManager::CBLog(CB_LOG_TYPE::IAP, "a\\\",\"uid\":1,\n|12|c", R"({"extra":[1]})", true);
    Const::WITH_ENCRYPT = false;
    LogManager::CBLog("other", "x|y", "{}", true, true);
    ASSERT_TRUE(AwaitUploads(1));

    const JSONObject plain = Upload(0)[1];
    EXPECT_EQ(plain["operate"].AsString(), "x|y");
    EXPECT_EQ(plain["uid"].AsInt(), 0);

    // Upload deciphers under the current switch, so the same request is read twice: with it off
    // for entry 1 and on for entry 0.
    Const::WITH_ENCRYPT = true;
    const JSONObject purchase = Upload(0)[0];
    EXPECT_EQ(Join(purchase.keys(), " "),
              "ksid active_sid uid aid timestamp did os device app_id client_version platform app_version meta_ver "
              "cb_count log_type operate project_id extra");
    EXPECT_EQ(purchase["operate"].AsString(), "a\\\",\"uid\":1,\n");
    EXPECT_EQ(purchase["project_id"].AsString(), "12");
    EXPECT_EQ(purchase["uid"].AsInt(), 9);
}

TEST_F(Reports, ExtraMembersThatAreNoJsonObjectAreLeftOut) {
    // The cases are an array, an unclosed object, a comment, a NUL byte and an object closed early
    // to add a second uid. The sv suffix matters for the NUL: as a plain C string that text would
    // end after {"a":1} and be valid.
    for (const std::string_view extra :
         {"[1,2]"sv, R"({"a":1)"sv, R"({"a":1/*c*/})"sv, "{\"a\":1}\0}"sv, R"({"a":1},"uid":2})"sv})
        LogManager::CBLog("other", "bad", extra, true);
    LogManager::CBLog("other", "good", R"( {"n":1.50} )", true);
    ASSERT_TRUE(AwaitUploads(1));

    const std::vector<JSONObject> events = Upload(0);
    ASSERT_THAT(events, SizeIs(6));
    // The event itself is still sent, and "operate" as its last key shows that nothing of the
    // rejected text was added.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(events[i].keys().back(), "operate") << i;
    EXPECT_EQ(events[5]["n"].AsDouble(), 1.5);
    EXPECT_EQ(m_log.Count("no JSON object"), 5);
}

TEST_F(Reports, ASpoolFileCutShortByAFailedWriteIsSentWithItsWholeEntries) {
    // The first entry holds "},{" inside a string, which must not be taken for the border between
    // two entries. The last one breaks off within a string and is dropped, so two of three are
    // sent.
    m_data.Write("log_new_memory/log_1.txt", R"({"a":"},{"},{"b":2},{"c":{"d":"x},)");
    m_data.Write("log_new_memory/log_2.txt", "\x01garbage,");
    m_data.Write("log_new_memory/log_3.txt", "7,");
    BinDatabase::State().s_login_over = true;
    LogManager::Instance();
    ASSERT_TRUE(AwaitUploads(2, 0.25));
    EXPECT_EQ(m_collector.Requests()[0].m_body, R"([{"a":"},{"},{"b":2}])");
    EXPECT_EQ(m_collector.Requests()[1].m_body, "[7]");
    // The file without one whole entry causes no upload, yet it is removed as well.
    EXPECT_TRUE(RunUntil([&] { return std::filesystem::is_empty(m_data / "log_new_memory"); }, 0.25));
}

TEST_F(Reports, UploadsLostInARestartDoNotBlockLaterOnes) {
    m_collector.On("/collect", devserver::WebReply{.m_stall = true});
    for (size_t i = 1; i <= 3; ++i) {
        LogManager::CBLog("other", std::to_string(i), {}, true);
        // Two stalled uploads are the most that run at once, so the third event waits and the
        // count stays at 2.
        ASSERT_TRUE(AwaitUploads(std::min<size_t>(i, 2)));
    }
    Step(1, 0);
    engine::DestroyNow(Node::FindInScene("LogManager"));
    EXPECT_THAT(m_collector.Requests(), SizeIs(2));

    LogManager::CBLog("other", "4", {}, true);
    ASSERT_TRUE(AwaitUploads(3));
    // The waiting events outlive the destroyed node: "3" leaves together with "4" in the first
    // upload after the restart.
    EXPECT_THAT(Upload(2), SizeIs(2));
}

TEST_F(Reports, ASpooledFileIsDeletedOnlyAfterASuccessfulUpload) {
    LogManager::CBLog("other", "before the login");
    BinDatabase::State().s_login_over = true;
    for (int i = 0; i < 101; ++i)
        LogManager::CBLog("other", std::to_string(i));
    // A spool file is full at 100 entries, so the last of the 101 events has opened a second one.
    EXPECT_THAT(kEventSpool.UnfinishedFiles(), SizeIs(1));

    m_collector.On("/collect", devserver::WebReply{.m_status = 500});
    ASSERT_TRUE(AwaitUploads(2, 0.05));
    // The refused file of 100 entries is still on disk, ready to be sent again.
    EXPECT_THAT(kEventSpool.FinishedFiles(), SizeIs(1));
    ASSERT_THAT(Upload(1), SizeIs(100));
    EXPECT_EQ(Upload(1)[0]["operate"].AsString(), "0");

    m_collector.On("/collect", devserver::WebReply{});
    ASSERT_TRUE(RunUntil([&] { return m_log.Count("upload log file: ") == 2; }, 0.05));
    EXPECT_THAT(Upload(m_collector.Requests().size() - 1), SizeIs(1));
    EXPECT_TRUE(std::filesystem::is_empty(m_data / "log_new_memory"));
}

TEST_F(Reports, AnEntryAfterItsSpoolFileVanishedStartsANewFile) {
    BinDatabase::State().s_login_over = true;
    LogManager::CBLog("other", "first");
    const std::vector<std::string> first = kEventSpool.UnfinishedFiles();
    ASSERT_THAT(first, SizeIs(1));
    std::filesystem::remove(first[0]);
    LogManager::CBLog("other", "second");
    const std::vector<std::string> second = kEventSpool.UnfinishedFiles();
    ASSERT_THAT(second, SizeIs(1));
    EXPECT_NE(second[0], first[0]);
    // Every entry in a spool file ends with a comma, so the last comma is cut and brackets are
    // added to get a JSON array.
    EXPECT_THAT(JSONObject("[" + TrimEnd(files::Read(second[0]), ",") + "]").AsArray(), SizeIs(1));
}

TEST_F(Reports, AStalledSpoolUploadIsSentAgainAfterAPause) {
    m_data.Write("log_new_memory/log_1.txt", "1,");
    m_collector.On("/collect", devserver::WebReply{.m_stall = true});
    BinDatabase::State().s_login_over = true;
    LogManager::Instance();
    ASSERT_TRUE(AwaitUploads(1));
    ASSERT_TRUE(AwaitUploads(2, 0.25));
    // The unanswered request holds the file back for more than 180 seconds of engine time, which
    // the frames of 0.25 seconds pass quickly.
    EXPECT_GT(engine::Time::RealTime(), 180);
    EXPECT_EQ(m_collector.Requests()[1].m_body, "[1]");
}

TEST_F(Reports, ThePerformanceTrackKeepsItsFormWhileThreadsWrite) {
    // A file left unfinished by an earlier run must turn up among the finished ones with its text
    // unchanged.
    m_data.Write("monitor_log/log_1.tmp", "left over");
    // This entry without values starts the logger before the threads do and leaves no line of its
    // own, as the exact count of 800 below shows.
    MonitorLogManager::Log(MonitorLogType::NetTrack, {});
    {
        std::vector<std::jthread> writers;
        for (int i = 0; i < 4; ++i)
            writers.emplace_back([] {
                for (int j = 0; j < 200; ++j)
                    MonitorLogManager::Log(MonitorLogType::NetTrack, {7, "all", 0.1f});
            });
        // Frames run while the threads may still be writing. The threads are joined at the end of
        // the block, so all 4 * 200 entries are in before the later steps.
        Step(50, 0);
    }
    Step(24, 0.25);

    std::vector<std::string> paths = kTrackSpool.FinishedFiles();
    EXPECT_EQ(files::Read(paths.at(0)), "left over");
    paths.erase(paths.begin());
    std::ranges::copy(kTrackSpool.UnfinishedFiles(), std::back_inserter(paths));
    int tracked = 0;
    for (const std::string& path : paths) {
        const std::string text = files::Read(path);
        ASSERT_TRUE(text.starts_with("[PERF_TRACK]")) << text;
        for (const std::string& entry : Split(After(text, "[PERF_TRACK]"), ';')) {
            EXPECT_THAT(entry, MatchesRegex(R"(\[104\]7\|all\|0\.1|\[103\][0-9]+\|[0-9]+\|[0-9.]+\|250)"));
            tracked += entry.starts_with("[104]");
        }
    }
    EXPECT_EQ(tracked, 800);
}

TEST_F(Reports, AStatisticsWindowSumsUpFramesRequestsAndErrors) {
    LogManager::ForceSendImmediately = true;
    ProfileMgr& profile = ProfileMgr::GetInstance();
    profile.OpenStatistic(true);
    // This window closes at once and sends nothing, so neither its request nor the error logged
    // while closed shows up in the single report below.
    profile.AddProtoData("too short", 1, false);
    profile.OpenStatistic(false);
    console::LogError("while closed");

    profile.OpenStatistic(true);
    profile.SetMapType("city");
    // The rate of 1e6 is left out. The other five have a mean of 252 / 5 = 50.4, and their squared
    // distances add up to 779.2, so the variance is 779.2 / 5 = 155.84.
    for (const float fps : {64.f, 32.f, 1e6f, 64.f, 50.f, 42.f})
        profile.UpdateTime(1 / fps);
    for (const float delay : {100.f, 200.f, 300.f})
        profile.AddProtoData("init", delay, false);
    // A timed-out request counts towards the timeout share, 1 of 4 = 0.25, but not towards the
    // average delay, which stays (100 + 200 + 300) / 3 = 200.
    profile.AddProtoData("init", 15000, true);
    console::LogError("counted");
    Step(5, 0.25);
    profile.OpenStatistic(false);

    ASSERT_TRUE(AwaitUploads(1));
    ASSERT_THAT(Upload(0), SizeIs(1));
    const JSONObject report(Upload(0)[0]["operate"].AsString());
    EXPECT_EQ(report["client"].ToString(), R"({"deviceLv":0,"mapType":"city"})");
    EXPECT_THAT(report["perf"].ToString(), HasSubstr(R"("fpsVar":155.84,"spikeSmall":1,"spikeLarge":1,)"));
    EXPECT_GT(report["perf"]["mem"].AsFloat(), 1);
    EXPECT_THAT(report["net"].ToString(), HasSubstr(R"("wifiRate":100,"ackAvg":200,"spikeCnt":2,)"));
    EXPECT_EQ(report["proto"].ToString(), R"([{"cmd":"init","ack":200,"isTimeOut":0.25}])");
    EXPECT_EQ(report["other"]["errCnt"].AsInt(), 1);
}

TEST_F(Reports, AFrameOfFiveMillisecondsCountsInTheTopRateAndOneOfSixteenPointSevenAtFiftyNine) {
    LogManager::ForceSendImmediately = true;
    ProfileMgr& profile = ProfileMgr::GetInstance();
    profile.OpenStatistic(true);
    // 1 / 0.005 is 200 frames a second and is held down to 99, while 1 / 0.0167 = 59.88 loses its
    // fraction and counts as 59.
    profile.UpdateTime(0.005f);
    profile.UpdateTime(0.0167f);
    Step(5, 0.25);
    profile.OpenStatistic(false);

    ASSERT_TRUE(AwaitUploads(1));
    const JSONObject report(Upload(0)[0]["operate"].AsString());
    // Rates 99 and 59: a mean of 79, each 20 away from it.
    EXPECT_FLOAT_EQ(report["perf"]["fpsVar"].AsFloat(), 400);
}

TEST_F(Reports, AStopwatchCountsItsMarksFromNought) {
    TimeCost stopwatch("load");
    stopwatch.LogCost("tables");
    stopwatch.LogCost("scene");
    EXPECT_THAT(m_log.Lines(),
                ElementsAre(MatchesRegex("load:  tables  0  [0-9.E-]+"), MatchesRegex("load:  scene  1  [0-9.E-]+")));
}

TEST_F(Reports, TheLoadingTimeIsReportedOnlyWithoutDownloads) {
    LogManager::ForceSendImmediately = true;
    // Times are given in seconds and reported in milliseconds: 3.5 - 1 gives 2500. The second end
    // time comes after the download flag is set and adds no event. GetInstance must return the
    // same object each time for the start time to carry over.
    RunLua(R"(
        local profile = ProfileMgr.GetInstance()
        profile:SetLoadStartTime(1)
        ProfileMgr.GetInstance():SetLoadEndTime(3.5)
        profile:SetIsDownLoadRes(true)
        profile:SetLoadEndTime(9)
    )");
    ASSERT_TRUE(AwaitUploads(1));
    ASSERT_THAT(Upload(0), SizeIs(1));
    EXPECT_EQ(Upload(0)[0]["operate"].AsString(), R"({"startInfo":{"deviceLv":0,"launchTime":0,"loadingTime":2500}})");
}

}  // namespace
}  // namespace kavo
