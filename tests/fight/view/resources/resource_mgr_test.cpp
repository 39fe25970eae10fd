/*
 * Follows fight resources from request to destruction, one frame at a time. The factory returns
 * one counted object per resource, the manager fetches the queued ones in turn, and its update
 * runs the callbacks and destroys what has been released. Callbacks are noted as a tag and the
 * state number, where 2 is loaded and 3 is no file, so order and outcome are compared together.
 * Requests and releases mostly take effect at a later tick, which is why the tests check the state
 * before and after ticking.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/zip.h"
#include "fight/host/client.h"
#include "fight/view/resources/asset_bundle_manifest.h"
#include "fight/view/resources/down_load_helper.h"
#include "fight/view/resources/fight_assets_fixture.h"
#include "fight/view/resources/resource.h"

namespace kavo::test {
namespace {

using namespace KavoGame;

ResInfo Model(int32_t id, std::string name) {
    return {.nResID = id, .strUrl = "model/" + name, .strName = name, .iType = "ModelInfo", .m_size = 10};
}

// Entries 1 to 3 load normally, 4 has a damaged bundle, 5 is in the resource table without a
// bundle, 6 has a type that no class serves, and 7 and 8 are marked as having dependencies.
class FightResources : public FightAssetsTest {
protected:
    FightResources() {
        AddFightBundle(Model(1, "mo_a"), "mo_a.node.json", R"({"name": "mo_a"})");
        AddFightBundle(Model(2, "mo_b"), "mo_b.node.json", R"({"name": "mo_b"})");
        AddFightBundle(Model(3, "mo_c"), "mo_c.node.json", R"({"name": "mo_c"})");
        AddFightBundle(Model(4, "mo_broken"), "mo_broken.node.json");
        AddEntry(Model(5, "mo_unlisted"));
        AddEntry({.nResID = 6, .strUrl = "cfg/x", .strName = "cfg_x", .iType = "sceneCfgInfo"});
        for (const auto& [id, name] : {std::pair{7, "mo_d"}, std::pair{8, "mo_e"}}) {
            ResInfo entry = Model(id, name);
            entry.m_bDepend = true;
            AddFightBundle(entry, std::string(name) + ".node.json", R"({"name": ")" + std::string(name) + R"("})");
        }
        // Entries have to be added before this call, which publishes the bundles and reads the
        // table. The damaged file is written after it, so that it replaces the installed one.
        Ready();
        // A bundle that cannot be opened.
        files::Write(
            AssetUpdateManager::GetAssetLoadFullPath("fightgame", DownLoadHelper::BundleName("model/mo_broken")),
            "not a zip");
    }
};

TEST_F(FightResources, SharesOneFetchBetweenRequestsAndCompletesThemInOrderOnALaterFrame) {
    const ResourcePtr first = m_factory->LoadResource(1, Note("first"));
    // Id and name lead to the same object, and each request adds a reference at once, although
    // nothing is fetched before the next update.
    const ResourcePtr second = m_factory->LoadResource("mo_a", Note("second"));
    ASSERT_EQ(first, second);
    EXPECT_EQ(first->GetRef(), 2);
    EXPECT_EQ(first->GetState(), eRS_None);
    // The wait ends at the first note, and both are there by then, so one tick completes both
    // requests.
    ASSERT_TRUE(TickUntil([&] { return !m_calls.empty(); }));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first:2", "second:2"}));
    EXPECT_TRUE(first->InstantiateGameObject(m_parent));

    // A load of a loaded resource completes in the next update, not during the call.
    m_factory->LoadResource(1, Note("third"));
    EXPECT_EQ(m_calls.size(), 2u);
    Tick();
    EXPECT_EQ(m_calls.back(), "third:2");
    EXPECT_EQ(first->GetRef(), 3);
}

TEST_F(FightResources, FetchesOneBundleAtATimeInRequestOrder) {
    std::vector<ResourcePtr> res;
    for (const int32_t id : {1, 2, 3})
        res.push_back(m_factory->LoadResource(id, Note(std::to_string(id))));
    // One tick starts the first fetch and leaves the others queued. The loop below checks on each
    // frame that the second does not start while the first is loading.
    Tick();
    EXPECT_EQ(res[0]->GetState(), eRS_Loading);
    EXPECT_EQ(res[1]->GetState(), eRS_None);
    while (res[0]->GetState() == eRS_Loading) {
        EXPECT_EQ(res[1]->GetState(), eRS_None);
        Tick();
    }
    ASSERT_TRUE(TickUntil([&] { return m_calls.size() == 3; }));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"1:2", "2:2", "3:2"}));
}

TEST_F(FightResources, RevivesAResourceReleasedAndRequestedInOneFrameAndDestroysItLaterOtherwise) {
    const ResourcePtr res = m_factory->LoadResource(1, Note("a"));
    ASSERT_TRUE(TickUntil([&] { return !m_calls.empty(); }));
    // The release drops the count to 0 but leaves the object alive until the next update. A
    // request before that gets the same object back with a count of 1, without another fetch.
    m_factory->UnLoadResource(res);
    EXPECT_EQ(m_factory->LoadResource(1, {}), res);
    EXPECT_EQ(res->GetRef(), 1);
    Tick();
    EXPECT_TRUE(res->IsLoaded());
    EXPECT_EQ(m_factory->GetLoadResource(), "数量：1\n0.[引用：1]  mo_a\n");

    // With no new request, the resource waits in the unload list at count 0, and the next update
    // destroys it and empties both lists.
    m_factory->UnLoadResource(res);
    EXPECT_EQ(m_factory->GetUnLoadResource(), "数量：1\n0.[引用：0] mo_a\n");
    // Releases beyond the count change nothing.
    m_factory->UnLoadResource(res);
    EXPECT_EQ(res->GetRef(), 0);
    Tick();
    EXPECT_EQ(res->GetState(), eRS_Destroy);
    EXPECT_EQ(m_factory->GetUnLoadResource(), "");
    EXPECT_EQ(m_factory->GetLoadResource(), "");
}

TEST_F(FightResources, AnswersAMissingResourceAtOnceAndRefusesATypeWithoutAClass) {
    // Id 0 returns null without calling back, so "zero" is missing from the notes. An unknown id
    // or name calls back with null before the call returns, as no tick runs here.
    EXPECT_EQ(m_factory->LoadResource(0, Note("zero")), nullptr);
    EXPECT_EQ(m_factory->LoadResource(77, Note("unknown")), nullptr);
    EXPECT_EQ(m_factory->LoadResource("nothing", Note("name")), nullptr);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"unknown:null", "name:null"}));
    EXPECT_TRUE(m_log.Contains("无法获取资源:77"));
    // Entry 6 is in the table, but its type has no class, so the request throws instead of
    // answering with null.
    EXPECT_THROW(m_factory->LoadResource(6, Note("cfg")), Error);
    EXPECT_TRUE(m_log.Contains("res is null:cfg_x"));
}

TEST_F(FightResources, EndsAFetchWhoseBundleCannotBeOpenedOrIsUnlistedAndStillCompletesIt) {
    // A bundle that the engine cannot open ends loaded with nothing attached; an unlisted one, whose open never
    // starts, ends as no file.
    for (const auto& [id, state] : {std::pair{4, "2"}, std::pair{5, "3"}}) {
        m_calls.clear();
        const ResourcePtr res = m_factory->LoadResource(id, Note("first"));
        ASSERT_TRUE(TickUntil([&] { return !m_calls.empty(); })) << id;
        EXPECT_EQ(m_calls, (std::vector<std::string>{"first:" + std::string(state)}));
        // A failed fetch reports full progress too, so waiting for progress to reach 1 ends in
        // either case.
        EXPECT_EQ(res->GetDownLoadProcess(), 1);
        EXPECT_FALSE(res->GetAssetBundle());
        EXPECT_FALSE(res->InstantiateGameObject(m_parent));

        // A request after the completion is still answered, once.
        m_factory->LoadResource(id, Note("late"));
        // Two ticks, so that a callback answered twice would show up in the notes.
        Tick(2);
        EXPECT_EQ(m_calls, (std::vector<std::string>{"first:" + std::string(state), "late:" + std::string(state)}));

        // Released, a failed resource goes at the next update.
        m_factory->UnLoadResource(res);
        m_factory->UnLoadResource(res);
        Tick();
        EXPECT_EQ(res->GetState(), eRS_Destroy);
    }
    EXPECT_TRUE(m_log.Contains("Resource not exist:fightgame%model%mo_unlisted.assetbundle"));
    // The queue goes on behind the failures.
    m_calls.clear();
    m_factory->LoadResource(1, Note("after"));
    ASSERT_TRUE(TickUntil([&] { return !m_calls.empty(); }));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"after:2"}));
}

TEST_F(FightResources, ShareADependencyBundleByCountAndTakeNoReferenceOfAResourceOfTheSameName) {
    // The shared bundle is placed under the very name that the manifest lists. dp_missing gets no
    // file, and mo_a is the name of a resource as well.
    files::Replace(GlobleConfig::GetPersistentPath_File() + "dp_shared", zip::Pack({{"shared.txt", "shared"}}));
    NewResourceMgr::ABManifest = std::make_shared<AssetBundleManifest>(AssetBundleManifest::Parse(
        R"({"model/mo_d": {"dependencies": ["dp_missing", "dp_shared", "mo_a"]}, "model/mo_e": {"dependencies": ["dp_shared"]},
            "dp_shared": {}})"));
    // The resource mo_a is requested first, so it exists when the dependencies of mo_d are
    // resolved. Its count stays 1 afterwards, for its own request; the dependency is logged and
    // adds none.
    const ResourcePtr live = m_factory->LoadResource(1, Note("a"));
    m_factory->LoadResource(7, Note("d"));
    m_factory->LoadResource(8, Note("e"));
    ASSERT_TRUE(TickUntil([&] { return m_calls.size() == 3; }));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a:2", "d:2", "e:2"}));
    EXPECT_EQ(live->GetRef(), 1);
    EXPECT_TRUE(m_log.Contains("加载依赖资源时有Resource资源"));
    // A dependency that cannot be read is named, and the fetch goes on with the rest.
    EXPECT_TRUE(m_log.Contains("依赖资源加载出错：dp_missing  "));
    EXPECT_EQ(DPResourceMgr::Instance()->GetResource("dp_missing"), nullptr);
    const DPResource* shared = DPResourceMgr::Instance()->GetResource("dp_shared");
    ASSERT_NE(shared, nullptr);
    // One reference comes from mo_d and one from mo_e, which share a single open bundle.
    EXPECT_EQ(shared->m_ref, 2);
    EXPECT_TRUE(shared->m_assertBundle);
}

TEST_F(FightResources, FetchLocalBundlesFromTheirFileAndEndAnUnreadableOneAsNoFile) {
    // With this switch on, bundles are read from the persistent path. mo_c was installed with the
    // asset group but has no file there, so it ends with state 3.
    Client::UseLocalAB = true;
    files::Replace(GlobleConfig::GetPersistentPath_File() + "model/mo_b",
                   zip::Pack({{"mo_b.node.json", R"({"name": "mo_b"})"}}));
    const ResourcePtr local = m_factory->LoadResource(2, Note("local"));
    const ResourcePtr missing = m_factory->LoadResource(3, Note("missing"));
    ASSERT_TRUE(TickUntil([&] { return m_calls.size() == 2; }));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"local:2", "missing:3"}));
    EXPECT_TRUE(local->InstantiateGameObject(m_parent));
    EXPECT_EQ(missing->GetDownLoadProcess(), 1);
    EXPECT_TRUE(m_log.Contains("下载AssetBundle出错！地址：" + missing->GetFullUrl()));
}

TEST_F(FightResources, LeavesAResourceDestroyedDuringItsFetchAlone) {
    const ResourcePtr res = m_factory->LoadResource(1, Note("a"));
    Tick();
    ASSERT_EQ(res->GetState(), eRS_Loading);
    // Passing true destroys the resource during the call, without waiting for an update. The fetch
    // under way still runs to its end within the 30 ticks, but it attaches no bundle, calls nobody
    // back and logs that it was ignored.
    m_factory->UnLoadResource(res, true);
    EXPECT_EQ(res->GetState(), eRS_Destroy);
    Tick(30);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_FALSE(res->GetAssetBundle());
    EXPECT_TRUE(m_log.Contains("下次完成了，但是之前调用了销毁，此时不执行：model/mo_a"));
}

// Unlike FightResources, this fixture installs nothing by itself, so the test can leave one bundle
// to be downloaded on demand.
class OnDemandFightResources : public FightAssetsTest {};

TEST_F(OnDemandFightResources, StartTheNextFetchOnlyOnceTheFetchOfADestroyedResourceHasEnded) {
    AddFightBundle(Model(1, "mo_a"), "mo_a.node.json", R"({"name": "mo_a"})");
    AddFightBundle(Model(2, "mo_b"), "mo_b.node.json", R"({"name": "mo_b"})");
    // The first waits for its download.
    Install("fightgame/fightgame/model/mo_a");
    ASSERT_TRUE(ResInfosResource(std::make_shared<ResInfo>()).Read(TableFile(m_entries)));
    const ResourcePtr gone = m_factory->LoadResource(1, Note("a"));
    Tick();
    ASSERT_EQ(gone->GetState(), eRS_Loading);
    m_factory->UnLoadResource(gone, true);
    // A fetch left to run would later find the state of the next one and drop its open.
    bool first_ended = false;
    // The log is checked inside the callback, at the moment the second resource completes. Checked
    // after the wait, it would show that the first fetch had ended, but not that it ended before
    // the second completed.
    const ResourcePtr next = m_factory->LoadResource(2, [&](const ResourcePtr& res) {
        first_ended = m_log.Contains("下次完成了，但是之前调用了销毁，此时不执行：model/mo_a");
        Note("b")(res);
    });
    // Both bundles are read on a worker, which a slow machine (or an emulated one) may take more than 600 frames for.
    ASSERT_TRUE(RunUntil(
        [&] {
            Tick();
            return !m_calls.empty();
        },
        0));
    EXPECT_TRUE(first_ended);
    // More frames give a late completion of the destroyed resource time to show; "b" has to remain
    // the only note.
    Tick(40);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"b:2"}));
    EXPECT_TRUE(next->InstantiateGameObject(m_parent));
    EXPECT_FALSE(gone->GetAssetBundle());
}

}  // namespace
}  // namespace kavo::test
