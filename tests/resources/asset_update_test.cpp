#include "app/manager.h"
#include "base/text.h"
#include "core/bus/msg_manager.h"
#include "core/config/c_file_util.h"
#include "core/config/const.h"
#include "core/config/file_access.h"
#include "core/config/url_replace_model.h"
#include "net/tables/bin_database.h"
#include "platform/engine/assets/bundle.h"
#include "resources/asset_update_fixture.h"
#include "resources/facade/res_mgr.h"
#include "resources/update/download_helper.h"
#include "resources/update/update_state.h"

namespace kavo {
namespace {

using namespace AssetUpdateManager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using AssetUpdate = test::AssetUpdateTest;

TEST_F(AssetUpdate, FetchesWhatWasPublishedAndThenOnlyWhatChanged) {
    m_source.Write("pack.json", R"({"rules": [{"prefix": "ui/", "tags": ".force.zip", "in_archive": false}]})");
    m_source.Write("lua/game/Main.lua", "return 'first'");
    m_source.Write("ui/log in.assetbundle/texts/note.txt", "hello");
    Publish();
    const auto run_script = [&] {
        return RunLua(CFileUtil::LoadEncryptBytes(GetAssetLoadFullPath("lua", "game%Main.lua")).value()).ToString();
    };

    EXPECT_EQ(Load().size(), 3u);
    EXPECT_EQ(run_script(), "first");
    const auto bundle = engine::Bundle::LoadFromMemory(OnDevice("ui", "log in.assetbundle").value());
    EXPECT_TRUE(bundle->Contains("texts/note.txt"));
    EXPECT_THAT(Load(), IsEmpty());

    m_source.Write("lua/game/Main.lua", "return 'second'");
    Publish();
    EXPECT_THAT(Load(), ElementsAre(StartsWith("/res_dev/pkg/lua/lua.1.zip.")));
    EXPECT_EQ(run_script(), "second");
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(AssetUpdate, ARestartKeepsWhatWasDownloadedSinceTheJournalWasLastWritten) {
    UpdateInterval = std::numeric_limits<int32_t>::max();
    Offer({{"a---.force", "good"}});
    m_served.Write("main/ui/a---.force.7", "good");
    EXPECT_EQ(Load().size(), 2u);
    EXPECT_THAT(Load(), IsEmpty());
    EXPECT_EQ(OnDevice("ui", "a"), "good");
}

TEST_F(AssetUpdate, AFileInPlaceBeforeAStopIsNotFetchedAgain) {
    Offer({{"a---.force", "good"}});
    m_served.Write("main/ui/a---.force.7", "good");
    Start();
    // Without the update manager's step in each frame, what the save thread verifies waits to be recorded.
    engine::DestroyNow(Manager::GetManagerObj()->GetComponent<AssetUpdateHelper>());
    ASSERT_TRUE(RunUntil(
        [] {
            HandleDownloadList();
            return file_access::IsFile(GetAssetFullName("ui", "a"));
        },
        0));

    EXPECT_THAT(Load(), IsEmpty());
    EXPECT_EQ(OnDevice("ui", "a"), "good");
}

TEST_F(AssetUpdate, ScriptsSeeTheAssetTableAndThePoolsAsTheyAreNow) {
    RunLua("assets, pools = AssetUpdateManager.GetSvrFileList(), ResMgr.pool_dic");
    Offer({{"a---.force", "1"}});
    m_served.Write("main/ui/a---.force.7", "1");
    Load();
    RunLua(R"(
        ui = assets.ui
        assert(assets.Count == 1 and assets.Keys[0] == "ui" and ui.Count == 2 and ui.a.m_is_local == 1)
        assert(assets:ContainsKey("ui") and not assets:ContainsKey("lua") and assets.lua == nil)
    )");

    Offer({{"a---.force", "1"}, {"b---.option", "2"}});
    Load();
    ResMgr::StaticInit();
    RunLua(R"(assert(ui.Count == 3 and ui.b.m_is_local == 0 and pools.Count > 0 and pools[pools.Keys[0]] ~= nil))");
}

// The next frame takes the list of ended transfers whole, so one with a hole is refused as it comes: taken, it would
// lose what was downloaded before the hole and every transfer after it.
TEST_F(AssetUpdate, EndedTransfersWithAHoleAreRefusedBeforeTheyAreQueued) {
    auto failed = std::make_shared<DownloadAssetInfo>(std::make_shared<AssetInfo>());
    failed->m_down_load_status = ASSET_DOWNLOAD_STATUS::DOWNLOAD_FAILED;
    EXPECT_THROW(DownloadedCallback({failed, nullptr}), Error);
    EXPECT_THAT(State().m_handle_download_list, IsEmpty());
    EXPECT_NO_THROW(HandleDownloadList());
}

TEST_F(AssetUpdate, ShippedAssetsAreNeverFetched) {
    m_source.Write("pack.json", R"({"rules": [{"prefix": "ui/a/", "shipped": true}]})");
    m_source.Write("ui/a/b.txt", "shipped");
    m_source.Write("ui/c.txt", "served");
    Publish(m_content / "streaming");

    EXPECT_THAT(Load(), ElementsAre(StartsWith("/res_dev/file/ui/c.txt---.force.")));
    EXPECT_EQ(GetAssetLoadFullPath("ui", "A%b.txt"), m_content / "streaming/AssetSvr/Android/ui/a@b.txt");
    EXPECT_EQ(OnDevice("ui", "a%b.txt"), "shipped");
}

TEST_F(AssetUpdate, AShippedZippedCopyIsUnpackedOrElseDownloaded) {
    m_content.Write("streaming/AssetSvr/Android/ui/a@b.txt.zip", CFileUtil::CompressBytes("1"));
    m_content.Write("streaming/AssetSvr/Android/asset_info_file_utility.json",
                    fmt::format(R"({{"keys":["ui"],"values":[{{"keys":["a%b.txt.zip---.force","lost.zip---.force"],)"
                                R"("values":[{{"md5":"{0}"}},{{"md5":"{0}"}}]}}]}})",
                                Md5Hex("1")));
    m_served.Write("main/ui/lost---.force.7", "1");
    Offer({{"a%b.txt---.force", "1"}, {"lost---.force", "1"}});

    EXPECT_THAT(Load(), ElementsAre("/res_dev/pkg/ui/ui.1.zip.5", "/main/ui/lost---.force.7"));
    EXPECT_EQ(OnDevice("ui", "a%b.txt"), "1");
    EXPECT_TRUE(m_log.Contains("[Raw To Local] Fail:lost.zip"));
}

TEST_F(AssetUpdate, OtherAssetsComeOnDemandAndAgainWhenBroken) {
    m_served.Write("main/ui/a%b.png---.option.7", "picture");
    Offer({{"a%b.png---.option", "picture"}});
    EXPECT_EQ(Load().size(), 1u);

    RunLua(R"(
        assert(not AssetUpdateManager.IsAssetDownloaded("ui", "unlisted", true, 10))
        assert(not AssetUpdateManager.HasAssetKey("ui", "A%b.png") and AssetUpdateManager.GetAssetInfo("ui", "A%b.png"))
        for _ = 1, 2 do
            assert(AssetUpdateManager.GetAssetType(nil, "ui", "A%b") == AssetType.NONE)
        end
        local current, total = AssetUpdateManager.GetUpdateProgress(nil, nil)
        assert(current == 0 and total == 7)
    )");
    Finish();
    RunLua(R"(
        local type, path, name = AssetUpdateManager.GetAssetType(nil, "ui", "A%b")
        assert(type == AssetType.TEXTURE and name == "a%b.png" and QZFileUtil.LoadBytes(path) == "picture")
        AssetUpdateManager.AssetReDownload("ui", "A/b.png")
        assert(not QZFileUtil.ExistFile(path) and AssetUpdateManager.GetAssetInfo("ui", name).m_is_local == 0)
    )");
    Finish();
    EXPECT_EQ(OnDevice("ui", "a%b.png"), "picture");
}

TEST_F(AssetUpdate, NoNameFromTheServerLeadsOutOfThePackage) {
    const std::vector<zip::File> hostile = {
        {"../../../../../key---.force", "x"}, {"..---.force", "x"}, {"..\\back---.force", "x"}, {"untagged", "x"}};
    Offer(hostile, {{"..---.force", "x"}, {"../../../../../untagged", "x"}, {"../..", "x"}});
    m_meta = ReplaceFirst(m_meta, R"("pkg":{)", R"("pkg":{"..":{"md5":"","size":1,"ts":"1","op_md5":""},)");

    EXPECT_EQ(Load().size(), 1u);
    EXPECT_THAT(GetSvrFileList().At("ui").Keys(), ElementsAre("ui.1.zip"));
    for (const std::filesystem::path& file : file_access::FilesBelow(m_data / "AssetBundles"))
        EXPECT_THAT(file.native(), StartsWith(m_data / "AssetBundles/Android/dev/"));
    EXPECT_FALSE(file_access::IsFile(m_data / "untagged.cdel"));
    EXPECT_EQ(GetAssetFullName("ui", "../a"), "");
}

TEST_F(AssetUpdate, ANameTooLongForTheFileSystemIsRefusedAsAnUnsafeOneAndTheLoadingEnds) {
    const std::string too_long(5000, 'n');
    // The longest key whose name, with the suffix of a file being fetched, a file system still takes.
    const std::string longest(255 - PERSIST_EXP.size() - std::string_view("---.force").size(), 'l');
    Offer({{too_long + "---.force", "x"}, {longest + "---.force", "fits"}, {longest + "m---.force", "y"}});
    m_server.On(fmt::format("/main/ui/{}---.force.7", longest), {.m_body = "fits"});
    m_meta = ReplaceFirst(m_meta, R"("pkg":{)",
                          fmt::format(R"("pkg":{{"{}":{{"md5":"","size":1,"ts":"1","op_md5":""}},)", too_long));

    EXPECT_EQ(Load().size(), 2u);
    EXPECT_EQ(OnDevice("ui", longest), "fits");
    EXPECT_EQ(m_log.Count(fmt::format("[Download]unsafe name: \"{}---.force\"", too_long)), 1);
    EXPECT_EQ(m_log.Count(fmt::format("[Download]unsafe name: \"{}m---.force\"", longest)), 1);
    EXPECT_EQ(m_log.Count(fmt::format("[Download]unsafe name: \"{}\"", too_long)), 1);
    EXPECT_THAT(LeftOvers(), IsEmpty());
}

TEST_F(AssetUpdate, AFileOfAnotherSizeThanListedIsKeptForItsDigestAndToldOnce) {
    m_listed_sizes["a---.force"] = "99999";
    Offer({{"a---.force", "8 bytes!"}});
    m_served.Write("main/ui/a---.force.7", "8 bytes!");

    EXPECT_EQ(Load().size(), 2u);
    EXPECT_THAT(Load(), IsEmpty());
    EXPECT_EQ(OnDevice("ui", "a"), "8 bytes!");
    EXPECT_EQ(m_log.Count("[Download]a of ui is 8 bytes, not the 99999 listed"), 1);
}

TEST_F(AssetUpdate, AnArchiveTakenOverLeavesNoTemporaryFileOfTheEntriesThatItSkips) {
    Offer({{"a---.force", "1"}}, {{"a---.force", "1"}});
    Load();
    Offer({{"a---.force", "1"}, {"b---.force", "2"}}, {{"a---.force", "1"}, {"b---.force", "2"}});

    EXPECT_THAT(Load(), ElementsAre("/res_dev/pkg/ui/ui.1.zip.5"));
    EXPECT_EQ(OnDevice("ui", "b"), "2");
    EXPECT_THAT(LeftOvers(), IsEmpty());
}

struct RefusedArchive {
    const char* m_name;
    std::vector<zip::File> m_entries;
    const char* m_why;
    /// What the archive's list gives as the size of b, when not its true one.
    const char* m_size_of_b = nullptr;
};

class RefusedArchives : public AssetUpdate, public testing::WithParamInterface<RefusedArchive> {};

TEST_P(RefusedArchives, LeaveNoneOfTheirEntriesBehind) {
    if (GetParam().m_size_of_b)
        m_listed_sizes["b---.force"] = GetParam().m_size_of_b;
    Offer({{"a---.force", "1"}, {"b---.force", "2"}}, GetParam().m_entries);
    // A zero byte cannot be written into a name: it takes the place of the byte 1 in the names of an entry.
    const Bytes archive = files::Read(m_served / "res_dev/pkg/ui/ui.1.zip.5");
    const Bytes damaged = ReplaceAll(archive, "b\x01x---", Bytes("b\0x---", 6));
    m_served.Write("res_dev/pkg/ui/ui.1.zip.5", damaged);
    m_meta = ReplaceAll(m_meta, Md5Hex(archive), Md5Hex(damaged));
    Init();
    SvrMetaManager::SetMetaData(m_meta);
    LoadMeta();
    // The clock stands still, so the archive is not fetched again meanwhile.
    ASSERT_TRUE(RunUntil([&] { return PausedRetries() == 1; }, 0));
    EXPECT_TRUE(m_log.Contains(GetParam().m_why));
    EXPECT_THAT(LeftOvers(), IsEmpty());
}

// The name that holds a zero byte is not read as it stands, which leaves a name that the list does not hold.
INSTANTIATE_TEST_SUITE_P(
    AssetUpdate, RefusedArchives,
    testing::Values(RefusedArchive{"ABomb",
                                   {{"a---.force", "1"}, {"b---.force", Bytes(size_t{2} << 20, '\0')}},
                                   "[Download]the archive of ui failed: it cannot be unpacked"},
                    RefusedArchive{"AnEntryWhoseNameHoldsAZeroByte",
                                   {{"a---.force", "1"}, {"b---.force", "2"}, {"b\x01x---.force", "3"}},
                                   "---.force\" cannot be taken over: its digest is"},
                    RefusedArchive{"AnEntryThatIsNotListed",
                                   {{"a---.force", "1"}, {"b---.force", "2"}, {"c---.force", "3"}},
                                   "[Download]the archive of ui failed: its entry \"c---.force\" cannot be taken over"},
                    RefusedArchive{"AListedSizeThatIsNoNumber",
                                   {{"a---.force", "1"}, {"b---.force", "2"}},
                                   "[Download]the archive of ui failed: its file list op_ui.json cannot be read: ",
                                   "\"abc\""}),
    [](const auto& info) { return std::string(info.param.m_name); });

TEST_F(AssetUpdate, APackageWhoseMetadataCannotBeReadIsLeftOutAndTheOthersAreFetched) {
    Offer({{"a---.force", "good"}});
    m_served.Write("main/ui/a---.force.7", "good");
    m_meta = ReplaceFirst(m_meta, R"("pkg":{)",
                          R"("pkg":{"n":{"md5":"x","size":1,"ts":5},"m":{"md5":5,"size":1,"ts":"5"},)"
                          R"("s":{"md5":"x","size":"1","ts":"5"},"t":{"md5":"x","size":1,"ts":"soon"},"o":7,)");

    EXPECT_EQ(Load().size(), 2u);
    EXPECT_EQ(OnDevice("ui", "a"), "good");
    EXPECT_THAT(GetSvrFileList().Keys(), ElementsAre("ui"));
    EXPECT_EQ(m_log.Count("[Download]package with unreadable metadata: "), 5);
    EXPECT_TRUE(NeedUpdatePkgAsset(JSONObject::FromBytes(R"({"op_md5":5})"), "ui"));
}

TEST_F(AssetUpdate, AnArchiveEntryInAFolderIsSkippedWithItsListing) {
    Offer({{"a---.force", "1"}, {"../../x---.force", "2"}, {"sub/dir---.force", "3"}},
          {{"a---.force", "1"}, {"../../x---.force", "2"}, {"sub/dir---.force", "3"}});

    EXPECT_THAT(Load(), ElementsAre("/res_dev/pkg/ui/ui.1.zip.5"));
    EXPECT_THAT(Load(), IsEmpty());
    EXPECT_EQ(OnDevice("ui", "a"), "1");
    for (const std::filesystem::path& file : file_access::FilesBelow(m_data.Path()))
        EXPECT_THAT(file.filename().string(), testing::Not(testing::AnyOf(StartsWith("x"), StartsWith("dir")))) << file;
}

// A file that the loading needs first is read whole at each start: one damaged in place keeps its size.
TEST_F(AssetUpdate, ADownloadedFileCutShortOrDamagedIsFetchedAgainBeforeTheLoadingEnds) {
    Offer({{"a---.force", "good"}});
    m_served.Write("main/ui/a---.force.7", "good");
    Load();
    for (const char* damaged : {"g", "gxxd"}) {
        files::Write(GetAssetFullName("ui", "a"), damaged);
        EXPECT_THAT(Load(), ElementsAre("/main/ui/a---.force.7")) << damaged;
        EXPECT_EQ(OnDevice("ui", "a"), "good");
    }
    EXPECT_EQ(m_log.Count("is damaged on the device"), 1);
}

TEST_F(AssetUpdate, ADamagedManifestCostsOnlyWhatItRecorded) {
    Offer({{"a---.force", "1"}}, {{"a---.force", "1"}});
    Load();
    Load();
    const std::string path = GetAssetPath() + SVR_FILE_LIST_UTILITY_NAME;
    files::Write(path, BeforeLast(files::Read(path), "]"));
    Const::State().IS_RELEASE = false;
    EXPECT_EQ(Load().size(), 1u);
    EXPECT_EQ(OnDevice("ui", "a"), "1");

    // Without a valid package manifest, a release build trusts nothing in the folder.
    Const::State().IS_RELEASE = true;
    files::Write(GetAssetPath() + ASSET_PKG_NAME, R"({"pkg":{"ui":{"md5":""}}})");
    UnInit();
    Init();
    EXPECT_THAT(file_access::FilesBelow(GetAssetPath()), IsEmpty());
}

TEST_F(AssetUpdate, ArchivesOfAnotherEnvironmentAreFetchedAtEveryStart) {
    UrlReplaceModel::BACKSTAGE_SELECT = BACKSTAGE_SELECT_TYPE::alpha_dev;
    Offer({});
    Load();
    EXPECT_EQ(Load().size(), 1u);
    EXPECT_EQ(GetAssetPath(), m_data / "AssetBundles/Android/dev/");
}

TEST_F(AssetUpdate, AnArchiveAfterTheBaseCheckIsSavedAtOnce) {
    m_source.Write("ui/a.txt", "1");
    Publish();
    Load();
    m_source.Write("music/b.txt", "2");
    Publish();
    SvrMetaManager::SetMetaData(m_meta);
    LoadMeta();
    Finish();

    EXPECT_THAT(Load(), IsEmpty());
    EXPECT_EQ(OnDevice("ui", "a.txt"), "1");
    EXPECT_EQ(OnDevice("music", "b.txt"), "2");
}

TEST_F(AssetUpdate, NewerMetadataAfterTheLoginAsksTheScriptsToReload) {
    std::vector<std::string> told;
    MsgManager::SetMsgToLuaCbk([&](std::string key, std::string) { told.push_back(key); });
    Offer({});
    Init();
    SvrMetaManager::Init();
    BinDatabase::State().s_login_over = true;
    const auto deliver = [](const std::string& json, int64_t number) {
        BinDatabase::AddTable("op_new_meta", 0, json, number, 0);
        MsgManager::Broadcast("data:action_op_new_meta_update", Params::New());
    };
    const std::string reloading = ReplaceFirst(m_meta, R"("reload_flag":0)", R"("reload_flag":1)");

    deliver(m_meta, 20);
    deliver(reloading, 20);
    deliver(reloading, 10);
    EXPECT_THAT(told, IsEmpty());
    deliver(reloading, 30);
    EXPECT_THAT(told, ElementsAre("user:action_system_reload"));
    EXPECT_TRUE(IsFinishedBaseUpdate());

    UpdatePkgVersion();
    EXPECT_EQ(ConfigUtil::GetMetaVersion(), "1.0.1");
}

}  // namespace
}  // namespace kavo
