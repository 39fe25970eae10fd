#include "platform/engine/input/input.h"
#include "platform/engine/render/renderer.h"
#include "resources/components/weak_load_controller.h"
#include "resources/loading_fixture.h"

namespace kavo {
namespace {

class ContentComponents : public test::LoadingTest {};

TEST_F(ContentComponents, DetailGoesByTheLevelOfTheDevice) {
    for (const RESOURCE_LEVEL level : {RESOURCE_LEVEL::low, RESOURCE_LEVEL::medium, RESOURCE_LEVEL::high}) {
        ResMgr::State().resource_level = level;
        const Ref<Node> tree =
            Build(R"({"components": [{"type": "LeveledAsset"}], "children": [{"name": "h"}, {"name": "m"}]})");
        Step();
        EXPECT_EQ(!tree->Find("h"), level != RESOURCE_LEVEL::high);
        EXPECT_EQ(!tree->Find("m"), level == RESOURCE_LEVEL::low);
        EXPECT_FALSE(tree->GetComponent("LeveledAsset"));
    }
}

TEST_F(ContentComponents, ARendererGetsItsMaterialFromThePool) {
    AddResource("materials/gold.material.json", "{}");
    const Ref<Node> node =
        Build(R"({"components": [{"type": "MeshRenderer"}, {"type": "LoadMaterial", "materialName": "Gold"}]})");
    EXPECT_EQ(node->GetComponent<engine::Renderer>()->SharedMaterial()->Name(), "gold");
}

TEST_F(ContentComponents, AnAttachedTemplateFollowsItsTimetable) {
    AddResource("spark.node.json", "{}");
    const Ref<Node> spark = Build(R"({"components": [
        {"type": "AttachPrefab", "prefab": "template:spark", "delaytime": 2, "lifetime": 3, "isStartKey": 32}]})")
                                ->Child(0);
    const auto shown_after = [&](double seconds) {
        engine::Inject::KeyDown(engine::Key::Space);
        engine::Inject::KeyUp(engine::Key::Space);
        RunFor(seconds);
        return spark->ActiveSelf();
    };
    // The key counts only from the sixth second on.
    EXPECT_FALSE(shown_after(1.9));
    EXPECT_TRUE(shown_after(0.2));
    EXPECT_TRUE(shown_after(2.8));
    EXPECT_FALSE(shown_after(0.2));
    EXPECT_FALSE(shown_after(3));
    EXPECT_TRUE(shown_after(2.2));
}

class WeakLoad : public test::LoadingTest {
protected:
    WeakLoad() { m_overlay->GetComponent<WeakLoadController>()->SetButton(m_button); }

    Ref<Node> m_button = Build(R"({"name": "buy[1]", "components": [{"type": "Button"}]})");
    Ref<Node> m_overlay = ResourceManager::LoadInstantiate("animation/ui_weak_load");
};

TEST_F(WeakLoad, KeepsItsButtonHiddenThroughARebuild) {
    EXPECT_FALSE(m_button->ActiveSelf());
    m_button->SetName("buy[2]");
    m_button->SetPosition({0.005f, 0, 0});
    m_button->SetActive(true);
    Step();
    EXPECT_FALSE(m_button->ActiveSelf());
    EXPECT_EQ(m_overlay->Position(), m_button->Position());

    m_overlay->SetActive(false);
    Step();
    EXPECT_FALSE(m_overlay);
    EXPECT_TRUE(m_button->ActiveSelf());
}

TEST_F(WeakLoad, GoesWhenItsButtonHasMoved) {
    m_button->SetPosition({0, 0.02f, 0});
    m_button->SetActive(true);
    Step();
    EXPECT_FALSE(m_overlay);
    EXPECT_TRUE(m_button->ActiveSelf());
}

TEST(WeakLoadNames, LoseTheTextFromTheFirstOpeningToTheLastClosingBracketOnly) {
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"buy[1]", "buy"},   {"a[1]b[2]c", "ac"}, {"buy]", "buy]"}, {"buy]1[", "buy]1["},
        {"a]b[c]d", "a]bd"}, {"buy[1", "buy[1"},  {"buy", "buy"},
    };
    for (const auto& [name, stripped] : rows)
        EXPECT_EQ(WeakLoadController::RemoveParamList(name), stripped) << name;
}

}  // namespace
}  // namespace kavo
