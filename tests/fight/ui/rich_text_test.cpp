/*
 * Checks rich text from the tag parser through line layout, colours and drawn quads to the pooled
 * image nodes of emoji. The parser tests compare plain strings and need no scene. RichText lays
 * out text in glyphs of known size, so that positions and widths can be worked out by hand, and
 * EmojiPictures adds a real picture to count references on. Font metrics, resource table and emoji
 * pool are shared beyond a single component, so tests that swap the metrics put them back at the
 * end.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "fight/ui/rich_text/ui_rich_text.h"
#include "fight/ui/rich_text/ui_rich_text_mgr.h"
#include "fight/ui/rich_text/ui_rich_text_parser.h"
#include "fight/view/resources/fight_assets_fixture.h"
#include "fight/view/resources/res_infos_resource.h"
#include "game_support/game_test.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/engine/device.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/font.h"
#include "support/touches.h"

namespace kavo::test {
namespace {

using namespace KavoGame;
using CharType = UIRichText::CharType;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Writes the items in the map's order as "position:length:type:value", each with a space behind
// it, so that one string comparison covers them all.
std::string Describe(const RtfParsedMap& items) {
    std::string text;
    for (const auto& [pos, item] : items)
        text += fmt::format("{}:{}:{}:{} ", item.pos, item.length, static_cast<int32_t>(item.type), item.value);
    return text;
}

TEST(RichTextParser, KeepsTagsInPlaceAndFindsThemByTheirLengthAndSecondCharacter) {
    using enum ERTF_Type;
    struct Case {
        std::string text;
        std::string parsed;
        std::string items;
    };
    // Must keep exactly the format of Describe, including the space at the end, because the two
    // strings are compared whole.
    const auto item = [](int32_t pos, int32_t length, ERTF_Type type, std::string_view value = "") {
        return fmt::format("{}:{}:{}:{} ", pos, length, static_cast<int32_t>(type), value);
    };
    // Each expected text ends in a line feed that the parser adds, and "<r>" becomes a line feed
    // as well. Other tags stay in the text, which keeps positions valid: in "<c=00ff00>abc</c>"
    // the opening tag is 10 long and "abc" takes 10 to 12, so the closing tag is at 13. An "<e>"
    // or "<e=>" without a value yields no item.
    const Case cases[] = {
        {"plain", "plain\n", ""},
        {"a<r>b", "a\nb\n", ""},
        {"<c=00ff00>abc</c>", "<c=00ff00>abc</c>\n", item(0, 10, Color, "00ff00") + item(13, 4, Color_end)},
        {"<b><u><i><d>", "<b><u><i><d>\n",
         item(0, 3, Bold) + item(3, 3, Underline) + item(6, 3, Italic) + item(9, 3, Deleteline)},
        {"</p></s></u></b></i></d>x", "</p></s></u></b></i></d>x\n",
         item(0, 4, Url_end) + item(4, 4, Size_end) + item(8, 4, Underline_end) + item(12, 4, Bold_end) +
             item(16, 4, Italic_end) + item(20, 4, Deleteline_end)},
        // The third character is never looked at, nor is the value.
        {"<color=#FFFFFF00>x</color>", "<color=#FFFFFF00>x</color>\n", item(0, 17, Color, "lor=#FFFFFF00")},
        {"<e=ab><e><e=><sx12>", "<e=ab><e><e=><sx12>\n", item(0, 6, Img, "ab") + item(13, 6, Size, "12")},
        // A "<" that starts no tag runs on to the next ">" and swallows the tag there.
        {"<p=a<b>c", "<p=a<b>c\n", item(0, 7, Url, "a<b")},
        {"< <b>x", "< <b>x\n", ""},
        {"x<b", "x<b\n", ""},
        // Positions count UTF-16 units.
        {"\U0001F600<e=5>", "\U0001F600<e=5>\n", item(2, 5, Img, "5")},
    };
    for (const Case& c : cases) {
        // A fresh map for each text, so that no item of an earlier case can be mistaken for a
        // result.
        RtfParsedMap items;
        EXPECT_EQ(UIRichTextParser::Parse(c.text, items), c.parsed) << c.text;
        EXPECT_EQ(Describe(items), c.items) << c.text;
    }
}

TEST(RichTextParser, TheMaskFormMarksOnlyStrictTagsAndOnlyWithRichTextOn) {
    std::vector<int32_t> mask;
    OrderedMap<int32_t, std::string> param;
    EXPECT_EQ(UIRichTextParser::Parse("<e=5><c=fff>x<r>", mask, param, true), "<e=5><c=fff>x\n\n");
    // One mask entry per character of the returned text: 5 for "<e=5>", 7 for "<c=fff>", one for
    // "x" and two line feeds make 15.
    ASSERT_EQ(mask.size(), 15u);
    // The emoji tag is marked at its first character alone. The other 14 entries are 0, so
    // "<c=fff>" gets no mark in this form.
    EXPECT_EQ(mask[0], 1005);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 0), 14);
    // The parameter is stored under the position of its tag, here 0.
    EXPECT_EQ(param.Keys(), std::vector<int32_t>{0});
    EXPECT_EQ(param.Get(0), "5");

    // Mask and parameters are passed in still filled, and the call must replace them. With rich
    // text off even "<r>" stays as it is, which gives 5 + 3 + 1 = 9 entries.
    EXPECT_EQ(UIRichTextParser::Parse("<e=5><r>", mask, param, false), "<e=5><r>\n");
    EXPECT_EQ(mask, std::vector<int32_t>(9, 0));
    EXPECT_EQ(param.size(), 0u);
}

TEST(RichTextParser, ChatEmojiCodesOfOneOrTwoDigitsBecomeImageTags) {
    // At most two digits are read, so "/123" becomes emoji 12 followed by a plain 3, and "/07"
    // loses its leading zero. A slash without a digit behind it stays a slash.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/", "/"}, {"//", "//"}, {"a/12b/3/x//5/", "a<e=12>b<e=3>/x/<e=5>/"}, {"/07", "<e=7>"}, {"/123", "<e=12>3"},
    };
    for (const auto& [chat, rich] : cases)
        EXPECT_EQ(UIRichTextParser::ConvertChatStringToRichText(chat), rich) << chat;
    // The full-width comma counts as punctuation too, not just the ASCII signs.
    EXPECT_TRUE(UIRichTextParser::IsPunctuation(U'，'));
    EXPECT_FALSE(UIRichTextParser::IsPunctuation(U'a'));
}

/// Metrics whose advance grows with the style, so that a layout shows which style each character had.
class StyleMetrics final : public engine::FontMetrics {
public:
    // At size 20 a plain character is 20 wide, bold 40, italic 60 and both together 80, so a width
    // names the style.
    float Advance(Ref<engine::Font>, char32_t, int32_t size, engine::FontStyle style) override {
        return static_cast<float>(size) * (1 + static_cast<float>(style));
    }
};

/// A canvas of 800 by 600 in front of a camera. Texts are at its centre, anchored at their top left, in the default
/// glyphs: at size 20 a Latin character is 10 wide and 16 tall.
class RichText : public GameTest {
protected:
    // The canvas already exists here, as the member's initializer runs before this body. It needs
    // the camera for screen positions of taps to be turned into positions on the text.
    RichText() {
        engine::Screen::SetResolution(800, 600);
        m_canvas->m_camera = Node::Create("camera")->AddComponent<engine::Camera>();
        Step();
    }

    Ref<UIRichText> Make(const std::string& text, Vector2 size = {200, 100}) const {
        const Ref<Node> node = Node::Create("rich", m_canvas->GetNode());
        const Ref<canvas::RectTransform> rect = node->AddComponent<canvas::RectTransform>();
        rect->SetSizeDelta(size);
        // With the pivot at the top left, x counts right from 0 and y down from 0 in negative
        // numbers, as the expected positions assume.
        rect->SetPivot({0, 1});
        const Ref<UIRichText> rich = node->AddComponent<UIRichText>();
        rich->SetFont(widgets::BuiltinFont("Arial.ttf"));
        rich->SetFontSize(20);
        // No extra room between characters, so a line's width is the plain sum of its glyphs.
        rich->SetOffCharX(0);
        rich->SetLineHeght(20);
        rich->SetText(text);
        return rich;
    }

    // Collects quads of one kind line by line. The pointers lead into the component's own lines,
    // so they hold only until the text is laid out again.
    static std::vector<const UIRichText::CharData*> Quads(const Ref<UIRichText>& rich, CharType type) {
        std::vector<const UIRichText::CharData*> quads;
        for (const UIRichText::LineData& line : rich->Lines())
            for (const UIRichText::CharData& data : line.charDatas)
                if (data.cType == type)
                    quads.push_back(&data);
        return quads;
    }

    /// Each line as its width, height and number of glyphs.
    static std::string Layout(const Ref<UIRichText>& rich) {
        std::string text;
        for (const UIRichText::LineData& line : rich->Lines()) {
            // Glyphs alone are counted; the quads of underlines and strike-throughs sit in the
            // same list and would distort the number.
            const auto glyphs = std::ranges::count(line.charDatas, CharType::Normal, &UIRichText::CharData::cType);
            text += fmt::format("{}x{}:{} ", line.width, line.height, glyphs);
        }
        return text;
    }

    static void AddEmoji(int32_t id, std::string name) {
        auto info = std::make_shared<ResInfo>();
        // The emoji number plus 7000 is the resource number under which its details are found. The
        // name matters too, since the size is read from it.
        info->nResID = 7000 + id;
        info->strName = std::move(name);
        ResInfosResource::Table().m_mapIDResInfo.Set(info->nResID, info);
    }

    Ref<canvas::Canvas> m_canvas = Node::Create("canvas")->AddComponent<canvas::Canvas>();
};

TEST_F(RichText, BreaksLinesAtLineFeedsAndAtTheWidthWithoutLookingForWords) {
    struct Case {
        std::string text;
        float width;
        float offset;
        HorizontalWrapMode overflow;
        std::string layout;
    };
    using enum HorizontalWrapMode;
    // The offset is room added after a character. With 8, "ab" needs 10 + 8 + 10 = 28, so it
    // breaks at a width of 28 and fits at 29.
    const Case cases[] = {
        {"", 200, 0, Wrap, ""},
        // A character that would end exactly at the width goes to the next line.
        {"abcd", 30, 0, Wrap, "20x20:2 20x20:2 "},
        {"abcd", 30, 0, Overflow, "40x20:4 "},
        {"ab", 28, 8, Wrap, "10x20:1 10x20:1 "},
        {"ab", 29, 8, Wrap, "28x20:2 "},
        // Too wide for any line: an empty one first.
        {"a", 5, 0, Wrap, "0x20:0 10x20:1 "},
        {"a\n\nb", 200, 0, Wrap, "10x20:1 0x20:0 10x20:1 "},
        // A space that does not fit starts the next line and takes its room there.
        {"ab cd", 30, 0, Wrap, "20x20:2 20x20:1 10x20:1 "},
        // Each half of a pair outside the basic plane is drawn as "*".
        {"\U0001F600", 200, 0, Wrap, "20x20:2 "},
    };
    for (const Case& c : cases) {
        const Ref<UIRichText> rich = Make(c.text, {c.width, 200});
        // Changing a setting after the text was set is enough: the lines read next already follow
        // it, without a step in between.
        rich->SetOffCharX(c.offset);
        rich->SetHorizontalOverflow(c.overflow);
        EXPECT_EQ(Layout(rich), c.layout) << c.text << " in " << c.width;
        EXPECT_EQ(rich->PreferredHeight(), 20.0f * static_cast<float>(rich->Lines().size())) << c.text;
    }
    // The preferred width is that of the widest line, "abc" with three times 10, and not of the
    // last one.
    EXPECT_EQ(Make("abc\nab")->PreferredWidth(), 30);
}

TEST_F(RichText, TagsThatOpenNothingOrDoNotReadStayText) {
    // The counts show whether a tag was kept as text: "</u>x" gives 4 + 1 glyphs and "<s=ab>x"
    // gives 6 + 1, as "ab" is no size. The last case is the opposite, a valid pair that leaves the
    // "x" alone.
    const std::pair<std::string_view, size_t> cases[] = {
        {"</u>x", 5}, {"</p>x", 5}, {"</d>x", 5}, {"<s=ab>x", 7}, {"<e=zz>", 6}, {"<b>x</b>", 1},
    };
    for (const auto& [text, glyphs] : cases)
        EXPECT_EQ(Quads(Make(std::string(text)), CharType::Normal).size(), glyphs) << text;
}

TEST_F(RichText, ColourTagsGiveTheGlyphsTheirTopAndBottomColours) {
    struct Case {
        std::string text;
        Color top;
        Color bottom;
        size_t glyphs;
    };
    // In the three-digit form each digit counts in sixteenths, so F is 15/16 = 0.9375 and not full
    // white. Twelve digits hold two colours, the top one first and the bottom one after it.
    const Color fifteen_sixteenths{0.9375f, 0.9375f, 0.9375f, 1};
    const Case cases[] = {
        {"<c=FFF>a", fifteen_sixteenths, fifteen_sixteenths, 1},
        {"<c=ff0000>a", kRed, kRed, 1},
        {"<c=ff00000000ff>a", kRed, kBlue, 1},
        // Closing a link returns to the component's colour, even inside a colour tag.
        {"<c=ff0000><p=x>a</p>b</c>", kBlack, kBlack, 2},
        // A colour that is not hexadecimal, or of another length, is consumed and changes nothing.
        {"<c=GG0000>a", kBlack, kBlack, 1},
        {"<c=12345>a", kBlack, kBlack, 1},
    };
    for (const Case& c : cases) {
        const auto glyphs = Quads(Make(c.text), CharType::Normal);
        ASSERT_EQ(glyphs.size(), c.glyphs) << c.text;
        // The last glyph is looked at, which is the "b" after the closed link in that case. Vertex
        // 0 lies on the upper edge and vertex 3 on the lower one.
        EXPECT_EQ(glyphs.back()->vertices[0].m_color, c.top) << c.text;
        EXPECT_EQ(glyphs.back()->vertices[3].m_color, c.bottom) << c.text;
    }
}

TEST_F(RichText, AnUnderlineTakesTheColoursOfItsTextAndAStrikeThroughTheComponentsColour) {
    const auto under = Quads(Make("<u>a<c=ff0000>b</u></c>"), CharType::UnderWire);
    // The change of colour splits the underline in two: a black piece from 0 to 10 under "a" and a
    // red one from 10 to 20 under "b".
    ASSERT_EQ(under.size(), 2u);
    EXPECT_EQ(under[0]->vertices[0].m_color, kBlack);
    EXPECT_EQ(under[1]->vertices[0].m_color, kRed);
    EXPECT_EQ(under[1]->vertices[0].m_position.x, 10);
    EXPECT_EQ(under[1]->vertices[1].m_position.x, 20);

    const auto strike = Quads(Make("<d>a<c=ff0000>b</d></c>"), CharType::DeleteWire);
    // The strike-through is not split: one piece runs from 0 to 20 across both characters, and the
    // red of the second leaves it black.
    ASSERT_EQ(strike.size(), 1u);
    EXPECT_EQ(strike[0]->vertices[0].m_color, kBlack);
    EXPECT_EQ(strike[0]->vertices[1].m_position.x, 20);
}

TEST_F(RichText, OpenUnderlinesAndLinksGoOnFromTheStartOfTheNextLine) {
    // At a width of 30 the third character would end exactly at the edge, so the lines are "ab"
    // and "cd", each 20 wide.
    const Ref<UIRichText> rich = Make("<p=go><u>abcd</u></p>", {30, 100});
    ASSERT_EQ(rich->Lines().size(), 2u);
    for (int32_t index = 0; index < 2; ++index) {
        const UIRichText::LineData& line = rich->Lines()[static_cast<size_t>(index)];
        // Lines are 20 apart, which puts the lower edges at -20 and -40. Link areas are measured
        // from that edge upwards and are as tall as a glyph, 16, not as the line.
        const float bottom = -20.0f * static_cast<float>(index + 1);
        ASSERT_EQ(line.linkDatas.size(), 1u);
        EXPECT_EQ(line.linkDatas[0].arg, "go");
        EXPECT_EQ(line.linkDatas[0].rect, (Rect{0, bottom, 20, 16}));
        // The underline is added behind the glyphs of its line, so it is the last entry, also
        // where the line ends before the closing tag.
        const UIRichText::CharData& wire = line.charDatas.back();
        ASSERT_EQ(wire.cType, CharType::UnderWire);
        EXPECT_EQ(wire.vertices[3].m_position, Vector3(0, bottom, 0));
        EXPECT_EQ(wire.vertices[1].m_position.x, 20);
    }
}

TEST_F(RichText, StyleAndSizeTagsChangeTheGlyphsThatFollow) {
    engine::SetFontMetrics(std::make_shared<StyleMetrics>());
    // A closing tag removes just its own style: "<b><i></b>" leaves italic, 60 wide. A second
    // "<b>" inside bold italic falls back to plain bold, 40. "<s=40>a</s>a" is 40 + 20, and sizes
    // of zero or less are raised to 1.
    const std::pair<std::string_view, float> cases[] = {
        {"<i><b>a", 80},     {"<b><i></b>a", 60},  {"<b><i><b>a", 40}, {"<i></b>a", 60},
        {"<b><i></i>a", 40}, {"<s=40>a</s>a", 60}, {"<s=0>a", 1},      {"<s=-5>a", 1},
    };
    for (const auto& [text, width] : cases)
        EXPECT_EQ(Make(std::string(text))->Lines()[0].width, width) << text;
    // The metrics apply to every text, so the default glyphs must be put back for the tests that
    // follow.
    engine::SetFontMetrics(nullptr);
}

TEST_F(RichText, TruncationDropsTheLinesThatDoNotFitWhole) {
    const Ref<UIRichText> rich = Make("a\nb\nc", {200, 50});
    rich->SetVerticalOverflow(VerticalWrapMode::Truncate);
    // Two lines take 40 of the 50 units. The third would end at 60 and is left out whole.
    EXPECT_EQ(rich->Lines().size(), 2u);
    // The preferred height still counts the dropped line, so it tells how much room the full text
    // needs.
    EXPECT_EQ(rich->PreferredHeight(), 60);
}

TEST_F(RichText, TheAlignmentPlacesTheBlockAndEachLineInTheRectangle) {
    using enum canvas::TextAnchor;
    struct Case {
        std::string text;
        canvas::TextAnchor anchor;
        Vector2 first;
    };
    // The rectangle runs from -50 to 50 on both axes and "ab" is 20 by 20. Centred it starts at
    // -10, 10; at the lower right it starts at 50 - 20 = 30 and -50 + 20 = -30.
    const Case cases[] = {
        {"ab", UpperLeft, {-50, 50}},
        {"ab", MiddleCenter, {-10, 10}},
        {"ab", LowerRight, {30, -30}},
        // A block taller than the rectangle stays at its top.
        {"a\nb\nc\nd\ne\nf", LowerLeft, {-50, 50}},
    };
    for (const Case& c : cases) {
        const Ref<UIRichText> rich = Make(c.text, {100, 100});
        // Replaces the top left pivot set by Make, which moves the origin into the centre of the
        // rectangle.
        rich->GetRectTransform()->SetPivot(Vector2(0.5f));
        rich->SetAlignment(c.anchor);
        const UIRichText::LineData& line = rich->Lines()[0];
        EXPECT_EQ(Vector2(line.x, line.y), c.first) << c.text << " " << EnumName(c.anchor);
    }
}

TEST_F(RichText, AnOutlineDrawsFourCopiesUnderEachGlyphButNoneUnderLines) {
    const Ref<UIRichText> rich = Make("<u>ab</u>");
    rich->SetIsNeedOutLine(true);
    rich->SetOutLineColor(kRed);
    const widgets::Geometry& geometry = rich->GetGeometry();
    // Two glyphs with four copies each make 10 quads, and the underline, which gets no copies, is
    // the eleventh.
    ASSERT_EQ(geometry.Quads().size(), 11u);
    const UIRichText::CharData& glyph = rich->Lines()[0].charDatas[0];
    // The copies lie one unit away on each diagonal, in this order.
    const Vector3 offsets[] = {{1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}};
    for (size_t copy = 0; copy < 4; ++copy) {
        EXPECT_EQ(geometry.Quads()[copy][0].m_color, kRed);
        EXPECT_EQ(geometry.Quads()[copy][0].m_position, glyph.vertices[0].m_position + offsets[copy]);
    }
    // The glyph itself comes after its four copies, so it is drawn over them in its own colour.
    // Quad 10 is the underline, untouched by the outline colour.
    EXPECT_EQ(geometry.Quads()[4][0].m_color, kBlack);
    EXPECT_EQ(geometry.Quads()[10][0].m_color, kBlack);
}

TEST_F(RichText, EmojiAndLinksGiveTheirQuadsAnImageNodeAndClicks) {
    // The pool for image nodes must be set up before a text with an emoji is stepped.
    UIRichTextMgr::Init();
    AddEmoji(1, "emoji_32x32");
    const std::string text = "<p=hero>go</p><e=1>";
    const Ref<UIRichText> rich = Make(text);
    rich->SetIsNeedOutLine(true);
    std::vector<std::string> clicks;
    rich->onLinkClick = [&](const std::string& arg) { clicks.push_back(arg); };
    // The image node is not made by SetText itself but while the text is updated.
    Step(2);

    // "go" gives 2 glyphs with 4 outline copies each. The emoji adds no quad, as a node of its own
    // shows it.
    EXPECT_EQ(rich->GetGeometry().Quads().size(), 10u);
    ASSERT_EQ(rich->RichReses().size(), 1u);
    const Ref<UIRichTextRes> image = rich->RichReses()[0];
    const Ref<Node> node = image->GetNode();
    EXPECT_EQ(node->Name(), "rtf_img_1");
    EXPECT_EQ(node->Parent(), rich->GetNode());
    // Half of 32 explains the position that follows: the centre lies at 20 + 16 = 36 to the right
    // and 16 below the top.
    EXPECT_EQ(node->GetComponent<canvas::RectTransform>()->Size(), Vector2(32));
    // The line is as tall as the emoji; the emoji stands on its bottom edge right after "go".
    EXPECT_EQ(node->LocalPosition(), Vector3(36, -16, 0));

    // The text starts at the screen's centre, 400, 300. This tap is 10 to the right and 24 down,
    // on the "go" that stands at the bottom of the 32 tall line.
    Tap(Vector2(410, 276));
    // 36 to the right and 16 down is the middle of the emoji, outside the link, so it adds no
    // click.
    Tap(Vector2(436, 284));
    EXPECT_EQ(clicks, std::vector<std::string>{"hero"});

    // A drag on the text is no click until it ends.
    const canvas::PointerEvent click{.m_position = {410, 276}, .m_press_camera = m_canvas->m_camera};
    rich->OnBeginDrag(click);
    rich->OnPointerClick(click);
    rich->OnEndDrag(click);
    rich->OnPointerClick(click);
    EXPECT_EQ(clicks, (std::vector<std::string>{"hero", "hero"}));

    // Setting the same text again must not leave a second image node behind: there is still one,
    // and it is the same as before.
    rich->SetText(text);
    Step(2);
    ASSERT_EQ(rich->RichReses().size(), 1u);
    EXPECT_EQ(rich->RichReses()[0], image);
}

TEST_F(RichText, AutoSizeFollowsTheOverflowModes) {
    using H = HorizontalWrapMode;
    using V = VerticalWrapMode;
    struct Case {
        H horizontal;
        V vertical;
        Vector2 size;
    };
    // Each axis is decided by itself. Overflow shrinks the side to the text, 20 for two characters
    // or for one line, while Wrap and Truncate keep the 100 that was set.
    for (const Case& c : {Case{H::Overflow, V::Overflow, {20, 20}}, Case{H::Overflow, V::Truncate, {20, 100}},
                          Case{H::Wrap, V::Overflow, {100, 20}}, Case{H::Wrap, V::Truncate, {100, 100}}}) {
        const Ref<UIRichText> rich = Make("ab", {100, 100});
        rich->SetHorizontalOverflow(c.horizontal);
        rich->SetVerticalOverflow(c.vertical);
        rich->SetIsAutoAdaptiveWidthHeight(true);
        // The rectangle is resized during the update, so its size can be read only after stepping.
        Step(2);
        EXPECT_EQ(rich->GetRectTransform()->Size(), c.size) << EnumName(c.horizontal) << EnumName(c.vertical);
    }
}

TEST_F(RichText, ALayoutFollowsTheFontsGlyphsWhenTheyAreRebuilt) {
    const Ref<UIRichText> rich = Make("ab");
    Step();
    engine::SetFontMetrics(std::make_shared<StyleMetrics>());
    widgets::InvalidateGlyphs();
    // Announcing new glyphs does not lay the text out at once: until the next step the width is
    // still two times 10.
    EXPECT_EQ(rich->PreferredWidth(), 20);
    Step();
    // Now the new metrics count, with an advance of 20 for each plain character.
    EXPECT_EQ(rich->PreferredWidth(), 40);
    engine::SetFontMetrics(nullptr);
}

TEST_F(RichText, EmojiSizesComeFromTheirResourceNames) {
    // The size is read from the part behind the underscore as width x height, with fractions cut
    // off, so 12.7 gives 12. A name without that part, with nothing before the underscore, with a
    // zero or with a third number falls back to 48 by 48.
    const std::tuple<int32_t, std::string, Vector2> cases[] = {
        {1, "emoji_32x32", {32, 32}}, {2, "emoji", {48, 48}},     {3, "emoji_0x40", {48, 48}}, {4, "_64x32", {48, 48}},
        {5, "a_64x32", {64, 32}},     {6, "a_12.7x20", {12, 20}}, {7, "a_1x2x3", {48, 48}},
    };
    for (const auto& [id, name, size] : cases) {
        AddEmoji(id, name);
        UIRichText::AssetData asset{.emojiId = id};
        UIRichTextMgr::FetchRichImgResDetail(asset);
        EXPECT_EQ(Vector2(asset.width, asset.height), size) << name;
    }
    // An emoji without a resource gets the same 48 by 48, so the layout still leaves room for it.
    UIRichText::AssetData unknown{.emojiId = 99};
    UIRichTextMgr::FetchRichImgResDetail(unknown);
    EXPECT_EQ(Vector2(unknown.width, unknown.height), Vector2(48));
}

TEST_F(RichText, AnIdleEmojiNodeIsTakenAgainUntilItHasWaitedTenSeconds) {
    UIRichTextMgr::Init();
    UIRichTextMgr::Update();
    const Ref<Node> parent = Node::Create("parent");
    const UIRichText::AssetData asset{.emojiId = 3, .width = 48, .height = 48};
    const Ref<UIRichTextRes> first = UIRichTextMgr::CreateRichImgTrans(asset, parent, 0);
    UIRichTextMgr::DestroyRichImgTrans(first);
    // Destroying only parks the node under the pool's node, which is why the next request for the
    // same emoji gets it back.
    EXPECT_EQ(first->GetNode()->Parent()->Name(), "_richtext_pool_");
    EXPECT_EQ(UIRichTextMgr::CreateRichImgTrans(asset, parent, 0), first);

    UIRichTextMgr::DestroyRichImgTrans(first);
    // Nine seconds idle is still below the limit, so the update keeps the node. Two more make
    // eleven, and the next update destroys it.
    Step(1, 9);
    UIRichTextMgr::Update();
    EXPECT_TRUE(first);
    Step(1, 2);
    UIRichTextMgr::Update();
    EXPECT_FALSE(first);
    const Ref<UIRichTextRes> second = UIRichTextMgr::CreateRichImgTrans(asset, parent, 0);
    EXPECT_TRUE(second);
    // After the expiry a request has to build a new node instead of handing out the destroyed one.
    EXPECT_NE(second, first);
}

/// An emoji whose picture is a fight resource on the file server.
class EmojiPictures : public FightAssetsTest {
protected:
    // The resource number 7001 is emoji 1 plus 7000, and the name carries the size of 32 by 32.
    // The bundle must be added before Ready so that it can be found.
    EmojiPictures() {
        AddFightBundle({.nResID = 7001, .strUrl = "ui/emoji_1", .strName = "emoji_1_32x32", .iType = "nono"},
                       "emoji_1_32x32.png", Picture(4));
        Ready();
        UIRichTextMgr::Init();
    }
};

TEST_F(EmojiPictures, ANodeHoldsOneReferenceOnItsPictureHoweverOftenItIsPlaced) {
    const Ref<Node> parent = Node::Create("parent");
    const UIRichText::AssetData asset{.emojiId = 1, .width = 32, .height = 32};
    const Ref<UIRichTextRes> image = UIRichTextMgr::CreateRichImgTrans(asset, parent, 0);
    const Ref<canvas::RawImage> raw = image->GetNode()->GetComponent<canvas::RawImage>();
    // The picture is loaded in the background, so the count means nothing until the texture has
    // arrived.
    ASSERT_TRUE(TickUntil([&] { return static_cast<bool>(raw->GetTexture()); }));
    const ResourcePtr picture = m_manager->GetResource("emoji_1_32x32");
    ASSERT_TRUE(picture);
    // The look-up takes a reference of its own.
    m_factory->UnLoadResource(picture);
    // Each round parks the node and takes it again. A reference added per placement and not given
    // back would leave the count at about 200 instead of 1.
    for (int32_t i = 0; i < 200; ++i) {
        UIRichTextMgr::DestroyRichImgTrans(image);
        EXPECT_EQ(UIRichTextMgr::CreateRichImgTrans(asset, parent, 0), image);
    }
    // Lets loads and releases still under way finish before the count is read.
    Tick(2);
    EXPECT_EQ(picture->GetRef(), 1);

    // An idle node that expires gives its picture back.
    UIRichTextMgr::DestroyRichImgTrans(image);
    // One second beyond the cache time, so the node has expired when the pool is checked.
    Step(1, UIRichTextMgr::RICH_TEXT_RES_ITEM_CACHE_TIME + 1);
    UIRichTextMgr::CheckAllCacheImgsToDestroy();
    EXPECT_FALSE(image);
    EXPECT_EQ(picture->GetRef(), 0);
}

}  // namespace
}  // namespace kavo::test
