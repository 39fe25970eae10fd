/*
 * Covers the RIVO calls that work on single widgets: input fields, toggles, progress bars, images,
 * buttons, tabs, drop-down lists and icons. Each test opens a small window of its own, changes it
 * mostly through Lua and then reads the components from C++, so both the script call and its
 * effect on the node are checked. Colliders and handler components get special attention, since
 * calls that turn input on or off add, refit, disable or remove them. Where loading or a tween
 * takes time, the test runs some frames before it looks.
 */
#include "facade_test.h"
#include "platform/canvas/image.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "platform/widgets/toggle.h"
#include "resources/facade/res_mgr.h"
#include "ui/controls/bridges/on_click_handle.h"
#include "ui/controls/bridges/on_press_handle.h"
#include "ui/facade/components/sorting.h"
#include "ui/facade/layout/render_container.h"

namespace kavo::test {
namespace {

using widgets::Widget;
using Widgets = FacadeTest;

TEST_F(Widgets, InputTextCanBeSetWithoutItsOneChangeCallback) {
    Open(R"({"name": "field", "components": [{"type": "Label"}, {"type": "InputField"}]})");
    // The second callback replaces the first, which would raise an error if it were still called.
    // The quiet change isn't heard, and "louder" is cut to four characters before the callback
    // reads it, so "loud" is the single entry.
    RunLua(R"(
        local heard = {}
        RIVO.SetInputChangeCallback(function() error('replaced') end, ui)
        RIVO.SetInputChangeCallback(function() heard[#heard + 1] = RIVO.GetInputText(ui) end, ui)
        RIVO.SetInputText('quiet', ui, nil, true)
        RIVO.SetInputCharacterLimit(4, ui)
        RIVO.SetInputText('louder', ui)
        assert(table.concat(heard, ',') == 'loud' and RIVO.GetTextLength(ui) == 4))");
}

TEST_F(Widgets, TheChatBoxGrowsWithItsText) {
    Open(R"({"name": "chat", "children": [{"name": "text", "components": [{"type": "Label"}]}], "components": [
        {"type": "RenderContainer", "m_size": [300, 1], "m_border": [0, 0, 10, 10]},
        {"type": "SpriteWidget"}, {"type": "BoxCollider", "size": [300, 1, 1]}]})");
    RunLua("RIVO.UpdateChatInputSize(ui, 60, 31) assert(at(ui:Find('text'), 0, 15))");
    // The text height of 60 plus the border's 10 + 10 gives 80. Sprite, container and collider
    // must agree on it, or the touch area would no longer match the picture.
    EXPECT_EQ(Get<Widget>()->Height(), 80);
    EXPECT_EQ(Get<RenderContainer>()->m_size, Vector2(300, 80));
    EXPECT_EQ(Get<engine::BoxCollider>()->m_size, Vector3(300, 80, 0));
}

TEST_F(Widgets, ACheckBoxCanIgnoreItsGroupOnce) {
    Open(R"({"name": "options", "children": [
        {"name": "a", "components": [{"type": "Toggle", "group": 1, "value": true}]},
        {"name": "b", "components": [{"type": "Toggle", "group": 1}]},
        {"name": "c", "components": [{"type": "Toggle", "group": 1}]}]})");
    // With the last flag set, "b" turns on while "a" stays on. The next ordinary call brings the
    // group's rule back and turns both off in favour of "c".
    RunLua(R"(
        RIVO.SetCheckBox(true, ui, 'b', true, true)
        assert(RIVO.GetCheckBox(ui, 'a') and RIVO.GetCheckBox(ui, 'b'))
        RIVO.SetCheckBox(true, ui, 'c')
        assert(not RIVO.GetCheckBox(ui, 'a') and not RIVO.GetCheckBox(ui, 'b'))
        assert(RIVO.GetCheckBox(ui) == false))");
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre("[RIVO Error]:UIToggle component is null (at test:6)"));
}

TEST_F(Widgets, AProgressBarKeepsToItsRange) {
    Open(R"({"name": "bar", "components": [{"type": "Slider"}]})");
    // The -1 is raised to 0, giving a range from 0 to 0.8. The reversed pair is refused and leaves
    // that range in place, and -5 therefore ends at 0.
    RunLua(R"(
        RIVO.SetProgressBarValueRange(-1, 0.8, ui)
        RIVO.SetProgressBarValueRange(0.6, 0.2, ui)
        RIVO.SetProgressBar(-5, ui)
        assert(RIVO.GetProgressBar(ui) == 0)
        RIVO.TweenProgressBar(1, 1, Ease.Linear, ui))");
    EXPECT_EQ(m_log.Errors().size(), 1u);
    // The tween heads for 1 and is merely held at the limit: halfway it shows 0.5, not half of
    // 0.8.
    Step(2, 0.25);
    RunLua("assert(near(RIVO.GetProgressBar(ui), 0.5))");
    Step(2, 0.25);
    RunLua("assert(near(RIVO.GetProgressBar(ui), 0.8))");
    EXPECT_THAT(LuaError("RIVO.SetProgressBar(0.5, ui, 'no/such')"),
                testing::HasSubstr(R"(the object is missing: no node at "no/such" below "bar")"));
}

TEST_F(Widgets, ImagesAreSizedBySideAndByTheRoot) {
    Open(R"({"name": "UI_root", "components": [{"type": "Root"}],
             "children": [{"name": "image", "components": [{"type": "TextureWidget"}]}]})");
    // A side of -1 keeps its present length, here the 100 the widget has without a size in its
    // template.
    RunLua("RIVO.SetImgSize(-1, 40, ui, 'image')");
    EXPECT_EQ(Get<Widget>("image")->LocalSize(), Vector2(100, 40));
    // Here the sides are added to the root's size: 600 + 10 = 610 wide, while -1 keeps the height
    // of 40. The reset must come last, as the root size is read again below.
    RunLua("RIVO.SetUIRootSize(600, 1000) RIVO.SetImgUIRootSize(10, -1, ui, 'image') RIVO.ResetUIRootSize()");
    EXPECT_EQ(Get<Widget>("image")->LocalSize(), Vector2(610, 40));
    RunLua("assert(RIVO.GetUIRootSize(ui, 'image').x == 750)");
}

TEST_F(Widgets, AGreyButtonTakesNoTouchesAndComesBackWhenHidden) {
    Open(R"({"name": "button", "children": [{"name": "text", "components": [{"type": "Label"}]}],
        "components": [{"type": "SpriteWidget", "color": "#ff0000"}, {"type": "BoxCollider"}, {"type": "RestoreGrayColor"}]})");
    // Called twice on purpose. The second call must not store the grey colours as the ones to
    // restore, or the button would stay black below.
    RunLua("RIVO.SetBtnGray(ui, true) RIVO.SetBtnGray(ui, true)");
    EXPECT_EQ(Get<Widget>()->GetColor(), kBlack);
    EXPECT_NEAR(Get<Widget>("text")->GetColor().r, 0.78f, 0.01f);
    EXPECT_FALSE(Get<engine::BoxCollider>()->IsEnabled());

    // Hiding the node is what restores it: the sprite is red again and the collider takes touches,
    // with no call to undo the grey.
    m_ui->SetActive(false);
    EXPECT_EQ(Get<Widget>()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(Get<engine::BoxCollider>()->IsEnabled());
}

TEST_F(Widgets, AGradientReplacesTheColoursOfAGraphic) {
    Open(R"({"name": "image", "components": [{"type": "Image", "color": "#00ff00"},
                                             {"type": "UGUIGradient", "topColor": "#ff0000"}]})");
    // The image's green must appear in neither corner. Corner 0 takes the black bottom colour,
    // which the template leaves unset, and corner 1 the red top colour.
    const widgets::Quad quad = Get<canvas::Image>()->GetGeometry().Quads()[0];
    EXPECT_EQ(quad[0].m_color, kBlack);
    EXPECT_EQ(quad[1].m_color, (Color{1, 0, 0, 1}));
}

TEST_F(Widgets, AnImageTakesItsDepthClassFromItsTemplateByTheProperty) {
    Open(R"({"name": "icon", "components": [{"type": "QZImgDepth", "depthType": "DynIcon"}]})");
    // The template's "depthType" fills the field m_depthType, while code goes through the setter
    // and getter. Both ways must reach the same value.
    const Ref<QZImgDepth> depth = Get<QZImgDepth>();
    EXPECT_EQ(depth->m_depthType, ImgDepthType::DynIcon);
    depth->SetDepthType(ImgDepthType::Label);
    EXPECT_EQ(depth->depthType(), ImgDepthType::Label);
}

TEST_F(Widgets, ABackgroundFollowsTheSizeOfItsText) {
    Open(R"({"name": "bubble", "components": [{"type": "RectTransform"}], "children": [{"name": "text", "components": [
        {"type": "RectTransform"}, {"type": "UIRichText", "text": "hello", "fontSize": 20, "offCharX": 0, "lineHeght": 20},
        {"type": "UIContentSizeFitter", "fit_height": true, "m_synHeightRect": "..", "m_synWidthRect": "..",
         "m_extraHight": [8, 6]}]}]})");
    // The fitter writes to the parent's rectangle during a frame, so one has to pass first. Five
    // characters of 10 plus 8 make 58, and a line of 20 plus 6 makes 26.
    Step();
    EXPECT_EQ(Get<canvas::RectTransform>()->SizeDelta(), Vector2(58, 26));
}

TEST_F(Widgets, MakingANodeClickableRefitsItsColliderEachTimeButMakingItPressableKeepsOne) {
    Open(R"({"name": "button", "components": [{"type": "Widget", "width": 80, "height": 30},
        {"type": "BoxCollider", "size": [10, 10, 0]}]})");
    // Centre and size: the collider covers the 80 by 30 widget and is moved to z = -10.
    const Bounds fitted{{0, 0, -10}, {80, 30, 0}};
    RunLua("RIVO.SetTransPressed(ui, true)");
    // The node already had a collider, so making it pressable leaves that one at 10 by 10.
    EXPECT_EQ(Get<engine::BoxCollider>()->LocalBounds(), (Bounds{{0, 0, 0}, {10, 10, 0}}));
    EXPECT_TRUE(Get<OnPressHandle>());

    for (int call = 0; call < 2; ++call) {
        RunLua("RIVO.SetClickable(ui, true)");
        EXPECT_EQ(Get<engine::BoxCollider>()->LocalBounds(), fitted) << "call " << call;
        EXPECT_TRUE(Get<OnClickHandle>());
    }
    // Takes away the collider along with the click handler, even though the press handler stays
    // behind.
    RunLua("RIVO.SetClickable(ui, false)");
    EXPECT_FALSE(Get<engine::BoxCollider>());
    EXPECT_FALSE(Get<OnClickHandle>());
    EXPECT_TRUE(Get<OnPressHandle>());

    // Now there is no collider to keep, so a fitted one is created, this time as a trigger.
    RunLua("RIVO.SetTransPressed(ui, true)");
    // Stops the test here if there is none, because the next lines read its members.
    ASSERT_TRUE(Get<engine::BoxCollider>());
    EXPECT_TRUE(Get<engine::BoxCollider>()->m_is_trigger);
    EXPECT_EQ(Get<engine::BoxCollider>()->LocalBounds(), fitted);
    RunLua("RIVO.SetTransPressed(ui, false)");
    EXPECT_FALSE(Get<engine::BoxCollider>());
    EXPECT_FALSE(Get<OnPressHandle>());
}

TEST_F(Widgets, OnlyDirectChildrenBecomeClickableOrStopBeingSo) {
    Open(R"({"name": "row", "components": [{"type": "BoxCollider"}], "children": [
        {"name": "cell", "components": [{"type": "Widget", "width": 80, "height": 30}],
         "children": [{"name": "inner", "components": [{"type": "BoxCollider"}]}]}]})");
    // Naming the same node twice must do no harm: the cell ends up with one fitted collider and
    // its handler.
    RunLua(
        "RIVO.SetListClickableNew({ui, ui}, {'', ''}, {true, true}) assert(RIVO.GetComponent('OnClickHandle', ui, "
        "'cell'))");
    EXPECT_EQ(Get<engine::BoxCollider>("cell")->LocalBounds(), (Bounds{{0, 0, -10}, {80, 30, 0}}));
    // Each node needs a state of its own. Too short a list raises an error, and the row's collider
    // is still enabled afterwards.
    EXPECT_NE(LuaError("RIVO.SetListClickableNew({ui, ui}, {'', ''}, {false})"), "") << "a state short";
    EXPECT_TRUE(Get<engine::BoxCollider>()->IsEnabled());

    RunLua("RIVO.SetClickableNew(ui, nil, false) assert(not RIVO.GetComponent('OnClickHandle', ui, 'cell'))");
    // The row's own collider is merely switched off, the direct child's is removed, and the one a
    // level deeper is left alone.
    EXPECT_FALSE(Get<engine::BoxCollider>()->IsEnabled());
    EXPECT_FALSE(Get<engine::BoxCollider>("cell"));
    EXPECT_TRUE(Get<engine::BoxCollider>("cell/inner"));
}

TEST_F(Widgets, ATabIsChosenThroughItsParentsGroup) {
    Open(R"({"name": "tabs", "components": [{"type": "QZTabGroup", "m_trans_list": ["a", "b"]}],
             "children": [{"name": "a"}, {"name": "b"}]})");
    // Neither tab has a component of its own. The group on the parent finds "b" by its path, makes
    // it active and hides "a".
    RunLua("RIVO.SetTab(ui, 'b') assert(RIVO.GetTabActiveName(ui) == 'b' and not RIVO.GetActive(ui, 'a'))");
}

TEST_F(Widgets, ADropDownListOpensBesideItsBox) {
    Open(R"({"name": "select", "children": [{"name": "box", "components": [{"type": "RenderContainer"}], "children": [
        {"name": "bg_sp", "components": [{"type": "RenderContainer", "m_border": [0, 0, 10, 14]}]},
        {"name": "clip", "children": [{"name": "list", "components": [{"type": "RenderContainer", "m_size": [50, 200]}]}]}]}]})");
    RunLua("RIVO.SetPopListAnimate(ui:Find('box/clip/list'), false) assert(ui.localScale.y == 0.5)");
    // The margin moves the box up by the list's 200 plus the background's border, 10 + 14, which
    // makes -224.
    EXPECT_EQ(Get<RenderContainer>("box")->m_margin.y, -224);
    // The list opens from half its height, so the scale is checked once the animation has had time
    // to end.
    RunFor(0.5);
    EXPECT_EQ(m_ui->LocalScale(), Vector3(1));
}

TEST_F(Widgets, ANodeHasOneLoadingOverlayAtMost) {
    Open(R"({"name": "panel", "layer": 5, "children": [
        {"name": "photo", "components": [{"type": "Widget", "height": 50, "depth": 3}]}]})");
    // Both calls mean the same node, once by path and once directly. Two children, the photo and a
    // single overlay, show that the second call made no other one but moved it to (4, 5). The
    // overlay lies one depth above the photo, 3 + 1 = 4, and on the panel's layer.
    RunLua(R"(
        RIVO.LoadWeakLoad(ui, Vector3(0, 0, 0), 'photo')
        local overlay = RIVO.LoadWeakLoad(ui:Find('photo'), Vector3(4, 5, 0))
        assert(ui.childCount == 2 and at(overlay, 4, 5) and overlay.localScale.x == 0.5 and overlay.layer == 5)
        assert(overlay:GetComponentInChildren('Widget').depth == 4))");
}

TEST_F(Widgets, AnIconIsFittedIntoTheLatestBoxWhenItArrives) {
    ResMgr::StaticInit();
    // Has to exist before Open, because the template of "plain" already names this texture.
    AddResource("texture/banner.png", engine::Create<engine::Texture>(200, 50)->EncodePng());
    Open(R"({"name": "slot", "components": [{"type": "TextureWidget"}, {"type": "QZIcon"}], "children": [
        {"name": "plain", "components": [{"type": "TextureWidget", "texture": "texture/banner"}]}]})");
    RunLua(
        "RIVO.SetImgLimitSize(400, 400, ui, 'plain') RIVO.SetImgLimitSize(8, 8, ui) RIVO.SetImgLimitSize(100, 100, "
        "ui)");
    // The 200 by 50 texture keeps its shape within 400 by 400, which gives 400 by 100.
    EXPECT_EQ(Get<Widget>("plain")->LocalSize(), Vector2(400, 100));
    // Without a texture there is no shape to keep, so the widget takes the whole box. The later
    // 100 by 100 has replaced 8 by 8.
    EXPECT_EQ(Get<Widget>()->LocalSize(), Vector2(100, 100));

    RunLua("RIVO.SetIcon('banner', ui)");
    RunFor(0.5);
    // When the icon arrives it is fitted into the box remembered from before: 200 by 50 becomes
    // 100 by 25.
    EXPECT_EQ(Get<Widget>()->LocalSize(), Vector2(100, 25));
}

TEST_F(Widgets, ARewardSlotShowsTheIconItIsGiven) {
    ResMgr::StaticInit();
    AddResource("texture/banner.png", engine::Create<engine::Texture>(200, 50)->EncodePng());
    Open(R"({"name": "slot", "components": [{"type": "QZReward"}], "children": [
        {"name": "preview", "components": [{"type": "TextureWidget"}, {"type": "QZIcon"}]}]})");
    // Once pooled, the icon arrives at once.
    RunLua(
        "RIVO.SetIcon('banner', ui, 'preview') RIVO.SetReward('item', nil, nil, ui) RIVO.SetStrReward('banner', ui)");
    const auto shown = m_ui->Child(0)->GetComponent<widgets::TextureWidget>();
    // Gives the earlier request for "item" time to finish, so that it would show if it could
    // replace the later "banner".
    RunFor(0.5);
    // Ends the test if no texture has arrived, since the next line asks it for its name.
    ASSERT_TRUE(shown->MainTexture());
    EXPECT_EQ(shown->MainTexture()->Name(), "banner");
}

}  // namespace
}  // namespace kavo::test
