/*
 * Checks how texts are grouped by font name and how such a group later takes a new font, plus the
 * filling of numbered places in a format string. Texts go into a node tree first, because the
 * handler gathers them by the time it has been added or built from a template. ReplaceAllSameFonts
 * then looks up the group by the name of the font it gets, hands over the font and removes the
 * group. The tests therefore look at three things: the fonts on the texts, the list that remains
 * and the log.
 */
#include <gtest/gtest.h>

#include "fight/ui/frame/text_utility.h"
#include "fight/ui/frame/ui_static_res_handler.h"
#include "game_support/game_test.h"
#include "platform/engine/render/font.h"

namespace kavo::test {
namespace {

using KavoGame::UIStaticResHandler;

class StaticFonts : public GameTest {
protected:
    // Two calls with one name give two distinct fonts, so comparing Refs shows which object a text
    // holds, while the handler matches by name.
    static Ref<engine::Font> MakeFont(const std::string& name) {
        const Ref<engine::Font> font = engine::Create<engine::Font>();
        font->SetName(name);
        return font;
    }
    static Ref<canvas::Text> AddText(const Ref<Node>& parent, const std::string& name, const Ref<engine::Font>& font) {
        const Ref<canvas::Text> text = Node::Create(name, parent)->AddComponent<canvas::Text>();
        text->SetFont(font);
        return text;
    }
};

TEST_F(StaticFonts, TextsGroupedByFontNameTakeTheFontOfThatNameOnceAndTheOldOneIsUnloaded) {
    const Ref<Node> root = Node::Create("static_ui");
    const Ref<engine::Font> round = MakeFont("youyuan");
    const Ref<engine::Font> plain = MakeFont("plain");
    const Ref<canvas::Text> a = AddText(root, "a", round);
    const Ref<canvas::Text> b = AddText(root, "b", plain);
    const Ref<canvas::Text> c = AddText(root, "c", round);
    // A text without a font joins no group; its node path is logged instead.
    AddText(root, "none", nullptr);
    const Ref<UIStaticResHandler> handler = root->AddComponent<UIStaticResHandler>();

    EXPECT_EQ(UIStaticResHandler::Inst(), handler);
    // Four texts give two groups: "youyuan" with a and c, and "plain" with b. This is an ASSERT
    // because the next lines index into the list.
    ASSERT_EQ(handler->m_staticFontList->size(), 2u);
    EXPECT_EQ((*handler->m_staticFontList)[0].fontName, "youyuan");
    EXPECT_EQ((*handler->m_staticFontList)[0].textList.size(), 2u);
    EXPECT_TRUE(m_log.Contains("Font is null at path : static_ui/none"));
    // The logged count is that of the groups, not of the texts.
    EXPECT_TRUE(m_log.Contains("EditorCollectAllFonts done, all fonts count is : 2"));

    const Ref<engine::Font> arrived = MakeFont("youyuan");
    handler->ReplaceAllSameFonts(arrived);
    EXPECT_EQ(a->GetFont(), arrived);
    EXPECT_EQ(c->GetFont(), arrived);
    EXPECT_EQ(b->GetFont(), plain);
    // Nothing assigns to this Ref; it turns false because the font it refers to is destroyed by
    // the replacement. Code that keeps a Ref to a replaced font has to expect this.
    EXPECT_FALSE(round);
    EXPECT_EQ(handler->m_staticFontList->size(), 1u);
    EXPECT_TRUE(m_log.Contains("ReplaceAllSameFonts done : youyuan"));

    // The "youyuan" group went with the first replacement, so a second font of that name finds no
    // texts and a keeps the first one.
    const Ref<engine::Font> again = MakeFont("youyuan");
    handler->ReplaceAllSameFonts(again);
    EXPECT_EQ(a->GetFont(), arrived);
}

TEST_F(StaticFonts, AFontOfNoGroupStillDropsTheEmptyAndNamelessGroups) {
    const Ref<UIStaticResHandler> handler = Node::Create("ui")->AddComponent<UIStaticResHandler>();
    // The list is set by hand, over whatever the handler gathered. One group has no name, the
    // other has a name but no texts, and "lonely" matches neither, so the clean-up has to run even
    // when no group is found.
    handler->m_staticFontList = {{.fontName = "", .textList = {}}, {.fontName = "kept", .textList = {}}};
    const Ref<engine::Font> lonely = MakeFont("lonely");
    handler->ReplaceAllSameFonts(lonely);
    EXPECT_TRUE(handler->m_staticFontList->empty());
    EXPECT_TRUE(m_log.Contains("ReplaceAllSameFonts done : lonely"));
}

TEST_F(StaticFonts, AHandlerSavedInATemplateGroupsTheTextsBelowIt) {
    // The handler stands on the root, ahead of the children in the template, yet it finds the
    // title. Grouping must therefore wait until the children are built.
    const Ref<Node> ui = Build(R"({"name": "static_ui", "components": [{"type": "UIStaticResHandler"}], "children": [
        {"name": "title", "components": [{"type": "RectTransform"}, {"type": "Text", "font": "font/regular"}]}]})");
    const Ref<UIStaticResHandler> handler = ui->GetComponent<UIStaticResHandler>();
    ASSERT_TRUE(handler->m_staticFontList);
    ASSERT_EQ(handler->m_staticFontList->size(), 1u);
    EXPECT_EQ((*handler->m_staticFontList)[0].textList.size(), 1u);
}

TEST_F(StaticFonts, AListSavedWithTheNodeIsKeptAsSavedAndFollowsItsCopies) {
    // The saved list names its text by node and calls the group "youyuan", although both texts use
    // "font/regular". Collecting again would change the group's name and add "other", so either
    // would show up below.
    const Ref<Node> ui = Build(R"({"name": "static_ui", "components": [
        {"type": "UIStaticResHandler", "m_staticFontList": [{"fontName": "youyuan", "textList": ["title"]}]}],
        "children": [
        {"name": "title", "components": [{"type": "RectTransform"}, {"type": "Text", "font": "font/regular"}]},
        {"name": "other", "components": [{"type": "RectTransform"}, {"type": "Text", "font": "font/regular"}]}]})");
    const Ref<UIStaticResHandler> handler = ui->GetComponent<UIStaticResHandler>();
    ASSERT_TRUE(handler->m_staticFontList);
    ASSERT_EQ(handler->m_staticFontList->size(), 1u);
    EXPECT_EQ((*handler->m_staticFontList)[0].fontName, "youyuan");
    const Ref<canvas::Text> title = ui->Find("title")->GetComponent<canvas::Text>();
    EXPECT_EQ((*handler->m_staticFontList)[0].textList, std::vector<Ref<canvas::Text>>{title});
    EXPECT_FALSE(m_log.Contains("EditorCollectAllFonts done")) << "a saved list is not collected again";

    // The copied list must point at the copy's own title. If it kept the original's Ref, replacing
    // a font in the copy would change the original.
    const Ref<Node> copy = engine::Instantiate(ui);
    const Ref<canvas::Text> copied = copy->Find("title")->GetComponent<canvas::Text>();
    const Ref<UIStaticResHandler> copyHandler = copy->GetComponent<UIStaticResHandler>();
    // The handler of the newest node is now the one that Inst gives.
    EXPECT_EQ(UIStaticResHandler::Inst(), copyHandler);
    ASSERT_TRUE(copyHandler->m_staticFontList);
    EXPECT_EQ((*copyHandler->m_staticFontList)[0].textList, std::vector<Ref<canvas::Text>>{copied});
    const Ref<engine::Font> arrived = MakeFont("youyuan");
    copyHandler->ReplaceAllSameFonts(arrived);
    EXPECT_EQ(copied->GetFont(), arrived);
    EXPECT_NE(title->GetFont(), arrived);
    // "other" was left out of the saved list, so it keeps its font although it sits beside the
    // title.
    EXPECT_NE(copy->Find("other")->GetComponent<canvas::Text>()->GetFont(), arrived);
}

TEST(TextFormat, FillsNumberedPlacesInOneSharedBuffer) {
    EXPECT_EQ(KavoGame::TextUtility::Format("{0}/{1}", 3, 7), "3/7");
    // Places are filled by number, not by order: {2} takes "a", {0} takes "b" and {1} takes "c".
    EXPECT_EQ(KavoGame::TextUtility::Format("{2}{0}{1}", "b", "c", "a"), "abc");
    EXPECT_EQ(KavoGame::TextUtility::Format("x", std::vector<FormatArgument>{}), "x");
    // The buffer is a static member shared by the calls, and must have at least its set capacity
    // after use.
    EXPECT_GE(KavoGame::TextUtility::cacheStringBuilder.capacity(), KavoGame::TextUtility::s_StringBuilderCapacity);
}

}  // namespace
}  // namespace kavo::test
