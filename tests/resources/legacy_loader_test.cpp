/*
 * Checks the older loaders, ResourceManager for objects and PrefabCtrl for templates placed under
 * a node. A test writes its bundles with AddTemplate, publishes them with Install and then loads;
 * bundles that match Install's argument stay off the device until a load asks for them. A load
 * that has to wait returns empty or false at once and finishes in later steps, so those tests run
 * steps before they look at the outcome.
 */
#include "core/bus/msg_manager.h"
#include "resources/legacy/dynamic_load_prefab.h"
#include "resources/legacy/prefab_ctrl.h"
#include "resources/loading_fixture.h"

namespace kavo {
namespace {

using engine::Object;
using testing::ElementsAre;

class OlderLoader : public test::LoadingTest {};

TEST_F(OlderLoader, KeepsObjectsUntilTheyAreUnloaded) {
    AddTemplate("ui/p/door");
    Install();
    AddResource("p/gate.node.json", "{}");
    const Ref<Object> door = ResourceManager::Load("p/door");
    const Ref<Object> gate = ResourceManager::Load("p/gate");
    const Ref<Object> icon = ResourceManager::Load("texture/1000-1");
    // Paths are case-sensitive here, and a load that finds nothing still calls back, with an empty
    // object.
    ResourceManager::Load("P/Door", NoteObject());
    EXPECT_THAT(m_arrived, ElementsAre("nothing"));
    EXPECT_EQ(ResourceManager::Load("p/door"), door);
    EXPECT_EQ(ResourceManager::LoadInstantiate("p/door")->Name(), "door");
    EXPECT_FALSE(ResourceManager::LoadInstantiate("texture/1000-1"));

    ResourceManager::UnInit();
    // A Ref tests false once its object is destroyed. UnInit destroys the template from the bundle
    // and the texture, but not the template from the resources.
    EXPECT_TRUE(gate);
    EXPECT_FALSE(door || icon);
    EXPECT_TRUE(ResourceManager::Load("p/door"));
}

TEST_F(OlderLoader, CallsTheLatestCallerOnceTheBundleHasBeenDownloaded) {
    AddTemplate("ui/p/door");
    AddTemplate("ui/p/spark");
    Install("ui/p");
    BinDatabase::State().s_login_over = true;
    // A child named spark is already there; the count of one at the end shows that the loaded one
    // does not pile up beside it.
    Node::Create("spark", m_parent);

    EXPECT_FALSE(ResourceManager::Load("p/door", [](Ref<Object>) { ADD_FAILURE() << "it was replaced"; }));
    ResourceManager::Load("p/door", NoteObject());
    ResourceManager::LoadAnimation(m_parent, "p/spark", [&] { m_arrived.push_back("animation"); });
    EXPECT_TRUE(RunUntil([&] { return m_arrived.size() == 2; }, 0));
    Step(10);
    EXPECT_THAT(m_arrived, testing::UnorderedElementsAre("door", "animation"));
    EXPECT_EQ(m_parent->ChildCount(), 1);
}

TEST_F(OlderLoader, FetchesABrokenBundleAgain) {
    AddTemplate("ui/p/door");
    Install();
    // The device stores p/door as p%door. Its broken content makes the load fail, and that failure
    // starts the new download awaited below.
    files::Replace(AssetUpdateManager::GetAssetLoadFullPath("ui", "p%door.assetbundle"),
                   zip::Pack({{"door.node.json", "{broken"}}));
    EXPECT_FALSE(ResourceManager::Load("p/door"));
    AwaitBundle("ui", "p/door");
    EXPECT_TRUE(ResourceManager::Load("p/door"));
}

class TemplateControl : public test::LoadingTest {
protected:
    TemplateCallback Note() { return NoteObject(); }
};

TEST_F(TemplateControl, FinishesLoadsAfterTheirDownloadUnlessStopped) {
    AddTemplate("asset_bundle/p/door");
    Install("asset_bundle/p");
    BinDatabase::State().s_login_over = true;
    const Ref<Node> stopped = Node::Create("stopped");
    const TemplateCallback once = Note();
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_FALSE(PrefabCtrl::LoadPrefab(m_parent, "p/door", nullptr));
        PrefabCtrl::LoadPrefab(stopped, "p/door", nullptr);
        PrefabCtrl::DownloadPrefab("p/door", once);
    }
    PrefabCtrl::StopLoadPrefab(stopped);
    AwaitBundle("asset_bundle", "p/door");
    RunFor(0.5);

    // Both loads for m_parent place an instance, while two DownloadPrefab calls with the same
    // callback note door once.
    EXPECT_EQ(m_parent->ChildCount(), 2);
    EXPECT_FALSE(m_parent->GetComponent<DynamicLoadPrefab>());
    EXPECT_EQ(stopped->ChildCount(), 0);
    EXPECT_THAT(m_arrived, ElementsAre("door"));
}

TEST_F(TemplateControl, AScriptCanSupplyTheBundle) {
    for (const char* name : {"door", "gate", "wall"})
        AddTemplate(std::string("asset_bundle/p/") + name, fmt::format(R"({{"tag": "{}"}})", name));
    Install();
    // The listener answers for whatever bundle is asked: p%door gets the bundle of wall and others
    // get none, so gate fails although it is installed. The placed node is named after the
    // requested path, and its tag tells where the content came from.
    MsgManager::AddListener("ResourceManager:LoadAssetBundle", RunLua(R"(return function(param)
        local bundle = param["asset_bundle_path"] == "p%door" and Load.LoadAssetPrefab("asset_bundle", "p%wall")
        return true, true, bundle or nil
    end)"));

    EXPECT_TRUE(PrefabCtrl::LoadPrefab(m_parent, "p/door", nullptr));
    EXPECT_EQ(m_parent->Find("door")->Tag(), "wall");
    EXPECT_FALSE(PrefabCtrl::LoadPrefab(m_parent, "p/gate", nullptr));
    EXPECT_THAT(m_log.Errors(), ElementsAre("[Dynamic Resources Load Empty]: p/gate"));
}

TEST_F(TemplateControl, EvictsTheOldestTemplateWithoutAnActiveInstance) {
    for (int index = 0; index <= 60; ++index) {
        AddResource(fmt::format("p/t{}.node.json", index), "{}");
        // !index is true for t0 alone. The 61st load evicts one template, and since t0 has an
        // active instance, t1 goes, together with its instance.
        PrefabCtrl::LoadPrefab(m_parent, fmt::format("p/t{}", index), [=](Ref<Node> node) { node->SetActive(!index); });
    }
    Step();
    EXPECT_EQ(m_parent->ChildCount(), 60);
    EXPECT_FALSE(m_parent->Find("t1"));
}

}  // namespace
}  // namespace kavo
