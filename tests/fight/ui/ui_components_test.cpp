/*
 * Checks the small UI components of the fight: graying, list items, click listeners and floating
 * texts, along with the swap of a panel's shaders. Components are added to bare nodes, set up with
 * Init where they have one, and then driven by direct calls or by letting game time run. Graying
 * depends on a shader held by ShaderMgr, so its tests load that shader first or leave it out on
 * purpose. The floating texts depend on a ClipPlayer on the same node, which tells when a clip has
 * ended.
 */
#include <gtest/gtest.h>

#include "fight/ui/components/ui_animation_help.h"
#include "fight/ui/components/ui_circle_item.h"
#include "fight/ui/components/ui_event_listener.h"
#include "fight/ui/components/ui_gray.h"
#include "fight/ui/frame/widget.h"
#include "fight/view/entities/shader_mgr.h"
#include "fight/view/resources/resource.h"
#include "game_support/game_test.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/shader.h"

namespace kavo::test {
namespace {

using namespace KavoGame;

class SmallComponents : public GameTest {
protected:
    /// Loads the fight's button-gray shader.
    static Ref<engine::Shader> LoadButtonGray() {
        const Ref<engine::Shader> buttonGray = engine::Shader::Define("test/button_gray");
        auto info = std::make_shared<ResInfo>();
        // The id has to be set before the resource is handed over, as it marks the shader as the
        // one for gray buttons.
        info->nResID = static_cast<int32_t>(eShaderRes::eButtonGray);
        const auto resource = std::make_shared<Resource>(info);
        resource->SetResourceWithObject(buttonGray);
        ShaderMgr::CreateInstance(true)->OnShaderLoaded(resource);
        return buttonGray;
    }
};

TEST_F(SmallComponents, GrayingTurnsTheNodesOwnGraphicsGrayAndBackWhileItStillTakesTouches) {
    LoadButtonGray();
    const Ref<Node> button = Node::Create("button");
    const Ref<canvas::Image> image = button->AddComponent<canvas::Image>();
    const Ref<canvas::Text> text = Node::Create("text", button)->AddComponent<canvas::Text>();
    const Ref<canvas::Image> other = Node::Create("icon", button)->AddComponent<canvas::Image>();
    const Ref<UIGray> gray = UIGray::Get(button);

    // The first argument turns the gray on or off; the second says whether the node still takes
    // touches.
    gray->SetGray(true, true);
    ASSERT_TRUE(image->GetMaterial());
    // Image and text share one material object, even though the text sits on a child node.
    EXPECT_EQ(text->GetMaterial(), image->GetMaterial());
    // An image on a child node is not grayed along with the button.
    EXPECT_FALSE(other->GetMaterial());
    EXPECT_TRUE(button->GetComponent<canvas::CanvasGroup>()->m_blocks_raycasts);

    // Clearing reaches further than graying: an image on a child that carries the gray material
    // loses it too, although SetGray did not put it there.
    other->SetMaterial(image->GetMaterial());
    gray->SetGray(false, true);
    EXPECT_FALSE(image->GetMaterial());
    EXPECT_FALSE(text->GetMaterial());
    EXPECT_FALSE(other->GetMaterial());
    EXPECT_TRUE(button->GetComponent<canvas::CanvasGroup>()->m_blocks_raycasts);

    gray->SetGray(true, false);
    EXPECT_FALSE(button->GetComponent<canvas::CanvasGroup>()->m_blocks_raycasts);
    // Get returns the component already on the node, so the state of the gray is not split between
    // two.
    EXPECT_EQ(UIGray::Get(button), gray);
}

TEST_F(SmallComponents, WithoutTheButtonGrayShaderGrayingKeepsTheDefaultLookUntilTheShaderIsLoaded) {
    const Ref<Node> button = Node::Create("button");
    const Ref<canvas::Image> image = button->AddComponent<canvas::Image>();
    const Ref<UIGray> gray = UIGray::Get(button);
    gray->SetGray(true, true);
    // Without the shader no material is made and none is remembered. That is why the same call
    // works below, once the shader is loaded.
    EXPECT_FALSE(image->GetMaterial());
    EXPECT_FALSE(gray->m_matGray);

    const Ref<engine::Shader> buttonGray = LoadButtonGray();
    gray->SetGray(true, true);
    ASSERT_TRUE(image->GetMaterial());
    EXPECT_EQ(image->GetMaterial()->GetShader(), buttonGray);
}

TEST_F(SmallComponents, ANodeWithoutGraphicsIsNotGrayed) {
    const Ref<UIGray> gray = UIGray::Get(Node::Create("empty"));
    gray->SetGray(true, true);
    EXPECT_FALSE(gray->m_matGray);
}

TEST_F(SmallComponents, ACircleItemShowsOnlyWithAValidIdBelowTheLastLayoutIndex) {
    const Ref<Node> node = Node::Create("item");
    const Ref<canvas::Canvas> canvas = node->AddComponent<canvas::Canvas>();
    const Ref<UICircleItem> item = node->AddComponent<UICircleItem>();
    item->Init();
    item->m_maxCicleID = 5;
    item->m_maxLayoutIndex = 3;
    struct Case {
        int32_t circle;
        int32_t layout;
        bool shown;
    };
    // The circle limit is inclusive and the layout limit exclusive: with limits 5 and 3, circle 5
    // at layout 2 shows, while circle 6 or layout 3 hides the item. A circle id below zero hides
    // it as well.
    for (const Case& c : {Case{0, 0, true}, {5, 2, true}, {-1, 0, false}, {6, 0, false}, {2, 3, false}}) {
        item->SetCircleID(c.circle);
        item->SetLayoutIndex(c.layout);
        // The canvas is checked after OnReset, when both numbers have been set.
        item->OnReset();
        EXPECT_EQ(canvas->IsEnabled(), c.shown) << c.circle << "," << c.layout;
    }
}

TEST_F(SmallComponents, AClickOnACircleItemWithAButtonIsReportedOnce) {
    const Ref<Node> node = Node::Create("item");
    node->AddComponent<canvas::Button>();
    const Ref<UICircleItem> item = node->AddComponent<UICircleItem>();
    // The test adds no UIEventListener itself, but the node has one once Init has run.
    item->Init();
    int clicks = 0;
    // The comparison adds 1 only for this very item, so a report that names another would not
    // count.
    item->m_onClickItem = [&](const Ref<UICircleItem>& clicked) { clicks += clicked == item; };
    const canvas::PointerEvent click{};
    // The event system tells each handler of the node.
    node->GetComponent<UIEventListener>()->OnPointerClick(click);
    node->GetComponent<canvas::Button>()->OnPointerClick(click);
    item->OnPointerClick(click);
    // Three handlers of the node receive the click, but the item must report it through just one
    // of them, or a button press would act several times.
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmallComponents, TheListenerOfANodeIsAddedOnce) {
    const Ref<Node> node = Node::Create("node");
    const Ref<UIEventListener> listener = UIEventListener::Get(node);
    // The second argument makes no difference to which listener is returned once there is one.
    EXPECT_EQ(UIEventListener::Get(node, true), listener);
    EXPECT_EQ(node->GetComponents<UIEventListener>().size(), 1u);
}

// Puts the text, its outline and shadow, the clip player and the helper on one node, where the
// helper finds them.
class FloatingText : public SmallComponents {
protected:
    FloatingText() {
        m_text = Node::Create("text")->AddComponent<canvas::Text>();
        m_outline = m_text->GetNode()->AddComponent<canvas::Outline>();
        m_shadow = m_text->GetNode()->AddComponent<canvas::Shadow>();
        m_player = m_text->GetNode()->AddComponent<engine::ClipPlayer>();
        // With automatic play off, a clip starts only when the helper's Play asks for it.
        m_player->m_play_automatically = false;
        m_help = m_text->GetNode()->AddComponent<UIAnimationHelp>();
    }
    // The clip has a name and a length but no curves, so it takes up time without changing the
    // text.
    void AddClip(const std::string& name, float length) {
        const Ref<engine::AnimationClip> clip = engine::Create<engine::AnimationClip>();
        clip->SetName(name);
        clip->m_length = length;
        m_player->m_clips.push_back(clip);
    }

    Ref<canvas::Text> m_text;
    Ref<canvas::Outline> m_outline;
    Ref<canvas::Shadow> m_shadow;
    Ref<engine::ClipPlayer> m_player;
    Ref<UIAnimationHelp> m_help;
    int m_ends = 0;
};

TEST_F(FloatingText, OutlineAndShadowFadeWithTheTextAndTheEndIsReportedOnce) {
    AddClip("fly", 0.5f);
    m_help->m_animaList = {"fly"};
    // The parameter is handed to the callback, which adds it up: one end gives 7, two would give
    // 14.
    m_help->m_param = Value(7);
    ASSERT_EQ(UIAnimationHelp::Get(m_text->GetNode()), m_help);
    m_help->Init();
    m_help->Play([this](const Value& param) { m_ends += param.To<int>(); });
    // The clip moves nothing, so the alpha is lowered by hand; the outline and shadow must follow
    // it while time runs.
    m_text->SetAlpha(0);
    // One second is well past the clip's 0.5, which leaves time for a wrong second report to
    // arrive.
    RunFor(1);
    EXPECT_EQ(m_outline->m_color, Color(0, 0, 0, 0));
    EXPECT_EQ(m_shadow->m_color, Color(0, 0, 0, 0));
    EXPECT_EQ(m_ends, 7);
    EXPECT_FALSE(m_help->m_bPlay);
}

TEST_F(FloatingText, AListLongerThanTheClipsOrEmptyNeverReadsPastIt) {
    AddClip("fly", 0.2f);
    m_help->Init();
    // The first list has five names for a single clip, the second has none, so an index taken from
    // one side can lie outside the other.
    for (const std::vector<std::string>& names :
         {std::vector<std::string>{"fly", "a", "b", "c", "d"}, std::vector<std::string>{}}) {
        m_help->m_animaList = names;
        for (int i = 0; i < 20; ++i)
            m_help->Play([this](const Value&) { ++m_ends; });
        RunFor(0.5);
    }
    // Forty calls to Play give two ends in all: calls made before time runs on do not add up to an
    // end apiece.
    EXPECT_EQ(m_ends, 2);
}

TEST_F(SmallComponents, TemplatesSetTheClipsToChooseFromAndTheCircleLimits) {
    // The template keys differ from the member names: anima_list fills m_animaList,
    // max_layout_index fills m_maxLayoutIndex and max_circle_id fills m_maxCicleID.
    const Ref<Node> node = Build(R"({"name": "hud", "components": [
        {"type": "UIAnimationHelp", "anima_list": ["up", "down"]},
        {"type": "UICircleItem", "max_layout_index": 4, "max_circle_id": 9}]})");
    EXPECT_EQ(node->GetComponent<UIAnimationHelp>()->m_animaList, (std::vector<std::string>{"up", "down"}));
    EXPECT_EQ(node->GetComponent<UICircleItem>()->m_maxLayoutIndex, 4);
    EXPECT_EQ(node->GetComponent<UICircleItem>()->m_maxCicleID, 9);
}

TEST_F(FloatingText, WithoutAClipPlayerNothingPlaysOrEnds) {
    // This helper sits on a node of its own without a ClipPlayer. Play must then leave m_bPlay
    // false and drop the callback, so code that waits for the end would wait forever.
    const Ref<UIAnimationHelp> help = Node::Create("bare")->AddComponent<UIAnimationHelp>();
    help->Init();
    help->Play([this](const Value&) { ++m_ends; });
    RunFor(0.5);
    EXPECT_FALSE(help->m_bPlay);
    EXPECT_EQ(m_ends, 0);
}

}  // namespace
}  // namespace kavo::test

namespace kavo::test {
namespace {

TEST_F(SmallComponents, APanelsMaterialsTakeTheApplicationsShaderOfTheSameName) {
    const Ref<Node> panel = Node::Create("panel");
    const Ref<canvas::Image> image = Node::Create("icon", panel)->AddComponent<canvas::Image>();
    // The node is inactive, so the replacement has to visit hidden children too.
    image->GetNode()->SetActive(false);
    // This shader has the name of the application's grey shader but is a separate object.
    // Comparing the Refs at the end shows that the material was moved to the one that Find
    // returns.
    const Ref<engine::Shader> stray = engine::Create<engine::Shader>();
    stray->SetName(std::string(engine::Shader::kGrey));
    image->SetMaterial(engine::Create<engine::Material>(stray));
    KavoGame::Widget::ReplaceWithLocalShader(panel);
    EXPECT_EQ(image->GetMaterial()->GetShader(), engine::Shader::Find(engine::Shader::kGrey));
}

}  // namespace
}  // namespace kavo::test
