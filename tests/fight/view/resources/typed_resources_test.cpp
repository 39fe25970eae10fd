/*
 * Exercises single resources and their helpers without loading a level: where a file is read from
 * and saved to, when callbacks and cache time count, and what is released on Destroy. Most tests
 * build an entry with Entry, hand the resource a bundle packed in memory, and call OnLoadedLogic
 * themselves in place of the manager. The remaining ones cover the shared dependency counts, the
 * list of late fetches and the bundle manifest. Download type, platform setting and dependency
 * manager are global state, so the tests set what they rely on first.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/settings.h"
#include "fight/core/debuger.h"
#include "fight/view/resources/down_load_helper.h"
#include "fight/view/resources/fight_assets_fixture.h"
#include "fight/view/resources/res_preload_checker.h"
#include "fight/view/resources/resource.h"
#include "platform/engine/application.h"

namespace kavo::test {
namespace {

using namespace KavoGame;

// The fixed name "x" matters: typed resources look their asset up by it, as with "x.bytes", and
// put it in their log messages. Only url and type vary.
ResInfoPtr Entry(std::string url, std::string type = "nono") {
    return std::make_shared<ResInfo>(ResInfo{.nResID = 1, .strUrl = std::move(url), .strName = "x", .iType = type});
}

class TypedResources : public FightAssetsTest {};

TEST_F(TypedResources, SavesFetchedBytesOnlyInsideThePersistentFolder) {
    const std::filesystem::path data = engine::Application::PersistentDataPath();
    // The urls climb out directly, are absolute, climb out after a harmless first folder, or use
    // backslashes. SaveToDisk must refuse them all and report it by returning false.
    for (const std::string url : {"../../escaped.bin", "/tmp/escaped.bin", "a/../../escaped.bin", "a\\..\\..\\x"}) {
        Resource res(Entry(url));
        res.m_wwwByte = "evil";
        EXPECT_FALSE(res.SaveToDisk()) << url;
    }
    // The return value alone would not show a stray file, so both the persistent folder and its
    // parent are looked at.
    EXPECT_FALSE(std::filesystem::exists(data / "escaped.bin"));
    EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "escaped.bin"));

    Resource res(Entry("config/ok.bin"));
    res.m_wwwByte = "bytes";
    ASSERT_TRUE(res.SaveToDisk());
    EXPECT_EQ(files::Read(GlobleConfig::GetPersistentPath_File() + "config/ok.bin"), "bytes");
    // Saving again replaces the whole content, so a newer download takes the place of the older
    // one.
    res.m_wwwByte = "again";
    ASSERT_TRUE(res.SaveToDisk());
    EXPECT_EQ(files::Read(GlobleConfig::GetPersistentPath_File() + "config/ok.bin"), "again");
}

TEST_F(TypedResources, PointAtTheirFileByTheDownloadType) {
    GlobleConfig::m_downLoadType = eDownLoadType::StreamingAssetsPath;
    EXPECT_EQ(Resource(Entry("a/b")).GetFullUrl(), GlobleConfig::GetStreamingPath() + "a/b");
    // With None the choice depends on the disk: the streaming path is used until a file with that
    // url exists in the persistent folder, after which the persistent path wins.
    GlobleConfig::m_downLoadType = eDownLoadType::None;
    EXPECT_EQ(Resource(Entry("a/b")).GetFullUrl(), GlobleConfig::GetStreamingPath() + "a/b");
    files::Replace(GlobleConfig::GetPersistentPath_File() + "a/b", "x");
    EXPECT_EQ(Resource(Entry("a/b")).GetFullUrl(), GlobleConfig::GetPersistentPath() + "a/b");
    EXPECT_TRUE(GlobleConfig::GetPersistentPath().starts_with("file://"));
    // Slashes become percent signs behind a fixed prefix, so the folders of a url end up in one
    // flat bundle name.
    EXPECT_EQ(DownLoadHelper::BundleName("a/b/c"), "fightgame%a%b%c.assetbundle");
    EXPECT_EQ(DownLoadHelper::BundleName("c"), "fightgame%c.assetbundle");
}

TEST_F(TypedResources, AssetPathsFollowThePlatformAndLinuxTakesAndroids) {
    const std::string data = engine::Application::DataPath();
    const std::string persistent = engine::Application::PersistentDataPath();
    // The prefix names the folder on Windows, whereas the iPhone row shows folders of its own,
    // "ios" and "Raw/iOS", whatever the prefix says.
    ExportDefine::SetPreFix("android");
    struct Case {
        const char* platform;
        std::string persistent;
        std::string streaming;
        std::string file;
    };
    for (const Case& c : {
             Case{"Windows", "file://" + data + "/../AssetsResources/android/",
                  "file://" + data + "/StreamingAssets/android/", data + "/../AssetsResources/android/"},
             Case{"IPhone", "file://" + persistent + "/ios/", "file://" + data + "/Raw/iOS/", persistent + "/ios/"},
             Case{"Linux", "file://" + persistent + "/android/",
                  engine::Application::StreamingAssetsPath() + "/android/", persistent + "/android/"},
         }) {
        // The paths are worked out from this setting at each call, so changing it between rounds
        // is enough.
        settings::Set("device.platform", c.platform);
        EXPECT_EQ(GlobleConfig::GetPersistentPath(), c.persistent) << c.platform;
        EXPECT_EQ(GlobleConfig::GetStreamingPath(), c.streaming) << c.platform;
        EXPECT_EQ(GlobleConfig::GetPersistentPath_File(), c.file) << c.platform;
    }
}

TEST_F(TypedResources, CountDownOnlyWhenLoadedAndCompleteOnlyOnceTheFetchEnded) {
    Resource res(Entry("a"));
    int calls = 0;
    res.SetLoadedEvent([&](const ResourcePtr&) { ++calls; });
    const ResourcePtr shared = std::make_shared<Resource>(Entry("a"));
    shared->SetLoadedEvent([&](const ResourcePtr&) { ++calls; });
    // In these states neither the callback may run nor the cache time move, since the resource is
    // not there yet or is already gone.
    for (const eResourceState state : {eRS_None, eRS_Loading, eRS_Destroy}) {
        shared->SetState(state);
        shared->OnLoadedEvent();
        EXPECT_FALSE(shared->UpdatingCacheTime(1));
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(shared->GetCacheTime(), 0);
    shared->SetState(eRS_Loaded);
    // A true result means the time was counted; only the Loaded state allows it.
    EXPECT_TRUE(shared->UpdatingCacheTime(0.5f));
    shared->OnLoadedEvent();
    EXPECT_EQ(calls, 1);
}

TEST_F(TypedResources, ReleaseTheirBundleAndDependenciesWhenDestroyed) {
    DPResourceMgr& dependencies = *DPResourceMgr::Instance();
    dependencies.Add("shared", engine::Bundle::LoadFromMemory(zip::Pack({{"a.txt", "a"}})));
    // This extra reference stands for the one a loaded resource would hold; the lightmap gives it
    // back when it is destroyed.
    dependencies.GetResource("shared")->AddRef();
    dependencies.Add("shared", {});
    EXPECT_TRUE(m_log.Contains("添加依赖资源重复错误：shared"));
    // A second Add under the same name is logged and leaves the count alone, so the entry and its
    // users are not disturbed.
    EXPECT_EQ(dependencies.GetResource("shared")->m_ref, 2);

    const auto lightmap = std::make_shared<LightMapResource>(Entry("lm", "lightMapInfo"));
    // Only the two pictures become textures; the text file in the same bundle is passed over.
    lightmap->SetResourceWithAssetBundle(engine::Bundle::LoadFromMemory(
        zip::Pack({{"lm_0.png", Picture(2)}, {"lm_1.png", Picture(2)}, {"notes.txt", "x"}})));
    // Naming the dependencies does not take a reference: the count is 2 before this line and 1
    // after Destroy, which gives one back per name.
    lightmap->SetDPResource({"shared"});
    lightmap->SetState(eRS_Loaded);
    ASSERT_TRUE(lightmap->OnLoadedLogic());
    ASSERT_EQ(lightmap->GetTex().size(), 2u);
    const Ref<engine::Texture> texture = lightmap->GetTex()[0];
    lightmap->Destroy();
    // The reference is still held here but tests false, because Destroy ends the engine object
    // itself and does not wait for its holders.
    EXPECT_FALSE(texture);
    EXPECT_EQ(lightmap->GetState(), eRS_Destroy);
    EXPECT_FALSE(lightmap->GetAssetBundle());
    EXPECT_EQ(dependencies.GetResource("shared")->m_ref, 1);
    dependencies.Remove("shared");
    EXPECT_EQ(dependencies.GetResource("shared"), nullptr);
}

TEST_F(TypedResources, LogAMissingSoundAndReadTheirData) {
    const auto sound = std::make_shared<SoundResource>(Entry("snd", "soundInfo"));
    sound->SetResourceWithAssetBundle(engine::Bundle::LoadFromMemory(zip::Pack({{"y.txt", "y"}})));
    // The bundle holds no sound, so the step fails with a result and a log line instead of an
    // exception.
    EXPECT_FALSE(sound->OnLoadedLogic());
    EXPECT_TRUE(m_log.Contains("声音资源为空：x"));

    const auto data = std::make_shared<SceneDataResource>(Entry("sd", "sceneDataInfo"));
    data->SetResourceWithAssetBundle(engine::Bundle::LoadFromMemory(zip::Pack({{"x.bytes", "blocks"}})));
    ASSERT_TRUE(data->OnLoadedLogic());
    EXPECT_EQ(data->GetData(), "blocks");

    const auto object = std::make_shared<Resource>(Entry("o"));
    object->SetResourceWithObject(engine::Create<engine::Texture>(1, 1));
    // Asking for an asset of the wrong type throws, while a resource that holds no object at all
    // just gives an empty instance below.
    EXPECT_THROW(object->GetAsset<engine::TextAsset>(), Error);
    EXPECT_FALSE(std::make_shared<Resource>(Entry("o"))->InstantiateGameObject(m_parent));
}

TEST_F(TypedResources, ListTheResourcesFetchedAfterTheLevelLoadedByKind) {
    ASSERT_TRUE(ResInfosResource(std::make_shared<ResInfo>())
                    .Read(TableFile({{.nResID = 5, .strName = "snd_a", .iType = "soundInfo"},
                                     {.nResID = 7, .strName = "snd_b", .iType = "soundInfo"},
                                     {.nResID = 8, .strName = "icon_a", .iType = "IconInfo"}})));
    const Ref<ResPreloadChecker> checker = Node::Create("checker")->AddComponent<ResPreloadChecker>();
    ASSERT_EQ(ResPreloadChecker::GetInstance(), &*checker);
    // The ids go in as 7 then 5 and come out as "5;7;", so the list is sorted within a kind. Id 99
    // is not in the table and lands under the heading for unclassified resources.
    for (const int32_t id : {7, 5, 8, 99})
        checker->StatisticResId(id);
    m_log.Clear();
    checker->DisplayAllResInfo();
    EXPECT_TRUE(m_log.Contains("类型:soundInfo 列表:5;7;"));
    // The icon is listed under effectInfo although its own type is IconInfo, so the report groups
    // several types under one heading.
    EXPECT_TRUE(m_log.Contains("类型:effectInfo 列表:8;"));
    EXPECT_TRUE(m_log.Contains("类型:未分类资源 列表:99;"));
}

TEST_F(TypedResources, ReadTheBundleManifestWithItsHashesAndAllDependencies) {
    ManifestResource manifest(Entry("android", "mainInfo"));
    EXPECT_EQ(manifest.GetManifest(), nullptr);
    manifest.SetResourceWithAssetBundle(engine::Bundle::LoadFromMemory(
        zip::Pack({{"AssetBundleManifest.json", R"({"a": {"hash": "h1", "dependencies": ["b"]},
                                         "b": {"hash": "h2", "dependencies": ["c", "a"]}, "c": {}})"}})));
    ASSERT_NE(manifest.GetManifest(), nullptr);
    // The entries form a circle, a to b and b back to a. The walk must end, and must leave a out
    // of its own dependencies.
    EXPECT_EQ(manifest.GetManifest()->GetAllDependencies("a"), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(manifest.GetNameAndHashId().Get("b"), "h2");
    // Entry c has no hash and is counted all the same.
    EXPECT_EQ(manifest.GetNameAndHashId().size(), 3u);
}

}  // namespace
}  // namespace kavo::test
