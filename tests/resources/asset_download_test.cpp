/*
 * Drives the asset update against a local server that can refuse, cut, stall or falsify its
 * answers. The fixture offers a file of 4 bytes at a main and a backup address; a test changes
 * what a path answers or what is offered, starts the update, and then reads the files on the
 * device, the request counts or the log. Transfers run beside the test, which owns the clock:
 * RunUntil with 0 waits for them without letting game time pass, and Step(n, s) runs n frames of s
 * seconds.
 */
#include "core/bus/msg_manager.h"
#include "core/config/c_file_util.h"
#include "core/config/file_access.h"
#include "resources/asset_update_fixture.h"
#include "resources/update/asset_download_manager.h"
#include "resources/update/download_queue.h"

namespace kavo {
namespace {

using namespace AssetUpdateManager;

constexpr const char* kMain = "/main/ui/a---.force.7";

class AssetDownload : public test::AssetUpdateTest {
protected:
    AssetDownload() {
        Offer({{"a---.force", "good"}});
        m_served.Write("main/ui/a---.force.7", "good");
        m_served.Write("backup/ui/a---.force.7", "good");
    }

    // Sends two of the four bytes and then holds the answer open, which is the state that
    // AwaitBytesInFlight(2) waits for.
    void Stall(const std::string& path) { m_server.On(path, {.m_body = "good", .m_cut_after = 2, .m_stall = true}); }
    /// Runs `begin` and then until the save thread gives up on a full disk; gives how often the player heard of it.
    int32_t AnnouncementsOfAFullDisk(const std::function<void()>& begin) {
        int32_t heard = 0;
        MsgManager::AddListener(file_access::kDiskFullMessage, [&] { ++heard; });
        begin();
        EXPECT_TRUE(RunUntil([&] { return m_log.Contains("[Download] Thread Stop"); }, 0));
        // Twenty more seconds give a second announcement or a retry the time to show up.
        Step(20, 1);
        return heard;
    }

    static bool AwaitBytesInFlight(int32_t count) {
        return RunUntil([&] { return AssetDownloadManager::GetDownloadingSize() == count; }, 0);
    }
};

TEST(DownloadQueue, OrdersByPriorityThenSizeThenNewestAndHoldsEachAssetOnce) {
    DownloadQueue queue;
    const auto add = [&](const char* name, int32_t priority, int32_t size) {
        // Each call makes a new object, so the queue has to know "moved" by its name: the second
        // entry replaces the first.
        queue.Add(std::make_shared<AssetInfo>(AssetInfo{.m_asset_name = name, .m_priority = priority, .m_size = size}));
    };
    add("moved", 0, 9);
    add("low", 1, 1);
    add("old", 10, 5);
    add("large", 10, 6);
    add("new", 10, 5);
    add("moved", 101, 9);
    std::string order;
    for (const AssetInfoPtr& asset : queue.InOrder())
        order += asset->m_asset_name + " ";
    // Priority 101 leads; of the three at 10, the two of size 5 come before size 6, and new before
    // old as the later one.
    EXPECT_EQ(order, "moved new old large low ");
}

TEST_F(AssetDownload, FourBadAnswersLeadToTheBackupServer) {
    // The handler outlives this scope and runs on a server thread, hence the shared, atomic
    // counter.
    const auto attempt = std::make_shared<std::atomic<size_t>>();
    m_server.On(kMain, [attempt](const devserver::WebRequest&) {
        // "evil" is as long as "good", so only its content gives it away.
        const devserver::WebReply replies[] = {
            {.m_body = "evil"}, {.m_status = 500}, {.m_body = "good", .m_cut_after = 2}, {.m_body = ""}};
        return replies[(*attempt)++ % 4];
    });
    Load();
    EXPECT_EQ(*attempt, 4u);
    EXPECT_EQ(OnDevice("ui", "a"), "good");
    EXPECT_EQ(m_log.Count("[Download]asset length error:"), 2);
    EXPECT_EQ(m_log.Count("[Download]Fail Download:a"), 2);
}

TEST_F(AssetDownload, WithoutABackupServerEveryAttemptGoesToTheMainOne) {
    Offer({{"a---.force", "good"}}, {}, /*backup=*/false);
    const auto attempt = std::make_shared<std::atomic<size_t>>();
    m_server.On(kMain, [attempt](const devserver::WebRequest&) {
        // The fifth request is the one that would otherwise go to the backup server.
        return ++*attempt <= 4 ? devserver::WebReply{.m_status = 500} : devserver::WebReply{.m_body = "good"};
    });
    Load();
    EXPECT_EQ(*attempt, 5u);
    EXPECT_EQ(OnDevice("ui", "a"), "good");
}

TEST_F(AssetDownload, AnAnswerWithoutALengthIsReadToItsEnd) {
    m_server.On(kMain, {.m_body = "good", .m_without_length = true});
    EXPECT_THAT(Load(), testing::ElementsAre("/res_dev/pkg/ui/ui.1.zip.5", kMain));
    EXPECT_EQ(OnDevice("ui", "a"), "good");
}

TEST_F(AssetDownload, AnAnswerLongerThanTheListedSizeIsCutThereAndRefused) {
    const auto attempt = std::make_shared<std::atomic<size_t>>();
    m_server.On(kMain, [attempt](const devserver::WebRequest&) {
        // The first 4 bytes are right and the answer never ends, so reading must stop at the
        // listed size, and the overrun alone is the reason to refuse it.
        return ++*attempt == 1 ? devserver::WebReply{.m_body = "goodgood", .m_endless = true}
                               : devserver::WebReply{.m_body = "good"};
    });
    Load();
    EXPECT_EQ(*attempt, 2u);
    EXPECT_EQ(OnDevice("ui", "a"), "good");
    EXPECT_EQ(m_log.Count("download failthe answer runs past the 4 bytes that it may bring"), 1);
}

TEST_F(AssetDownload, OnlyATransferWithoutProgressIsCancelled) {
    Stall(kMain);
    Start();
    for (int attempt = 1; attempt <= 4; ++attempt) {
        AwaitRequests(kMain, attempt);
        ASSERT_TRUE(AwaitBytesInFlight(2));
        Step(1, 7);
        // 7 + 6 = 13 seconds without a new byte are still allowed; the next second makes 14 and
        // cancels the transfer. The four attempts use up the main server, and Finish succeeds at
        // the backup, which does not stall.
        Step(1, 6);
        EXPECT_EQ(m_log.Count("[Download]Time Out Download:a, cost time:14"), attempt - 1);
        Step(1, 1);
    }
    Finish();
    EXPECT_EQ(OnDevice("ui", "a"), "good");
}

TEST_F(AssetDownload, AFileThatCannotBePlacedIsFetchedAgain) {
    const std::filesystem::path obstacle = m_data / "AssetBundles/Android/dev/ui/a";
    // A directory under the file's final name makes the placing fail. A second request proves the
    // new fetch, and only then is the way cleared.
    std::filesystem::create_directories(obstacle);
    Start();
    AwaitRequests(kMain, 2);
    std::filesystem::remove(obstacle);
    Finish();
    EXPECT_EQ(OnDevice("ui", "a"), "good");
}

struct LastingFault {
    const char* m_name;
    /// Else the file answers 404 at both servers.
    bool m_archive_is_damaged;
    const char* m_why;
};

class LastingFaults : public AssetDownload, public testing::WithParamInterface<LastingFault> {
protected:
    LastingFaults() {
        m_server.On("/backup/ui/a---.force.7", {.m_status = 404});
        if (!GetParam().m_archive_is_damaged) {
            m_server.On(kMain, {.m_status = 404});
            return;
        }
        // It verifies, and yet it is no archive.
        const std::string archive = "not an archive";
        m_served.Write("res_dev/pkg/ui/ui.1.zip.5", archive);
        // Size and MD5 are those of the text itself, so the checks pass and the fault first shows
        // when it is unpacked.
        m_meta = fmt::format(R"({{"pkg":{{"ui":{{"md5":"{0}","size":{1},"ts":"5","op_md5":"x"}}}},"url":"{2}",)"
                             R"("url_bak":"{2}","version":"1","base_version":"1","reload_flag":0}})",
                             Md5Hex(archive), archive.size(), m_server.Url("/res_dev/pkg"));
    }

    size_t Fetches() const {
        const char* path = GetParam().m_archive_is_damaged ? "/res_dev/pkg/ui/ui.1.zip.5" : kMain;
        return m_server.Requests(path).size() + m_server.Requests("/backup/ui/a---.force.7").size();
    }
};

TEST_P(LastingFaults, AreFetchedAgainAfterAPauseThatDoublesUpToAMinuteLoggedOnceAndLeaveNothingBehind) {
    if (GetParam().m_archive_is_damaged) {
        Init();
        SvrMetaManager::SetMetaData(m_meta);
        LoadMeta();
    } else {
        Start();
    }
    // The pause doubles from 1 to 32; 64 would pass the limit, so it stays at 60.
    for (const double pause : {1, 2, 4, 8, 16, 32, 60, 60}) {
        ASSERT_TRUE(RunUntil([] { return PausedRetries() == 1; }, 0)) << pause;
        EXPECT_THAT(LeftOvers(), testing::IsEmpty());
        const size_t fetches = Fetches();
        // For a pause of 4 nothing may start at 3.9 seconds, and the fetch must begin once 4.1
        // have passed. The frames of zero seconds give a request that comes too early the chance
        // to be seen.
        Step(1, pause - 0.1);
        Step(3, 0);
        EXPECT_EQ(Fetches(), fetches) << pause;
        Step(1, 0.2);
        ASSERT_TRUE(RunUntil([&] { return Fetches() > fetches; }, 0)) << pause;
    }
    EXPECT_EQ(m_log.Count(GetParam().m_why), 1);
}

INSTANTIATE_TEST_SUITE_P(AssetDownload, LastingFaults,
                         testing::Values(LastingFault{"AMissingFile", false, "[Download]a of ui failed: "},
                                         LastingFault{"AnArchiveThatCannotBeUnpacked", true,
                                                      "[Download]the archive of ui failed: it cannot be unpacked"}),
                         [](const auto& info) { return std::string(info.param.m_name); });

TEST_F(AssetDownload, AHigherPriorityNeverStartsASecondTransfer) {
    Stall(kMain);
    Start();
    TryDownLoadAsset(GetAssetInfo("ui", "a"), 11, false, true);
    ASSERT_TRUE(AwaitBytesInFlight(2));
    TryDownLoadAsset(GetAssetInfo("ui", "a"), 12, false, true);
    Step(5, 0);

    int32_t current = 0, total = 0;
    GetUpdateProgress(current, total);
    // A second transfer would count its bytes as well. m_retry_times includes the first start, so
    // 1 means a single one.
    EXPECT_EQ(std::pair(current, total), std::pair(2, 4));
    EXPECT_EQ(GetAssetInfo("ui", "a")->m_retry_times, 1);

    UnInit();
    EXPECT_TRUE(m_log.Contains("download cancel!"));
}

TEST_F(AssetDownload, LargeFilesAndLowPrioritiesRunOneAtATime) {
    // "good" reaches this limit of 4 and counts as large; the 3 byte files do not.
    AssetDownloadManager::m_can_download_tog_max_size = 4;
    const std::vector<zip::File> listed = {{"big1---.x", "good"},
                                           {"big2---.x", "good"},
                                           {"low1---.x", "low"},
                                           {"low2---.x", "low"},
                                           {"third---.x", "3rd"}};
    Offer(listed);
    // Each transfer stalls after two bytes, within the size that the list gives it.
    for (const zip::File& file : listed)
        Stall("/main/ui/" + file.m_name + ".7");
    const auto started_of = [&](std::initializer_list<std::pair<const char*, int32_t>> wanted) {
        Start();
        for (const auto& [name, priority] : wanted)
            IsAssetDownloaded("ui", name, true, priority);
        Step(5, 0);
        std::string names;
        for (const auto& [name, priority] : wanted)
            names += GetAssetInfo("ui", name)->m_retry_times > 0 ? name + std::string(" ") : "";
        return names;
    };
    // big2 waits for big1, low1 is small enough to run beside it, and third has too low a priority
    // to join them.
    EXPECT_EQ(started_of({{"big1", 12}, {"big2", 11}, {"low1", 10}, {"third", 9}}), "big1 low1 ");
    // With equal priority and size the later request goes first, and the other waits.
    EXPECT_EQ(started_of({{"low1", 0}, {"low2", 0}}), "low2 ");
}

TEST_F(AssetDownload, AFullDiskIsAnnouncedAndStopsTheSaveThread) {
    MsgManager::AddListener("system:action_disk_full", SetDiskFull);
    Start();
    // Linux answers a write to /dev/full with the error of a full disk; the download is written
    // under the name with .cdel first.
    std::filesystem::create_symlink("/dev/full", GetAssetFullName("ui", "a.cdel"));
    EXPECT_TRUE(RunUntil([&] { return m_log.Contains("[Download] Thread Stop"); }, 0));
    EXPECT_TRUE(m_log.Contains("-------------[Download]Disk Full:a"));
    EXPECT_FALSE(IsFinishedBaseUpdate());
}

TEST_F(AssetDownload, AFullDiskWhileUnpackingIsAnnouncedOnceAndNotTriedAgain) {
    const Bytes zipped = CFileUtil::CompressBytes("good");
    Offer({{"a---.force.zip", zipped}});
    m_served.Write("main/ui/a---.force.zip.7", zipped);
    std::filesystem::create_directories(m_data / "AssetBundles/Android/dev/ui");
    // The link has the final name, not the .cdel one, so the download is saved and only the
    // unpacking hits the full disk.
    std::filesystem::create_symlink("/dev/full", m_data / "AssetBundles/Android/dev/ui/a");

    EXPECT_EQ(AnnouncementsOfAFullDisk([&] { Start(); }), 1);
    EXPECT_EQ(m_server.Requests("/main/ui/a---.force.zip.7").size(), 1u);
    EXPECT_FALSE(IsFinishedBaseUpdate());
}

TEST_F(AssetDownload, AFullDiskWhileTakingOverAnArchiveIsAnnouncedOnceAndNotTriedAgain) {
    Offer({{"a---.force", "good"}}, {{"a---.force", "good"}});
    std::filesystem::create_directories(m_data / "AssetBundles/Android/dev/ui");
    std::filesystem::create_symlink("/dev/full", m_data / "AssetBundles/Android/dev/ui/a.cdel");

    EXPECT_EQ(AnnouncementsOfAFullDisk([&] {
                  Init();
                  SvrMetaManager::SetMetaData(m_meta);
                  LoadMeta();
              }),
              1);
    // The archive is not fetched again in the 20 seconds that follow, though an ordinary failure
    // would be retried after one.
    EXPECT_EQ(m_server.Requests("/res_dev/pkg/ui/ui.1.zip.5").size(), 1u);
}

}  // namespace
}  // namespace kavo
