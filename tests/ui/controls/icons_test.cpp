/*
 * Shows icons through QZIcon and through IconCtrl and checks which texture a widget has before,
 * during and after the download of a bundle. While "late" is on its way the fallback "1000-1" is
 * on show. The remaining tests cover when textures are let go: a large one when its node is
 * hidden, others when the native cache is full.
 */
#include "platform/widgets/sprite_widget.h"
#include "resources/loading_fixture.h"
#include "ui/controls/icons/icon_ctrl.h"

namespace kavo::test {
namespace {

using widgets::DrawType;
using widgets::TextureWidget;

/// The package lists the icon "late", which is not on the device.
class Icons : public LoadingTest {
protected:
    Icons() {
        AddToBundle("dyn_resource_icon/late", "late.png", Picture(8));
        AddToBundle("dyn_resource_icon/large", "large.png", Picture(300));
        Install("dyn_resource_icon/late");
        BinDatabase::State().s_login_over = true;
    }
    void TearDown() override { EXPECT_THAT(m_log.Errors(), testing::IsEmpty()); }

    static std::string Shown(Ref<Node> node) {
        const Ref<engine::Texture> texture = node->GetComponent<TextureWidget>()->MainTexture();
        return texture ? texture->Name() : "";
    }

    Ref<Node> m_icon = Build(R"({"name": "icon", "components": [{"type": "TextureWidget"}]})");
    Ref<TextureWidget> m_widget = m_icon->GetComponent<TextureWidget>();
};

TEST_F(Icons, TheFallbackShowsUntilTheDownloadHasArrived) {
    Lua().SetGlobal("icon", m_icon->AddComponent<QZIcon>());
    RunLua("icon:SetLoadMergeSize(true, 40, 64); icon:SetIconName('late', false)");
    EXPECT_EQ(Shown(m_icon), "1000-1");
    EXPECT_EQ(m_widget->GetDrawType(), DrawType::Focus);
    ASSERT_TRUE(RunUntil([&] { return Shown(m_icon) == "dyn_late"; }, 0));
    // The wait ends as soon as the texture is there; draw type and size follow by the next frame.
    Step();
    EXPECT_EQ(m_widget->GetDrawType(), DrawType::Simple);
    EXPECT_EQ(m_widget->LocalSize(), Vector2(40));
}

TEST_F(Icons, ALargeOneIsReleasedWhileItsNodeIsHidden) {
    m_icon->AddComponent<QZIcon>()->SetIconName("large", true);
    m_icon->SetActive(false);
    Step(12);
    EXPECT_FALSE(IsPooled("Texture", "large"));
    m_icon->SetActive(true);
    // Checked without a step in between: activating the node brings the released texture back at
    // once.
    EXPECT_EQ(Shown(m_icon), "dyn_large");
}

TEST_F(Icons, TheNativeLoaderWaitsForTheDownloadUnlessAnotherIconComesFirst) {
    const Ref<Node> reused = Node::Create("reused");
    for (const Ref<Node> node : {m_icon, reused}) {
        // "late" is not there yet, so the call returns false and the node keeps waiting for it.
        // Showing the fallback with `true` does not end that wait.
        EXPECT_FALSE(IconCtrl::LoadIcon(node, "late", false));
        EXPECT_TRUE(IconCtrl::LoadIcon(node, "1000-1", true));
        EXPECT_EQ(Shown(node), "1000-1");
    }
    m_icon->GetComponent<DynamicLoadIcon>()->SetIconLimitSize(24);
    // With `false` this counts as a new icon and ends the wait, so "late" must not replace "dot"
    // when it arrives.
    IconCtrl::LoadIcon(reused, "dot", false);

    AwaitBundle("dyn_resource_icon", "late");
    RunFor(0.3);
    EXPECT_EQ(Shown(m_icon), "dyn_late");
    EXPECT_EQ(m_widget->LocalSize(), Vector2(24));
    // The waiting component removes itself once the icon is shown.
    EXPECT_FALSE(m_icon->GetComponent<DynamicLoadIcon>());
    EXPECT_EQ(Shown(reused), "dot");
}

TEST_F(Icons, TheNativeCacheEvictsOnlyWhatNoActiveNodeShows) {
    const auto show = [](Ref<Node> node, const std::string& name) {
        AddResource("texture/" + name + ".png", Picture(1));
        EXPECT_TRUE(IconCtrl::LoadIcon(node, name, false));
        return node->GetComponent<TextureWidget>()->MainTexture();
    };
    const Ref<Node> hidden = Node::Create("hidden");
    const Ref<engine::Texture> in_sight = show(m_icon, "in_sight");
    const Ref<engine::Texture> out_of_sight = show(hidden, "out_of_sight");
    hidden->SetActive(false);
    // 2 + 68 = 70 textures are still kept. The next one forces an eviction, which passes over the
    // older "in_sight" because its node is active and takes "out_of_sight".
    for (int i = 0; i < 68; ++i)
        show(m_parent, std::to_string(i));
    EXPECT_TRUE(out_of_sight);
    show(m_parent, "one_too_many");
    EXPECT_TRUE(in_sight);
    EXPECT_FALSE(out_of_sight);
}

}  // namespace
}  // namespace kavo::test
