#include <fmt/format.h>

#include "base/zip.h"
#include "game_support/game_test.h"
#include "resources/packs/google_asset_mgr.h"

namespace kavo {
namespace {

class AssetPacks : public test::GameTest {
protected:
    AssetPacks() {
        const Bytes bundle = zip::Pack({{"note.txt", "hello"}});
        m_content.Write("streaming/TargetGooglePacks/dynresourceicon", "abc" + bundle);
        m_content.Write("streaming/TargetGooglePacks/google_assets_config.txt", fmt::format(R"({{"packs": [
            {{"name": "unknown", "assets": [{{"path": "text"}}]}},
            {{"name": "dynresourceicon", "assets": [
                {{"path": "text", "offet": 1, "size": 2, "md5": "digest"}},
                {{"path": "bundle", "offet": 3, "size": {0}}},
                {{"path": "cut", "offet": 4, "size": {0}}},
                {{"path": "empty"}}, null]}}]}})",
                                                                                            bundle.size()));
    }

    static constexpr const char* kPackage = "dyn_resource_icon";
};

TEST_F(AssetPacks, AreOffWithoutTheirSwitch) {
    EXPECT_FALSE(GoogleAssetMgr::HasPackage("", kPackage));
}

TEST_F(AssetPacks, GiveExactlyTheListedBytesOrNothing) {
    AddResource("use_google_pack.txt", " TRUE\n");
    EXPECT_TRUE(GoogleAssetMgr::HasPackage("", "DynResource_Icon"));
    EXPECT_FALSE(GoogleAssetMgr::HasPackage("", "unknown"));
    EXPECT_EQ(GoogleAssetMgr::GetAssetMD5("", kPackage, "text"), "digest");
    GoogleAssetMgr::UnpackFileToPersistentPath("", kPackage, "text", "copy", false);
    EXPECT_EQ(files::Read(m_data / "copy"), "bc");

    for (const auto& [path, line] : {std::pair("cut", "ReadAssetBytes Exception : "),
                                     {"empty", "Invalid argument, offset=0, size=0"},
                                     {"other", "can not find asset info, packName=dynresourceicon"}}) {
        EXPECT_EQ(GoogleAssetMgr::ReadAssetBytes("", kPackage, path), std::nullopt);
        EXPECT_TRUE(m_log.Contains(line)) << line;
    }
}

TEST_F(AssetPacks, OverlappingLoadsShareOneBundle) {
    std::vector<Ref<engine::Bundle>> bundles;
    const auto load = [&](const char* path) {
        GoogleAssetMgr::LoadAssetBundle("", kPackage, path, {},
                                        [&](Ref<engine::Bundle> bundle) { bundles.push_back(bundle); });
    };
    load("bundle");
    load("bundle");
    Step(2);
    load("bundle");
    Step(2);
    load("other");
    ASSERT_EQ(bundles.size(), 4u);
    EXPECT_EQ(bundles[0]->LoadAsset<engine::TextAsset>("note")->Text(), "hello");
    EXPECT_EQ(bundles[0], bundles[1]);
    EXPECT_NE(bundles[0], bundles[2]);
    EXPECT_FALSE(bundles[3]);
}

}  // namespace
}  // namespace kavo
