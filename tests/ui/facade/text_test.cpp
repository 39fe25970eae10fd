/*
 * Checks how text reaches labels: set directly, through a document of ids and placeholders,
 * shortened with an ellipsis, or counted up by a tween. The fixture's window carries a QZViewDoc
 * whose lines pair a node path with an id; SetTexts hands out one string per id, and a later
 * RIVO.SetText fills the placeholders in it. Other tests colour the same labels by style name or
 * ask which underlined run was tapped. The log is compared as well, since missing nodes and labels
 * are reported there.
 */
#include "platform/canvas/text.h"

#include "core/config/config_util.h"
#include "facade_test.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "support/touches.h"
#include "ui/facade/rivo/text.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo::test {
namespace {

using widgets::Label;

class Texts : public FacadeTest {
protected:
    // The document mixes proper entries with a line without an id, an empty line and a path that
    // leads to no node, so parsing and lookup both meet their odd cases. The font is registered
    // first because the label in the template names it.
    Texts() {
        AddResource("font/Helvetica Bold.font.json", "{}");
        Open(R"({"name": "window",
            "components": [{"type": "QZViewDoc", "m_doc": "title 1001\nbody\n\nicon/name 1002\ngone 1003"}],
            "children": [
                {"name": "title", "components": [{"type": "Label", "font": "font/Helvetica Bold", "font_style": "Bold"}]},
                {"name": "icon", "components": [{"type": "SpriteWidget"}],
                 "children": [{"name": "name", "components": [{"type": "Label"}]}]},
                {"name": "line", "components": [{"type": "RectTransform", "size_delta": [120, 20]},
                                                {"type": "Text", "font_size": 20}]}]})");
    }
};

TEST_F(Texts, SetTextFillsTheLabelAndMakesChineseBoldByMarkup) {
    ConfigUtil::Init();
    ConfigUtil::ModifyField(ConfigType::LanguageId, JSONObject(0));
    RunLua("RIVO.SetText({'Gold', 'unused'}, ui, 'title') assert(RIVO.GetText(ui, 'title') == 'Gold')");
    // In this language boldness comes from [b] markup around the text. The font style must drop to
    // Normal.
    ConfigUtil::ModifyField(ConfigType::LanguageId, JSONObject(6));
    RunLua("RIVO.SetText({'金'}, ui, 'title') assert(RIVO.GetText(ui, 'title') == '[b]金[/b]')");
    EXPECT_EQ(Get<Label>("title")->GetFontStyle(), engine::FontStyle::Normal);

    // Clears what came before, so the comparison below covers exactly these three calls: no
    // strings, a node without a label and a path without a node. The first still empties its
    // label.
    m_log.Clear();
    RunLua("RIVO.SetText({}, ui, 'title') RIVO.SetText({'x'}, ui, 'icon') RIVO.SetText({'x'}, ui, 'gone')");
    EXPECT_EQ(Get<Label>("title")->Text(), "");
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre("[RIVO Error]:doc param null:title (at test:1)",
                                                     "[RIVO Error]:Text lbl null：icon (at test:1)",
                                                     "[RIVO Error]:SetText trans null,path:gone,str:x (at test:1)"));
}

TEST_F(Texts, DocumentsReachTheirLabelsAndPlaceholdersAreFilledLater) {
    ConfigUtil::Init();
    // Each call to filled starts from the document's template, not from the previous result. Two
    // strings turn STRING10 into "b0", because STRING1 matches its beginning, but with eleven
    // strings it becomes "k". A string that itself reads STRING1 isn't filled again. Once a
    // template has no placeholder, SetText replaces the whole text.
    RunLua(R"(
        local docs = ui:GetComponent('QZViewDoc')
        docs:Init()
        assert(docs:GetIdList().Count == 3 and docs:GetIdList()[1] == 1002)
        docs:SetTexts({'Shop', 'STRING0 STRING1 STRING10 STRING15', 'lost'})
        assert(RIVO.GetText(ui, 'title'):find('Shop'))
        local function filled(strs) RIVO.SetText(strs, ui, 'icon/name') return RIVO.GetText(ui, 'icon/name') end
        assert(filled({'a'}) == 'a STRING1 STRING10 STRING15')
        assert(filled({'a', 'b'}) == 'a b b0 b5')
        assert(filled({'a', 'b', 2, 3, 4, 5, 6, 7, 8, 9, 'k'}) == 'a b k b5')
        assert(filled({'STRING1', 'y'}) == 'STRING1 y y0 y5')

        docs:SetTexts({'Shop', 'Gold: STRING0'})
        assert(filled({'5'}) == 'Gold: 5')
        docs:SetTexts({'Shop', 'Win STRING0 STRING1, STRING0 more'})
        assert(filled({'5', 'gold'}) == 'Win 5 gold, 5 more')
        docs:SetTexts({'Shop', 'Plain title'})
        assert(RIVO.GetText(ui, 'icon/name') == 'Plain title' and filled({'x'}) == 'x')
        docs:SetTexts({'Shop', 'Gold: STRING0'})
        docs:SetTexts({'Shop', 'Coins: STRING0'})
        assert(filled({'7'}) == 'Coins: 7'))");
    // Four strings for three ids raise an error before anything is written, so the title still
    // holds "Shop" and not "Sale".
    EXPECT_NE(LuaError("ui:GetComponent('QZViewDoc'):SetTexts({'Sale', 'a', 'b', 'one too many'})"), "");
    RunLua("assert(RIVO.GetText(ui, 'title'):find('Shop'))");
}

TEST_F(Texts, StylesColourLabelsAndImagesDifferently) {
    // The order matters, as every case runs on the same window. A style with a third part or an
    // unknown name changes nothing, so the last two rows still expect the red set by the row
    // before them.
    const struct {
        const char *m_style, *m_image, *m_label;
    } kCases[] = {{"gray", "#000000", "#b7b7b7"},           {"dark", "#555555", "#555555"},
                  {"default", "#ffffff", "#b7b7b7"},        {"gray:#FF0000FF", "#ff0000", "#ff0000"},
                  {"gray:#00FF00:x", "#ff0000", "#ff0000"}, {"unknown:#00FF00", "#ff0000", "#ff0000"}};
    for (const auto& [style, image, label] : kCases) {
        RIVO::SetDisplayStyle(m_ui, style);
        EXPECT_EQ(Get<widgets::Widget>("icon")->GetColor(), UiUtil::IntToColor(image)) << style;
        EXPECT_EQ(Get<Label>("icon/name")->GetColor(), UiUtil::IntToColor(label)) << style;
    }
}

TEST_F(Texts, AnEllipsisNeverCutsBeforeTheStartOrInsideACharacter) {
    const auto shown = [&](float width, std::string_view text) {
        Get<canvas::RectTransform>("line")->SetSizeDelta({width, 20});
        RIVO::SetUGUITextWithEllipsis(text, m_ui, "line");
        return Get<canvas::Text>("line")->GetText();
    };
    // Twelve characters exactly fill the 120 units and stay whole. With twenty, nine are kept and
    // the ellipsis follows.
    EXPECT_EQ(shown(120, "abcdefghijkl"), "abcdefghijkl");
    EXPECT_EQ(shown(120, "abcdefghijklmnopqrst"), "abcdefghi…");
    // The emoji takes several bytes and stands where the ninth letter would be. It is dropped
    // whole rather than split.
    EXPECT_EQ(shown(120, "abcdefgh😀klmnopqrst"), "abcdefgh…");
    EXPECT_EQ(shown(20, "abcdef"), "…");
}

TEST_F(Texts, ATapOnAnUnderlinedRunGivesItsText) {
    // The tap needs a root, a camera and a collider, which the fixture's window lacks, so this
    // test builds a second one.
    const Ref<Node> link = Build(R"({"components": [{"type": "Root"}], "children": [
        {"name": "camera", "components": [{"type": "Camera", "orthographic": true, "orthographic_size": 1, "near": -10},
                                          {"type": "EventCamera"}]},
        {"name": "link", "components": [{"type": "Panel"}, {"type": "Label", "text": "see [u]rules[/u] now"},
                                        {"type": "BoxCollider", "size": [400, 100, 0]}]}]})")
                               ->Find("link");
    Tap(link);
    EXPECT_EQ(RIVO::GetUnderLineString(link), "rules");
    // The visible letters stay the same but the underline moves to the first word. No new tap is
    // made, so the old touch point is checked against the new text and misses the run.
    link->GetComponent<Label>()->SetText("[u]see[/u] rules now");
    EXPECT_EQ(RIVO::GetUnderLineString(link), std::nullopt);
}

TEST_F(Texts, ARollUpCountsToItsEndUnlessItsNodeIsHidden) {
    // The long end value is 2^53 + 1, which a double can't hold. It is passed as a string and must
    // come back exact to the last digit.
    RunLua(R"(
        RIVO.TweenNumber(ui:Find('title'), 0, 100, 1, Ease.Linear)
        RIVO.TweenLongNumber(ui:Find('title'), 0, '9007199254740993', 1, Ease.Linear,
                             function(value) last = value end, function() done = true end)
        RIVO.TweenNumber(ui:Find('icon/name'), 0, -7.5, 1, Ease.Linear)
        RIVO.TweenLongNumber(ui:Find('icon/name'), 0, 5, 1, Ease.Linear, nil, function() hidden_done = true end))");
    Step(2, 0.25);
    m_ui->Find("icon")->SetActive(false);
    // One frame while hidden is enough to stop the counting for good; showing the node again
    // doesn't resume it.
    Step();
    m_ui->Find("icon")->SetActive(true);
    RunFor(1);
    EXPECT_EQ(Get<Label>("title")->Text(), "100");
    // Halfway to -7.5 is -3.75, shown without its fraction as -3.
    EXPECT_EQ(Get<Label>("icon/name")->Text(), "-3");
    RunLua("assert(done and not hidden_done and tostring(last) == '9007199254740993')");
}

}  // namespace
}  // namespace kavo::test
