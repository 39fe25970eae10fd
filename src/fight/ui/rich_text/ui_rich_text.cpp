/*
 * Turns tagged text into positioned lines in three stages. ParseText fills m_ParsedText and
 * m_ParsedDict, which gives the tag that begins at an index; UpdateLines walks the units, applies
 * tags and breaks lines; CalcAlign places the finished lines. Setters store a value and rerun the
 * layout, and some parse again before it. The state of a walk is kept in one CalcCharData: charX
 * is the pen within the line, while totalWidth already includes the character being tested.
 */
#include "fight/ui/rich_text/ui_rich_text.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/parse.h"
#include "base/utf16.h"
#include "fight/ui/rich_text/ui_rich_text_mgr.h"

namespace kavo::KavoGame {
namespace {

using engine::FontStyle;

// The solid block that is stretched into underlines and strike-throughs. UpdateLines requests it
// by a string of its own, so both have to change together.
constexpr char32_t kWireGlyph = U'\u2587';

/// The style after "<b>", "</b>", "<i>" and "</i>", by the style before.
constexpr FontStyle kStyles[4][4] = {
    {FontStyle::Bold, FontStyle::Normal, FontStyle::Italic, FontStyle::Normal},
    {FontStyle::Bold, FontStyle::Normal, FontStyle::BoldAndItalic, FontStyle::Bold},
    {FontStyle::BoldAndItalic, FontStyle::Italic, FontStyle::Italic, FontStyle::Normal},
    {FontStyle::Bold, FontStyle::Italic, FontStyle::Italic, FontStyle::Bold},
};

// The four style tags must stay consecutive in ERTF_Type, in the order of the table's columns.
// "<i>" is column 2, so in the row for Bold it gives BoldAndItalic.
int32_t StyleColumn(ERTF_Type type) {
    return static_cast<int32_t>(type) - static_cast<int32_t>(ERTF_Type::Bold);
}

// The text is walked by UTF-16 units, so a character above U+FFFF comes as two surrogates, and
// UpdateLines shows each as '*'.
bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

std::optional<int32_t> HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

/// Each channel from its digits, over `scale`; nothing unless every character is a hexadecimal digit.
std::optional<Color> ReadColor(std::string_view digits, int32_t per_channel, float scale) {
    // Two digits a channel need exactly six: "FF8000" over 255 gives 1, about 0.502 and 0. The
    // check also keeps the substr calls below within the text.
    if (CountOf(digits) != 3 * per_channel)
        return std::nullopt;
    Color color = kWhite;
    float* const channels[] = {&color.r, &color.g, &color.b};
    for (int32_t channel = 0; channel < 3; ++channel) {
        int32_t value = 0;
        for (const char c : digits.substr(static_cast<size_t>(channel * per_channel), per_channel)) {
            const std::optional<int32_t> digit = HexDigit(c);
            if (!digit)
                return std::nullopt;
            value = value * 16 + *digit;
        }
        *channels[channel] = static_cast<float>(value) / scale;
    }
    return color;
}

void SetXMax(Rect& rect, float xMax) {
    rect.width = xMax - rect.x;
}

}  // namespace

void UIRichText::SetText(std::string text) {
    m_Text = std::move(text);
    // Parsing comes first, since the layout reads only the parsed text.
    ParseText();
    UpdateLines();
}

void UIRichText::SetFont(Ref<engine::Font> font) {
    m_Font = font;
    UpdateLines();
}

void UIRichText::SetFontSize(int32_t size) {
    m_FontSize = std::max(size, 1);
    UpdateLines();
}

void UIRichText::SetLineHeght(float height) {
    m_LineHeght = height;
    UpdateLines();
}

void UIRichText::SetLineSpacing(float spacing) {
    m_LineSpacing = spacing;
    UpdateLines();
}

void UIRichText::SetOffCharX(float offset) {
    m_OffCharX = offset;
    UpdateLines();
}

void UIRichText::SetMaxChars(int32_t count) {
    m_MaxChars = std::max(count, 0);
    ParseText();
    UpdateLines();
}

void UIRichText::SetIsCustomWidthToNewLine(bool custom) {
    m_IsCustomWidthToNewLine = custom;
    UpdateLines();
}

void UIRichText::SetCustomWidthToNewLine(float width) {
    m_CustomWidthToNewLine = width;
    UpdateLines();
}

void UIRichText::SetIsNeedOutLine(bool outline) {
    m_IsNeedOutLine = outline;
    UpdateLines();
}

void UIRichText::SetOutLineColor(Color color) {
    m_OutLineColor = color;
    // Without an outline the colour is not drawn, so storing it is enough until SetIsNeedOutLine
    // lays out again.
    if (m_IsNeedOutLine)
        UpdateLines();
}

void UIRichText::SetTextColor(Color color) {
    m_TColor = color;
    ParseText();
    UpdateLines();
}

void UIRichText::SetIsAutoAdaptiveWidthHeight(bool adaptive) {
    m_IsAutoAdaptiveWidthHeight = adaptive;
    UpdateLines();
}

void UIRichText::SetHorizontalOverflow(HorizontalWrapMode mode) {
    m_HorizontalOverflow = mode;
    UpdateLines();
}

void UIRichText::SetVerticalOverflow(VerticalWrapMode mode) {
    m_VerticalOverflow = mode;
    UpdateLines();
}

void UIRichText::SetAlignment(canvas::TextAnchor alignment) {
    m_Alignment = alignment;
    UpdateLines();
}

void UIRichText::SetEnableRichText(bool enable) {
    m_EnableRichText = enable;
    ParseText();
    UpdateLines();
}

void UIRichText::ParseText() {
    if (m_Text.empty()) {
        // Both results are emptied, or UpdateLines would lay out the previous text.
        m_ParsedText.clear();
        m_ParsedDict = {};
        return;
    }
    std::u16string units = ToUtf16(m_Text);
    // The limit counts UTF-16 units before parsing, tags included: 5 units of "<b>Hello" are
    // "<b>He". The inner maximum stops a negative value from becoming a huge size.
    units.resize(std::min(units.size(), static_cast<size_t>(std::max(m_MaxChars, 0))));
    m_ParsedText = UIRichTextParser::Parse(std::u16string_view(units), m_ParsedDict);
}

void UIRichText::UpdateLines() {
    m_Lines.clear();
    m_PreferredWidth = 0;
    m_PreferredHeight = 0;
    // Without a font there are no lines, and both preferred sizes stay 0.
    if (!m_Font)
        return;

    float totalWidth = 0;
    float totalHeight = 0;
    m_rectSize = GetRectTransform()->Size();
    widgets::RequestCharactersInTexture(m_Font, "\u2587_", m_FontSize);
    widgets::CharacterInfo underscore;
    widgets::GetCharacterInfo(m_Font, U'_', underscore, m_FontSize);
    // The font's underscore sets how thick wires are: from -3 to -1 it gives 2.
    m_wireThickness = underscore.m_max_y - underscore.m_min_y;
    m_wireGlyph = {};
    widgets::GetCharacterInfo(m_Font, kWireGlyph, m_wireGlyph, m_FontSize);

    CalcCharData calc;
    calc.fontSize = m_FontSize;
    calc.sclr = m_TColor;
    calc.eclr = m_TColor;
    const int32_t length = CountOf(m_ParsedText);
    if (length > 0)
        OpenLine(calc);
    std::string utf8;
    for (calc.i = 0; calc.i < length; ++calc.i) {
        // A tag that OnTag refuses falls through, and its first unit is laid out like any other
        // character.
        if (const RtfParsedItem* item = m_ParsedDict.Find(calc.i)) {
            calc.blockType = item->type;
            calc.blockLen = item->length;
            // An image takes its place as a character does.
            if (OnTag(calc, *item) && item->type != ERTF_Type::Img)
                continue;
        } else {
            calc.blockType = ERTF_Type::Char;
            calc.blockLen = 1;
        }

        const char16_t unit = m_ParsedText[static_cast<size_t>(calc.i)];
        const char16_t character = IsSurrogate(unit) ? u'*' : unit;
        utf8.clear();
        AppendCodePoint(utf8, character);
        widgets::RequestCharactersInTexture(m_Font, utf8, calc.fontSize, calc.fontStyle);
        widgets::CharacterInfo info;
        widgets::GetCharacterInfo(m_Font, character, info, calc.fontSize, calc.fontStyle);
        // For an image charW already holds the image's width from OnTag, and the metrics of the
        // unit at the tag's start must not replace it.
        if (!calc.assetData) {
            // Spaces and tabs move the pen but get no quad, so they do not raise the line's height
            // either.
            calc.isSpaceOrTabChar = character == u' ' || character == u'\t';
            calc.charW = info.m_advance;
        }
        calc.advanceX = calc.charW + m_OffCharX;
        calc.offcharX = m_OffCharX;
        totalWidth += calc.advanceX;

        // Has to come before anything is placed, since it may open a new line and set charX back
        // to 0. When it returns true there is no current line any more, and the walk must stop.
        if (CalcNewLine(calc, character, totalWidth, totalHeight))
            break;

        if (calc.assetData) {
            calc.linedata->AddAssetData(*calc.assetData, calc.charX);
            calc.i += calc.blockLen - 1;
            calc.assetData.reset();
        } else if (!calc.isSpaceOrTabChar) {
            calc.linedata->AddCharData(character, info, calc.charX + info.m_min_x, calc.charX + info.m_max_x, calc.sclr,
                                       calc.eclr);
        }
        calc.charX += calc.charW + calc.offcharX;
    }

    // Three closed lines of 20 with a spacing of 4 add up to 72; the spacing after the last is
    // taken off, which leaves 68. With no closed line the maximum prevents a negative height.
    m_PreferredHeight = std::max(totalHeight - m_LineSpacing, 0.0f);
    CalcAlign();
    SetVerticesDirty();
}

void UIRichText::OpenLine(CalcCharData& calc) {
    // The pointer is set anew for every line, so it stays right even if the container moves its
    // elements. m_LineHeght is the height that the line starts from.
    calc.linedata = &m_Lines.emplace_back(*this, m_LineHeght);
}

// Applies one tag to the state of the walk. True means that the tag was used; false leaves the
// state alone, and the tag is shown as text, for instance a closing link or wire that was not
// opened.
bool UIRichText::OnTag(CalcCharData& calc, const RtfParsedItem& item) {
    LineData& line = *calc.linedata;
    // The pen already stands behind the last character's offset: at 42 with an offset of 2, the
    // span ends at 40.
    const float end = calc.charX - m_OffCharX;
    switch (item.type) {
        case ERTF_Type::Img: {
            const std::optional<int32_t> id = TryParseInt(item.value);
            if (!id)
                return false;
            AssetData asset{.emojiId = *id};
            UIRichTextMgr::FetchRichImgResDetail(asset);
            calc.charW = asset.width;
            calc.assetData = asset;
            // The character step places the image and steps over the tag.
            return true;
        }
        case ERTF_Type::Url:
            calc.linkData = LinkData{.rect = {calc.charX, 0, 0, 0}, .arg = item.value};
            break;
        case ERTF_Type::Url_end:
            if (!calc.linkData)
                return false;
            SetXMax(calc.linkData->rect, end);
            line.linkDatas.push_back(std::move(*calc.linkData));
            calc.linkData.reset();
            // The end of a link also drops a colour that was set before or inside it.
            calc.sclr = m_TColor;
            calc.eclr = m_TColor;
            break;
        case ERTF_Type::Color:
            OnColor(calc, item);
            break;
        case ERTF_Type::Color_end:
            // The colours change before the split, because the new underline part takes its colour
            // from sclr.
            calc.sclr = m_TColor;
            calc.eclr = m_TColor;
            SplitUnderline(calc);
            break;
        case ERTF_Type::Size: {
            const std::optional<int32_t> size = TryParseInt(item.value);
            if (!size)
                return false;
            calc.fontSize = std::max(*size, 1);
            break;
        }
        case ERTF_Type::Size_end:
            // Sizes do not nest: the end tag returns to the component's size, not to that of an
            // outer tag.
            calc.fontSize = m_FontSize;
            break;
        case ERTF_Type::Underline:
            calc.underWireData = WireData{.wireType = WireType::UnderWire, .beginX = calc.charX, .uColor = calc.sclr};
            break;
        case ERTF_Type::Deleteline:
            // A strike-through keeps the component's colour, whatever the tags say.
            calc.deleteWireData = WireData{.wireType = WireType::DeleteWire, .beginX = calc.charX, .uColor = m_TColor};
            break;
        case ERTF_Type::Underline_end:
        case ERTF_Type::Deleteline_end: {
            // A reference, so that the reset below clears the wire in the walk's state and not a
            // copy.
            std::optional<WireData>& wire =
                item.type == ERTF_Type::Underline_end ? calc.underWireData : calc.deleteWireData;
            if (!wire)
                return false;
            wire->endX = end;
            line.AddWireData(*wire);
            wire.reset();
            break;
        }
        case ERTF_Type::Bold:
        case ERTF_Type::Bold_end:
        case ERTF_Type::Italic:
        case ERTF_Type::Italic_end:
            calc.fontStyle = kStyles[static_cast<int32_t>(calc.fontStyle)][StyleColumn(item.type)];
            break;
        default:
            return false;
    }
    // Stops on the tag's last unit, and the loop's increment leaves it: a tag of 3 units at index
    // 4 moves to 6, and the walk goes on at 7.
    calc.i += item.length - 1;
    return true;
}

void UIRichText::OnColor(CalcCharData& calc, const RtfParsedItem& item) const {
    const std::string_view digits = item.value;
    // The length of the whole tag selects the notation. Digits that cannot be read leave the
    // colours as they were, but OnTag still steps over the tag.
    switch (item.length) {
        case UIRichTextParser::FIXED_LEN_COLOR_BLOCK_MIN:
            // One digit a channel, over 16: "F" is 0.9375.
            if (const std::optional<Color> color = ReadColor(digits, 1, 16)) {
                calc.sclr = *color;
                calc.eclr = *color;
            }
            break;
        case UIRichTextParser::FIXED_LEN_COLOR_BLOCK:
            if (const std::optional<Color> color = ReadColor(digits, 2, 255)) {
                calc.sclr = *color;
                calc.eclr = *color;
            }
            break;
        case UIRichTextParser::FIXED_LEN_COLOR_MORPH_BLOCK: {
            // Six digits for the top and the rest for the bottom. The minimum keeps substr from
            // throwing on a shorter value, and both halves must be readable for either to count.
            const std::optional<Color> top = ReadColor(digits.substr(0, 6), 2, 255);
            const std::optional<Color> bottom = ReadColor(digits.substr(std::min<size_t>(6, digits.size())), 2, 255);
            if (top && bottom) {
                calc.sclr = *top;
                calc.eclr = *bottom;
            }
            break;
        }
        default:
            break;
    }
    SplitUnderline(calc);
}

void UIRichText::SplitUnderline(CalcCharData& calc) const {
    if (!calc.underWireData)
        return;
    const float end = calc.charX - m_OffCharX;
    calc.underWireData->endX = end;
    // The part so far keeps its old colour, and the next begins where it ends, so there is no gap.
    // If it was refused because no character has followed the tag yet, the next part begins at the
    // pen.
    const bool added = calc.linedata->AddWireData(*calc.underWireData);
    calc.underWireData =
        WireData{.wireType = WireType::UnderWire, .beginX = added ? end : calc.charX, .uColor = calc.sclr};
}

bool UIRichText::CalcNewLine(CalcCharData& calc, char16_t character, float& totalWidth, float& totalHeight) {
    // The width tested includes the current character without its offset. At a limit of 100 with
    // an offset of 2, a total of 102 breaks: a character that would fill the line exactly moves
    // on.
    const float width = m_IsCustomWidthToNewLine ? m_CustomWidthToNewLine : m_rectSize.x;
    const bool lineFeed = character == u'\n';
    // Any character may end a line: there is no word wrapping.
    if (!lineFeed && !(m_HorizontalOverflow == HorizontalWrapMode::Wrap && totalWidth - m_OffCharX >= width))
        return false;

    LineData& line = *calc.linedata;
    // Takes off the character that caused the break and the offset before it: a total of 102 with
    // an advance of 12 and an offset of 2 leaves 88.
    line.width = std::max(totalWidth - calc.advanceX - m_OffCharX, 0.0f);
    const float end = calc.charX - m_OffCharX;
    // An open wire is drawn up to here and goes on from 0 on the next line, so each line holds its
    // own part.
    for (std::optional<WireData>* wire : {&calc.underWireData, &calc.deleteWireData}) {
        if (!*wire)
            continue;
        (*wire)->endX = end;
        line.AddWireData(**wire);
        (*wire)->beginX = 0;
    }
    if (calc.linkData) {
        SetXMax(calc.linkData->rect, end);
        // Copied and not moved, because the link stays open and continues at the start of the next
        // line.
        line.linkDatas.push_back(*calc.linkData);
        calc.linkData->rect = {};
    }

    totalHeight += line.height;
    // The line that does not fit is dropped whole. In a height of 50, lines of 20 with a spacing
    // of 4 reach 20, 44 and 68, so two remain.
    if (m_VerticalOverflow == VerticalWrapMode::Truncate && totalHeight > m_rectSize.y) {
        m_Lines.pop_back();
        calc.linedata = nullptr;
        return true;
    }
    totalHeight += m_LineSpacing;
    m_PreferredWidth = std::max(m_PreferredWidth, line.width);

    calc.charX = 0;
    if (lineFeed) {
        // With the advance and offset at 0, the step at the end of the loop leaves the pen at the
        // line's start.
        totalWidth = 0;
        calc.charW = 0;
        calc.offcharX = 0;
    } else {
        // The character moves to the new line.
        totalWidth = calc.advanceX;
    }
    // A line feed at the very end therefore opens no empty line behind it.
    if (calc.i != CountOf(m_ParsedText) - 1)
        OpenLine(calc);
    return false;
}

void UIRichText::CalcAlign() {
    const Ref<canvas::RectTransform> rect = GetRectTransform();
    const Vector2 size = rect->Size();
    const Vector2 pivot = rect->GetPivot();
    // Relies on the anchors being numbered row by row, three to a row: 5 is row 1 and column 2,
    // middle right.
    const int32_t anchor = static_cast<int32_t>(m_Alignment);
    const int32_t row = anchor / 3;
    const int32_t column = anchor % 3;

    // A block taller than the rectangle stays at its top.
    float top = (1 - pivot.y) * size.y;
    // With a height of 100 and a pivot of 0.5 the top is 50. A block of 40 in the middle row
    // starts at 20; one of 120 would start at 60 and is held at 50.
    if (row == 1)
        top = std::min(top, top - (size.y - m_PreferredHeight) / 2);
    else if (row == 2)
        top = std::min(top, top - (size.y - m_PreferredHeight));

    for (LineData& line : m_Lines) {
        float x = -pivot.x * size.x;
        if (column == 1)
            x += (size.x - line.width) / 2;
        else if (column == 2)
            x = size.x - line.width - pivot.x * size.x;
        line.x = x;
        line.y = top;
        // Needs x and y set just above, and moves the line's content for good.
        line.OnFinish();
        // Uses the line's own height, which a tall glyph or image may have raised above
        // m_LineHeght.
        top -= line.height + m_LineSpacing;
    }
}

}  // namespace kavo::KavoGame
