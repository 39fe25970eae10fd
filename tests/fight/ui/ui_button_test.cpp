/*
 * Checks how a UIButton reacts to the pointer: it grows and comes to the front when pressed, swaps
 * materials per effect, and can be disabled. Make builds a parent with the button between two
 * siblings, and the tests then call the pointer handlers directly, in the order a user would cause
 * them. A press stores what the release has to restore, so the checks follow scale, position,
 * pivot, anchors and sibling index through both. Button shaders reach the button through
 * ShaderMgr.
 */
#include "fight/ui/components/ui_button.h"

#include <gtest/gtest.h>

#include "fight/view/entities/shader_mgr.h"
#include "fight/view/resources/resource.h"
#include "game_support/game_test.h"
#include "platform/canvas/canvas.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/shader.h"

namespace kavo::test {
namespace {

using namespace KavoGame;

/// A button between two siblings, anchored at its top left as the items of a list are.
class PressableButton : public GameTest {
protected:
    void Make(const std::string& parent_name) {
        m_parent = Node::Create(parent_name);
        m_parent->AddComponent<canvas::RectTransform>();
        // The order of creation sets the sibling indices: before is 0, the button 1 and after 2.
        Node::Create("before", m_parent);
        const Ref<Node> node = Node::Create("button", m_parent);
        Node::Create("after", m_parent);
        const Ref<canvas::RectTransform> rect = node->AddComponent<canvas::RectTransform>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({100, 50});
        node->SetLocalPosition({10, -20, 0});
        m_image = node->AddComponent<canvas::Image>();
        // Switched off here so that a test can see UIButton::Get switch it on.
        m_image->m_raycast_target = false;
        m_icon = Node::Create("icon", node)->AddComponent<canvas::Image>();
        // The button comes last, when the rectangle and images it works on are in place.
        m_button = UIButton::Get(node);
    }

    Ref<Node> ButtonNode() const { return m_button->GetNode(); }

    // Hands a shader to ShaderMgr as if its resource had just been loaded. The resource id is the
    // eShaderRes value, which tells the manager which effect the shader belongs to.
    static void AddButtonShader(eShaderRes res, const Ref<engine::Shader>& shader) {
        auto info = std::make_shared<ResInfo>();
        info->nResID = static_cast<int32_t>(res);
        const auto resource = std::make_shared<Resource>(info);
        resource->SetResourceWithObject(shader);
        ShaderMgr::CreateInstance(true)->OnShaderLoaded(resource);
    }

    const canvas::PointerEvent m_event{};
    Ref<Node> m_parent;
    Ref<canvas::Image> m_image;
    Ref<canvas::Image> m_icon;
    Ref<UIButton> m_button;
};

TEST_F(PressableButton, AListItemIsRaisedAboutItsCentreAndPutBackOnRelease) {
    Make("item_parent");
    EXPECT_TRUE(m_image->m_raycast_target);
    m_button->OnPointerDown(m_event);
    // A second press without a release must change nothing. Otherwise the raised state would be
    // stored as the one to go back to.
    m_button->OnPointerDown(m_event);
    EXPECT_EQ(ButtonNode()->LocalScale(), Vector3(1.1f, 1.1f, 0));
    // The pivot moves from the top left to the centre, so the position moves with it: 10 + 100/2 =
    // 60 and -20 - 50/2 = -45. The button stays in place and grows evenly to all sides.
    EXPECT_EQ(ButtonNode()->LocalPosition(), Vector3(60, -45, 0));
    EXPECT_EQ(ButtonNode()->GetComponent<canvas::RectTransform>()->GetPivot(), Vector2(0.5f));
    // Index 2 is the last of the three siblings, which puts the button in front.
    EXPECT_EQ(ButtonNode()->SiblingIndex(), 2);

    m_button->OnPointerUp(m_event);
    EXPECT_EQ(ButtonNode()->LocalScale(), Vector3(1, 1, 0));
    EXPECT_EQ(ButtonNode()->LocalPosition(), Vector3(10, -20, 0));
    EXPECT_EQ(ButtonNode()->GetComponent<canvas::RectTransform>()->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(ButtonNode()->SiblingIndex(), 1);
    // The value -1 means that no sibling index is waiting to be restored.
    EXPECT_EQ(m_button->oldPos, -1);
}

TEST_F(PressableButton, LeavingWhilePressedShrinksBackAtOnceButStaysInFrontUntilTheRelease) {
    Make("item_parent");
    m_button->OnPointerDown(m_event);
    // Leaving undoes the scale and the move, but the sibling index is restored only by the release
    // that follows.
    m_button->OnPointerExit(m_event);
    EXPECT_EQ(ButtonNode()->LocalScale(), Vector3(1));
    EXPECT_EQ(ButtonNode()->LocalPosition(), Vector3(10, -20, 0));
    EXPECT_EQ(ButtonNode()->SiblingIndex(), 2);
    m_button->OnPointerUp(m_event);
    EXPECT_EQ(ButtonNode()->SiblingIndex(), 1);
}

TEST_F(PressableButton, AButtonInAGridNeitherScalesNorMoves) {
    Make("grid");
    m_parent->AddComponent<canvas::GridLayoutGroup>();
    m_button->OnPointerDown(m_event);
    EXPECT_EQ(ButtonNode()->LocalScale(), Vector3(1));
    EXPECT_EQ(ButtonNode()->SiblingIndex(), 1);
    // No index was stored, so the button never left its place among the siblings.
    EXPECT_EQ(m_button->oldPos, -1);
}

TEST_F(PressableButton, EachEffectKeepsItsOwnMaterialAndAMissingShaderFallsBackToOneCommonMaterial) {
    const Ref<engine::Shader> dark = engine::Shader::Define("test/dark");
    // Only the dark effect gets a shader of its own. The other effects used below have to fall
    // back to the shader defined next, which is found by its name.
    AddButtonShader(eShaderRes::eButtonDark, dark);
    engine::Shader::Define("Velda/UI/Button");
    Make("panel");
    // With a UIGray of its own, the icon is left out when the button changes its material.
    m_icon->GetNode()->AddComponent<UIGray>();

    m_button->OnPointerDown(m_event);
    ASSERT_TRUE(m_image->GetMaterial());
    EXPECT_EQ(m_image->GetMaterial()->GetShader(), dark);
    EXPECT_FALSE(m_icon->GetMaterial());

    // The effect for entering has no loaded shader, so the image gets the common material.
    m_button->OnPointerEnter(m_event);
    const Ref<engine::Material> common = m_image->GetMaterial();
    ASSERT_TRUE(common);
    EXPECT_EQ(common->GetShader()->Name(), "Velda/UI/Button");
    m_button->OnPointerExit(m_event);
    EXPECT_FALSE(m_image->GetMaterial());
    m_button->SetShader(eBtnEffectTpye::Gray);
    // Gray has no shader either and reuses the very same material object, not an equal second one.
    EXPECT_EQ(m_image->GetMaterial(), common);
    m_button->OnPointerDown(m_event);
    // Using the common material must not replace the one kept for the dark effect.
    EXPECT_EQ(m_image->GetMaterial()->GetShader(), dark);
}

TEST_F(PressableButton, ADisabledButtonIgnoresThePointerAndBlocksTouchesOnlyWhenAskedTo) {
    Make("panel");
    m_button->SetEnable(false);
    const Ref<engine::Material> grey = m_image->GetMaterial();
    ASSERT_TRUE(grey);
    EXPECT_TRUE(ButtonNode()->GetComponent<canvas::CanvasGroup>()->m_blocks_raycasts);
    m_button->OnPointerDown(m_event);
    m_button->OnPointerEnter(m_event);
    m_button->OnPointerUp(m_event);
    // None of the four handlers may touch the scale or replace the grey material while the button
    // is disabled.
    m_button->OnDeselect();
    EXPECT_EQ(ButtonNode()->LocalScale(), Vector3(1));
    EXPECT_EQ(m_image->GetMaterial(), grey);

    // Unlike SetEnable(false), this also lets touches through. Switching it on again clears the
    // grey material and blocks touches once more.
    m_button->SetActiveNew(false);
    EXPECT_FALSE(ButtonNode()->GetComponent<canvas::CanvasGroup>()->m_blocks_raycasts);
    m_button->SetActiveNew(true);
    EXPECT_FALSE(m_image->GetMaterial());
    EXPECT_TRUE(ButtonNode()->GetComponent<canvas::CanvasGroup>()->m_blocks_raycasts);
}

TEST_F(PressableButton, TheLabelTakesTextAndColourAndGoesBackToItsOwnColour) {
    const Ref<Node> node = Node::Create("button");
    const Ref<canvas::Text> text = Node::Create("label", node)->AddComponent<canvas::Text>();
    // The colour is set before Get, and it is the one that SetTextRawColor goes back to.
    text->SetColor(kWhite);
    const Ref<UIButton> button = UIButton::Get(node, true, false, true);
    button->SetText("Go");
    button->SetTextColor(kBlack);
    EXPECT_EQ(text->GetText(), "Go");
    EXPECT_EQ(text->GetColor(), kBlack);
    button->SetTextRawColor();
    EXPECT_EQ(text->GetColor(), kWhite);
    // The node has no image, yet the list holds one empty Ref, so code that walks the list must
    // test its entries.
    EXPECT_EQ(button->m_imageList, std::vector<Ref<canvas::Image>>{Ref<canvas::Image>()});
}

}  // namespace
}  // namespace kavo::test
