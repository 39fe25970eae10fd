#pragma once

#include "base/settings.h"
#include "base/text.h"
#include "net/tables/bin_database.h"
#include "platform/engine/render/texture.h"
#include "resources/asset_update_fixture.h"
#include "resources/facade/res_mgr_loaders.h"
#include "resources/legacy/resource_manager.h"
#include "resources/loading/bundle_paths.h"
#include "resources/pools/object_pool_pro.h"

namespace kavo::test {

/// Both loaders running, with packages that a test can publish.
class LoadingTest : public AssetUpdateTest {
protected:
    LoadingTest() {
        ResourceManager::Init();
        ResMgr::Init();
        m_log.Clear();
    }

    static Bytes Picture(int32_t size) { return engine::Create<engine::Texture>(size, size)->EncodePng(); }

    /// `bundle` is the package, "/" and the resource path.
    void AddToBundle(const std::string& bundle, const std::string& file, BytesView bytes = "{}") {
        m_source.Write(bundle + ".assetbundle/" + file, bytes);
    }
    /// A bundle that holds the template it is named for.
    void AddTemplate(const std::string& bundle, BytesView json = "{}") {
        AddToBundle(bundle, std::string(AfterLast(bundle, "/")) + ".node.json", json);
    }

    /// Brings all to the device, except what starts with `on_demand`.
    void Install(std::string_view on_demand = "nothing") {
        m_source.Write(
            "pack.json",
            fmt::format(R"({{"rules": [{{"prefix": "{}", "tags": ".option", "in_archive": false}}]}})", on_demand));
        Publish();
        Load();
        m_log.Clear();
    }

    void AwaitBundle(std::string_view pkg_name, std::string_view path) {
        ASSERT_TRUE(RunUntil([&] { return IsBundleOnDevice(pkg_name, path); }, 0));
    }

    static bool IsPooled(std::string_view type, const std::string& path) {
        return ResMgr::GetPool(type)->ContainsObj(path);
    }

    /// These note the name of what they are given in `m_arrived`.
    ObjectCallback NoteObject() {
        return [this](Ref<engine::Object> object) { m_arrived.push_back(object ? object->Name() : "nothing"); };
    }
    PlacedCallback NotePlaced() {
        return [note = NoteObject()](const Value&, Ref<Node> instance) { note(instance); };
    }

    Ref<Node> m_parent = Node::Create("parent");
    std::vector<std::string> m_arrived;
};

}  // namespace kavo::test
