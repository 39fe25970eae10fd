/*
 * Exercises ResMgr and the file loader beneath it against bundles, built-in resources and
 * downloads set up by the tests. Content is written first, then Install puts it on the device,
 * except for a prefix named in its argument. An object that arrives has its name appended to
 * m_arrived, and errors land in m_log. Asynchronous loads and downloads move on as Step, RunUntil
 * or AwaitBundle runs frames, so the number and place of these calls matter.
 */
#include "platform/engine/assets/bundle.h"
#include "platform/engine/render/lighting.h"
#include "platform/engine/render/sprite.h"
#include "resources/facade/res_mgr_downloads.h"
#include "resources/loading/load.h"
#include "resources/loading_fixture.h"

namespace kavo {
namespace {

using engine::Object;
using testing::ElementsAre;
using testing::IsEmpty;

class Facade : public test::LoadingTest {
protected:
    // A null Ref means that nothing was ready at once. The callback may still bring the object
    // later, when a missing or damaged bundle has been downloaded.
    Ref<Object> Sync(const std::string& path, const std::string& asset_name = {}) {
        return ResMgr::LoadFromPool("Prefab", path, NoteObject(), true, asset_name);
    }
    void Async(const std::string& path) { ResMgr::LoadFromPool("Prefab", path, NoteObject(), false); }
};

TEST_F(Facade, PrefersAListedBundleToTheBuiltInResource) {
    // The bundle and the built-in file share the path p/door but not the object's name, so "door"
    // in m_arrived shows that the bundle was taken. p/gate has no bundle and falls back to the
    // built-in file.
    AddResource("p/door.node.json", R"({"name": "built-in door"})");
    AddResource("p/gate.node.json", "{}");
    AddTemplate("ui/p/door");
    AddToBundle("ui/p/door", "handle.node.json");
    Install();

    const Ref<Object> door = Sync("p/door");
    EXPECT_EQ(Sync("p/door"), door);
    Sync("p/gate");
    const Ref<Object> handle = Sync("p/door", "handle");
    // A wrong asset name in a good bundle, a path found nowhere and an unknown pool all give null
    // and leave m_arrived untouched. Just the last two are logged as errors.
    EXPECT_FALSE(Sync("p/door", "other"));
    EXPECT_FALSE(Sync("p/none"));
    EXPECT_FALSE(ResMgr::Load("NoPool", "ui", "p/door", NoteObject(), true));
    EXPECT_THAT(m_arrived, ElementsAre("door", "door", "gate", "handle"));
    EXPECT_THAT(m_log.Errors(), ElementsAre("p/none load failed,please check assets !", "load asset has not init !!"));

    // Unloading ignores letter case and destroys what came from the bundle, so both Refs held here
    // turn null, the handle's included.
    ResMgr::UnLoad("Prefab", "P/Door");
    EXPECT_FALSE(door || handle || IsPooled("Prefab", "p/handle"));
    EXPECT_THROW(ResMgr::UnLoad("NoPool", "p/door"), RangeError);
}

TEST_F(Facade, AMissingBundleCallsBackAfterItsDownloadAndTheLogin) {
    AddTemplate("ui/p/door");
    Install("ui/p");

    EXPECT_FALSE(Sync("p/door"));
    Async("p/door");
    // With the bundle on the device, the login is all that is left to wait for. The synchronous
    // caller, already given null, is then called back as well, hence two arrivals.
    AwaitBundle("ui", "p/door");
    Step(20);
    EXPECT_THAT(m_arrived, IsEmpty());
    BinDatabase::State().s_login_over = true;
    Step(20);
    EXPECT_THAT(m_arrived, ElementsAre("door", "door"));
}

TEST_F(Facade, ABrokenBundleIsFetchedAgainAndTheLoadWaitsForIt) {
    AddTemplate("ui/p/door");
    AddTemplate("ui/p/gate");
    Install();
    BinDatabase::State().s_login_over = true;
    // Each replacement is a valid archive whose template is not valid JSON, so opening it works
    // and reading the object fails. That happens once per bundle, which gives the two logged
    // exceptions.
    for (const std::string name : {"door", "gate"})
        files::Replace(AssetUpdateManager::GetAssetLoadFullPath("ui", BundleFileOf("p/" + name)),
                       zip::Pack({{name + ".node.json", "{broken"}}));

    EXPECT_FALSE(Sync("p/door"));
    Async("p/gate");
    ASSERT_TRUE(RunUntil([&] { return m_arrived.size() == 2; }, 0));
    EXPECT_THAT(m_arrived, testing::UnorderedElementsAre("door", "gate"));
    EXPECT_EQ(m_log.Count("load assetbundle has exception :"), 2);
}

TEST_F(Facade, ABundleFileThatCannotBeOpenedIsFetchedAgainAndTheLoadWaitsForIt) {
    AddTemplate("ui/p/door");
    AddTemplate("ui/p/gate");
    Install();
    BinDatabase::State().s_login_over = true;
    for (const char* path : {"p/door", "p/gate"})
        files::Replace(AssetUpdateManager::GetAssetLoadFullPath("ui", BundleFileOf(path)), "no archive");

    EXPECT_FALSE(Sync("p/door"));
    Async("p/gate");
    ASSERT_TRUE(RunUntil([&] { return m_arrived.size() == 2; }, 0));
    EXPECT_THAT(m_arrived, testing::UnorderedElementsAre("door", "gate"));
}

// A bundle whose compressed data was overwritten on the device opens, and fails only when its template is read. The
// loads were under way before the login, as the loading's own windows are, and do not wait for it.
TEST_F(Facade, ABundleDamagedInsideItsDataIsFetchedAgainAndTheLoadWaitsOnlyForIt) {
    // Letters from a generator with a fixed seed, the same on every run. They begin "aq": 1 >> 16
    // is 0, and the next state, 1103527590, gives 16838 % 26 = 16. They compress badly, so the
    // archive stays long and its middle lies in compressed data.
    std::string noise;
    for (uint32_t i = 0, state = 1; i < 6000; ++i, state = state * 1103515245u + 12345u)
        noise += static_cast<char>('a' + (state >> 16) % 26);
    for (const char* name : {"door", "gate"})
        AddTemplate(std::string("ui/p/") + name, fmt::format(R"({{"name": "{}", "tag": "{}"}})", name, noise));
    Install();
    for (const char* path : {"p/door", "p/gate"}) {
        const std::string file = AssetUpdateManager::GetAssetLoadFullPath("ui", BundleFileOf(path));
        Bytes bytes = files::Read(file);
        // The 300 bytes are exchanged for as many others, so the length holds and the archive's
        // directory at the end still matches.
        bytes.replace(bytes.size() / 2, 300, Bytes(300, 'x'));
        files::Replace(file, bytes);
    }

    Sync("p/door");
    Async("p/gate");
    ASSERT_TRUE(RunUntil([&] { return m_arrived.size() == 2; }, 0)) << testing::PrintToString(m_log.Errors());
    EXPECT_THAT(m_arrived, testing::UnorderedElementsAre("door", "gate"));
    EXPECT_FALSE(BinDatabase::State().s_login_over);
}

TEST_F(Facade, AnErrorInACallbackNeitherCostsTheBundleNorOtherCallers) {
    AddTemplate("ui/p/door");
    AddTemplate("ui/p/gate");
    Install();
    const ObjectCallback fail = [](Ref<Object>) { throw ContentError("the caller's own"); };

    // A synchronous load passes the caller's error on. It must not be mistaken for a damaged
    // bundle, or a good file would be thrown away and downloaded again.
    EXPECT_THROW(ResMgr::LoadObject("p/door", fail), ContentError);
    EXPECT_TRUE(IsBundleOnDevice("ui", "p/door"));
    ResMgr::LoadObjectAsyn("p/gate", fail);
    Async("p/gate");
    Step(6);
    EXPECT_THAT(m_arrived, ElementsAre("gate"));
}

TEST_F(Facade, ThePumpLimitsWorkInFlightAndProtectsItFromUnloading) {
    const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f", "g"};
    for (const std::string& name : names)
        AddTemplate("ui/p/" + name);
    Install();
    const auto pool = ResMgr::GetPool("Prefab");
    for (const std::string& name : names)
        Async("p/" + name);

    // After two frames five of the seven loads hold a bundle, and ClearObj leaves those alone
    // because they are in use. The other two follow later, and the arrivals keep the order of the
    // requests.
    Step(2);
    pool->ClearObj();
    EXPECT_EQ(std::ranges::count_if(names, [&](auto& name) { return pool->HasAssetBundle("p/" + name); }), 5);
    Step(6);
    EXPECT_EQ(m_arrived, names);
}

TEST_F(Facade, ASynchronousLoadMayOvertakeAnAsynchronousOne) {
    AddTemplate("ui/p/door");
    Install();
    Async("p/door");
    // One frame gets the asynchronous load under way. The synchronous one then takes the object at
    // once, and the earlier request still gets its own callback.
    Step();
    const Ref<Object> door = Sync("p/door");
    Step(4);
    EXPECT_THAT(m_arrived, ElementsAre("door", "door"));
    ResMgr::UnLoadObject("p/door");
    EXPECT_FALSE(door);
}

TEST_F(Facade, AMissingBuiltInResourceIsReadFourTimesAndThenOncePerLoad) {
    // The log count is cumulative: the first load tries four times, and the second adds a single
    // try, making five.
    for (const int failures : {4, 5}) {
        Async("p/none");
        Step(20);
        EXPECT_EQ(m_log.Count("get obj from resources error path = p/none"), failures);
    }
    EXPECT_THAT(m_arrived, IsEmpty());
}

TEST_F(Facade, GuardedLoadsCanBeCalledOff) {
    for (const char* name : {"a", "b", "c"})
        AddResource(fmt::format("p/{}.node.json", name), "{}");
    const auto start = [&](const char* path, const ResMgr::SafeLoadPtr& last) {
        return ResMgr::SafeLoadPrefab(path, NotePlaced(), {}, m_parent, last);
    };
    const auto replaced = start("p/a", nullptr);
    // Handing over the earlier load calls it off: its callback never runs, although p/a itself
    // still ends up in the pool.
    const auto latest = start("p/b", replaced);
    const auto unloaded = start("p/c", nullptr);
    // The handle of this second load of p/c is dropped. SafeUnload works by path, so it stops this
    // load as well as the one before.
    start("p/c", nullptr);
    ResMgr::SafeUnload("Prefab", "p/c");
    Step(3);

    EXPECT_THAT(m_arrived, ElementsAre("b"));
    EXPECT_TRUE(latest->isDone());
    EXPECT_EQ(unloaded->m_status, ResMgr::SafeLoadStatus::Interrupted);
    EXPECT_TRUE(IsPooled("Prefab", "p/a"));
}

TEST_F(Facade, GuardedLoadsAndPoolListenersLetTheirCallbacksGoWhenDone) {
    AddResource("p/a.node.json", "{}");
    RunLua(test::kLuaFreedTable);
    // naming_it refers to the load that holds it, and naming_the_pool to the pool it listens to.
    // Such rings run through native objects, where Lua's collector cannot break them, so the
    // native side has to drop its callbacks.
    RunLua(R"(
        do
            local load
            local function naming_it() arrived = tostring(load ~= nil) end
            local function not_naming_it() end
            load = ResMgr.SafeLoad("Prefab", "ui", "p/a", naming_it, false)
            local other = ResMgr.SafeLoad("Prefab", "ui", "p/a", not_naming_it, false)
            local pool = ResMgr.pool_dic["Prefab"]
            local function naming_the_pool() print(pool) end
            pool.OnObjectDeleted:Add(naming_the_pool)
            Watch(load, other, naming_it, not_naming_it, pool, naming_the_pool)
        end
    )");
    EXPECT_EQ(RunLua("return Alive()").AsInteger(), 6);
    Step(3);
    EXPECT_EQ(RunLua("return arrived"), Value("true"));
    // The pool in use keeps its listener.
    EXPECT_EQ(RunLua("return Alive()").AsInteger(), 2);
    ResMgr::StaticInit();
    EXPECT_EQ(RunLua("return Alive()").AsInteger(), 0);
}

TEST_F(Facade, ThePoolsAreSizedForTheDevice) {
    // In these rows memory steers the quality and the pool sizes, while map eviction follows the
    // compression flag: with 4096 MB but no compressed textures maps may go, with 2000 MB and
    // compressed ones they may not.
    const struct {
        const char *m_memory, *m_compressed;
        int32_t m_quality, m_textures, m_heroes;
        bool m_map_evicts;
    } kDevices[] = {{"2000", "true", 2, 50, 5, false},
                    {"1024", "false", 2, 20, 1, true},
                    {"2500", "true", 1, 70, 5, false},
                    {"4096", "false", 0, 70, 5, true}};
    for (const auto& device : kDevices) {
        SCOPED_TRACE(device.m_memory);
        settings::Set("device.memory_mb", device.m_memory);
        settings::Set("device.compressed_textures", device.m_compressed);
        // The pools and the quality level are worked out here, so the settings have to be in place
        // first. A repeated call must rebuild the list of pools, not add to it.
        ResMgr::StaticInit();
        EXPECT_EQ(engine::QualitySettings::Current().m_level, device.m_quality);
        EXPECT_EQ(ResMgr::GetPool("Texture")->m_max_size, device.m_textures);
        EXPECT_EQ(ResMgr::GetPool("Hero")->m_max_size, device.m_heroes);
        EXPECT_EQ(ResMgr::GetPool("Map")->m_can_remove, device.m_map_evicts);
        EXPECT_EQ(ResMgr::pool_keys().size(), 32u);
        EXPECT_EQ(ResMgr::pool_keys().front(), "View");
        EXPECT_EQ(ResMgr::pool_keys().back(), "RTSBattleEffect");
        EXPECT_EQ(ResMgr::GetResourceLevelPath(), "high") << "whatever the level";
    }
}

TEST_F(Facade, ATextIsReplacedAfreshForEachPairOfParts) {
    // Scripts may name other parts than the loaders' "/" and "%", so no earlier answer stands for a later call.
    EXPECT_EQ(ResMgr::ReplaceString("a/b", "/", "%"), "a%b");
    EXPECT_EQ(ResMgr::ReplaceString("a/b", "/", "#"), "a#b");
    EXPECT_EQ(ResMgr::ReplaceString("a/b/c", "/", "%"), "a%b%c");
    EXPECT_EQ(ResMgr::ReplaceString("abc", "/", "%"), "abc");
}

TEST_F(Facade, SpritesGetTheAtlasThatSuitsTheDevice) {
    for (const auto& [quality, size] : {std::pair("high", 8), {"low", 4}}) {
        const std::string bundle = fmt::format("spriteatlas/spriteatlas/{}_quality/hud", quality);
        AddToBundle(bundle, "sheet.png", Picture(size));
        AddToBundle(bundle, "hud.atlas.json", R"({"texture": "sheet", "sprites": [
            {"name": "coin", "x": 1, "width": 2, "height": 2}, {"name": "gem", "width": 1, "height": 1}]})");
    }
    Install();
    AddResource("coin.sprite.json", R"({"atlas_tag": "hud"})");
    AddResource("gem.sprite.json", R"({"atlas_tag": "hud"})");

    const auto coin = engine::Resources::Load<engine::Sprite>("coin");
    EXPECT_EQ(coin->m_texture->Width(), 8);
    // The atlas counts y from the top and the rect from the bottom. The coin gives no y, so it
    // starts at 0 and spans 8 - 0 - 2 = 6 to 8, while x runs from 1 to 1 + 2 = 3.
    EXPECT_EQ(coin->m_rect, Rect::FromMinMax({1, 6}, {3, 8}));
    settings::Set("device.compressed_textures", "false");
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("gem")->m_texture->Width(), 4);
}

TEST_F(Facade, ADownloadPlanMeasuresWhatWasMissingWhenItBegan) {
    for (const char* path : {"here", "late/a", "late/b", "late/c"})
        AddTemplate(std::string("ui/") + path);
    Install("ui/late");
    const auto record = [](const char* path) { return AssetUpdateManager::GetAssetInfo("ui", BundleFileOf(path)); };
    EXPECT_EQ(ResMgr::GetPreDownLoadProgress(), 1);

    ResMgr::PreDownLoadAsset("ui", "late/c");
    ResMgr::BeginDownLoadAssetList("ui", {"late/a"});
    AwaitBundle("ui", "late/a");
    ResMgr::BeginDownLoadAssetBundle("ui", "late/b");
    // late/a has arrived and late/b has not, and they are equal in size, so half is done. late/c,
    // requested through PreDownLoadAsset, is not counted in the plan.
    EXPECT_FLOAT_EQ(ResMgr::GetPreDownLoadProgress(), 0.5f);

    // A new list starts a new plan. Of its four names just late/b adds to the size: here is on the
    // device already, Late/B is the same bundle in other case, and unlisted has no record.
    ResMgr::BeginDownLoadAssetList("ui", {"here", "late/b", "Late/B", "unlisted"});
    EXPECT_EQ(ResMgr::GetDownLoadSize(), record("late/b")->m_size);
    EXPECT_TRUE(RunUntil([] { return ResMgr::GetPreDownLoadProgress() == 1; }, 0));
    AwaitBundle("ui", "late/c");
}

class AssetFiles : public test::LoadingTest {};

TEST_F(AssetFiles, AreOpenedByTheirType) {
    // The text and the template share the name map, so the script can check that a name without
    // extension gives the text, in any letter case.
    m_source.Write("ui/map.txt", "text");
    AddTemplate("ui/map");
    m_source.Write("ui/coin.png", Picture(3));
    m_source.Write("ui/data.json", "{}");
    m_source.Write("ui/late.bytes", "later");
    m_source.Write("lua/main.lua", "return 1");
    Install("ui/late");

    RunLua(R"(
        local text = Load("ui", "Map", true)
        assert(text.text == "text" and text.bytes == "text" and text.m_asset_name == "map.txt" and not text.error)
        assert(Load("ui", "map.assetbundle", true).assetBundle.name == "map")
        assert(Load("ui", "coin", true).m_texture.width == 3)
        assert(Load("lua", "main", true).bytes == "return 1")
        assert(Load.ForceLoadFile("ui", "map.txt") == "text" and not Load.ForceLoadBytes("ui", "late.bytes"))
        local other = Load("ui", "data.json", true)
        assert(other.error == "asset not exist, package :[ui]data.json" and other.bytes == "{}")
        local late = Load("ui", "late.bytes", true)
        assert(late.error and late.IsOption and not late.bytes)
        assert(Load.LoadAssetPrefab("ui", "map") and not Load.LoadAssetPrefab("ui", "none"))
    )");
    EXPECT_TRUE(RunUntil([] { return OnDevice("ui", "late.bytes") == "later"; }, 0));
}

TEST_F(AssetFiles, ADamagedBundleIsFetchedAgain) {
    AddTemplate("ui/door");
    Install();
    files::Replace(AssetUpdateManager::GetAssetLoadFullPath("ui", "door.assetbundle"), "no archive");

    EXPECT_EQ(kavo::Load("ui", "door", true).error(), "asset is bad, package :[ui]door.assetbundle");
    AwaitBundle("ui", "door");
    EXPECT_TRUE(kavo::Load("ui", "door", true).assetBundle());
}

TEST_F(AssetFiles, AShippedBundleComesFromItsAssetPack) {
    AddTemplate("ui/p/door");
    m_source.Write("pack.json", R"({"rules": [{"prefix": "ui/", "shipped": true, "in_archive": false}]})");
    Publish(m_content / "streaming");
    const Bytes packed = zip::Pack({{"door.node.json", R"({"name": "from the pack"})"}});
    m_content.Write("streaming/TargetGooglePacks/ui", packed);
    // The config finds a bundle by its position and length in the pack file, here the whole of it,
    // and writes the path p/door with @ for the slash.
    m_content.Write("streaming/TargetGooglePacks/google_assets_config.txt",
                    fmt::format(R"({{"packs": [{{"name": "ui", "assets": [{{"path": "p@door.assetbundle",)"
                                R"("offet": 0, "size": {}}}]}}]}})",
                                packed.size()));
    AddResource("use_google_pack.txt", "true");
    Load();

    EXPECT_EQ(ResourceManager::Load("p/door")->Name(), "from the pack");
}

}  // namespace
}  // namespace kavo
