#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fight/ui/rich_text/ui_rich_text_parser.h"
#include "platform/canvas/mesh_graphic.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/text.h"
#include "platform/widgets/glyph_source.h"

namespace kavo::KavoGame {

class UIRichTextRes;
struct RichTextFields;

KAVO_ENUM(HorizontalWrapMode, Wrap, Overflow);
KAVO_ENUM(VerticalWrapMode, Truncate, Overflow);

/// The fight UI's text graphic. It lays out its markup (inline emoji, links, colours with a vertical gradient, sizes,
/// underline, bold, italic, strike-through, line breaks) itself, one character at a time with no word wrapping, and
/// builds its own mesh, with an optional outline behind every glyph. A click on a link calls `onLinkClick` with the
/// link's argument.
///
/// A change lays the text out at once; the engine builds the mesh after the frame's late updates, and the emoji nodes
/// are placed in the next update.
class UIRichText final : public canvas::MeshGraphic, public canvas::PointerHandler, public canvas::DimensionsListener {
public:
    using DelegateUIRichTextEvent = std::function<void(const std::string&)>;

    enum class CharType : int32_t { Normal = 0, UnderWire = 1, DeleteWire = 2 };
    enum class WireType : int32_t { UnderWire = 0, DeleteWire = 1 };

    /// One quad: a glyph, an underline or a strike-through. Vertices are top left, top right, bottom right, bottom
    /// left.
    struct CharData {
        CharType cType = CharType::Normal;
        std::array<canvas::UIVertex, 4> vertices;
    };
    /// An inline emoji; x and y end as its centre in the component's space.
    struct AssetData {
        int32_t emojiId = 0;
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };
    /// An underline or strike-through segment of one line.
    struct WireData {
        WireType wireType = WireType::UnderWire;
        float beginX = 0;
        float endX = 0;
        Color uColor = kBlack;
    };
    /// The part of a link on one line.
    struct LinkData {
        /// x and y are the minimum corner.
        Rect rect;
        std::string arg;
    };

    /// One laid-out line. Until it is finished, positions are relative to its left edge and its glyphs' baseline.
    class LineData {
    public:
        LineData(const UIRichText& owner, float lineHeight) : height(lineHeight), richTextComp(&owner) {}

        void AddCharData(char16_t character, const widgets::CharacterInfo& info, float beginX, float endX, Color top,
                         Color bottom);
        void AddAssetData(AssetData data, float atX);
        /// False when the segment is empty and added nothing.
        bool AddWireData(const WireData& wire);
        /// Moves everything into the component's space once the line's place is known.
        void OnFinish();
        void OnPopulateCharMesh(canvas::VertexHelper& helper) const;

        /// Left edge and top edge.
        float x = 0;
        float y = 0;
        /// The depth of the line's vertices and images.
        float z = 0;
        float width = 0;
        float height = 0;
        float charMaxHeight = 0;
        float charMinY = 0;
        float charMaxY = 0;
        const UIRichText* richTextComp;
        std::vector<CharData> charDatas;
        std::vector<AssetData> assetDatas;
        std::vector<LinkData> linkDatas;
    };

    /// The state of one layout pass as it walks the parsed text.
    struct CalcCharData {
        int32_t i = 0;
        ERTF_Type blockType = ERTF_Type::Char;
        int32_t blockLen = 1;
        float charX = 0;
        float charW = 0;
        /// The top and bottom colour of the glyphs that follow.
        Color sclr = kBlack;
        Color eclr = kBlack;
        float advanceX = 0;
        float offcharX = 0;
        engine::FontStyle fontStyle = engine::FontStyle::Normal;
        int32_t fontSize = 0;
        bool isSpaceOrTabChar = false;
        std::optional<WireData> underWireData;
        std::optional<WireData> deleteWireData;
        std::optional<AssetData> assetData;
        std::optional<LinkData> linkData;
        /// The line being filled, the last of the component's.
        LineData* linedata = nullptr;
    };

    DelegateUIRichTextEvent onLinkClick;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    Ref<engine::Font> GetFont() const { return m_Font; }
    void SetFont(Ref<engine::Font> font);
    int32_t FontSize() const { return m_FontSize; }
    /// A size below 1 is stored as 1.
    void SetFontSize(int32_t size);
    float LineHeght() const { return m_LineHeght; }
    void SetLineHeght(float height);
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    float OffCharX() const { return m_OffCharX; }
    void SetOffCharX(float offset);
    int32_t MaxChars() const { return m_MaxChars; }
    /// A negative count is stored as 0.
    void SetMaxChars(int32_t count);
    bool IsCustomWidthToNewLine() const { return m_IsCustomWidthToNewLine; }
    void SetIsCustomWidthToNewLine(bool custom);
    float CustomWidthToNewLine() const { return m_CustomWidthToNewLine; }
    void SetCustomWidthToNewLine(float width);
    bool IsNeedOutLine() const { return m_IsNeedOutLine; }
    void SetIsNeedOutLine(bool outline);
    Color OutLineColor() const { return m_OutLineColor; }
    void SetOutLineColor(Color color);
    Color TextColor() const { return m_TColor; }
    void SetTextColor(Color color);
    bool IsAutoAdaptiveWidthHeight() const { return m_IsAutoAdaptiveWidthHeight; }
    void SetIsAutoAdaptiveWidthHeight(bool adaptive);
    HorizontalWrapMode HorizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    canvas::TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(canvas::TextAnchor alignment);
    /// Kept for callers only: the markup is read whatever it says.
    bool EnableRichText() const { return m_EnableRichText; }
    void SetEnableRichText(bool enable);

    /// Cuts the markup to `maxChars` UTF-16 units, tags and all, and parses it.
    void ParseText();
    /// Lays the parsed text out into lines again and has the mesh built again.
    void UpdateLines();

    const std::vector<LineData>& Lines() const { return m_Lines; }
    const std::vector<Ref<UIRichTextRes>>& RichReses() const { return m_richReses; }
    const std::u16string& ParsedText() const { return m_ParsedText; }
    float PreferredWidth() const override { return m_PreferredWidth; }
    float PreferredHeight() const override { return m_PreferredHeight; }
    Ref<engine::Texture> MainTexture() const override;

    /// Hands the emoji nodes back to the cache, takes nodes for the current emoji, and fits the rectangle to the
    /// text when asked.
    void UpdateAssetGo();
    void ClearAssetGoEx();
    /// Destroys the active emoji nodes below the component without the cache.
    void ClearAssetGo();
    void PreLoadAsset() {}
    void FontTextureRebuilt(Ref<engine::Font> font);

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnDimensionsChanged() override { UpdateLines(); }

    void OnPointerClick(const canvas::PointerEvent& event) override;
    void OnPointerDown(const canvas::PointerEvent&) override {}
    void OnPointerUp(const canvas::PointerEvent&) override {}
    void OnBeginDrag(const canvas::PointerEvent&) override { m_IsDrag = true; }
    void OnEndDrag(const canvas::PointerEvent&) override { m_IsDrag = false; }
    uint32_t HandledEvents() const override { return canvas::kPress | canvas::kDragging; }

protected:
    void OnPopulateMesh(canvas::VertexHelper& helper, const Rect& rect) override;

private:
    friend struct RichTextFields;

    /// Each gives whether the tag took effect; one that did not is laid out as text.
    bool OnTag(CalcCharData& calc, const RtfParsedItem& item);
    void OnColor(CalcCharData& calc, const RtfParsedItem& item) const;
    void SplitUnderline(CalcCharData& calc) const;
    /// Ends the line when the character is a line feed or does not fit; true when the text is full.
    bool CalcNewLine(CalcCharData& calc, char16_t character, float& totalWidth, float& totalHeight);
    void OpenLine(CalcCharData& calc);
    void CalcAlign();

    std::string m_Text;
    Ref<engine::Font> m_Font;
    int32_t m_FontSize = 28;
    float m_LineHeght = 40;
    float m_LineSpacing = 0;
    float m_OffCharX = 8;
    int32_t m_MaxChars = 1000;
    bool m_IsCustomWidthToNewLine = false;
    float m_CustomWidthToNewLine = 100;
    bool m_IsNeedOutLine = false;
    Color m_OutLineColor = kBlack;
    Color m_TColor = kBlack;
    bool m_IsAutoAdaptiveWidthHeight = false;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Overflow;
    canvas::TextAnchor m_Alignment = canvas::TextAnchor::UpperLeft;
    bool m_EnableRichText = true;
    std::vector<LineData> m_Lines;
    std::vector<Ref<UIRichTextRes>> m_richReses;
    float m_PreferredHeight = 0;
    float m_PreferredWidth = 0;
    RtfParsedMap m_ParsedDict;
    std::u16string m_ParsedText;
    bool m_IsFontTextureDirty = false;
    bool m_IsPopulateMeshDone = false;
    bool m_IsDrag = false;

    /// The glyphs of underline and strike-through quads, at the base size, read once per pass.
    widgets::CharacterInfo m_wireGlyph;
    float m_wireThickness = 0;
    /// The rectangle's size during a pass.
    Vector2 m_rectSize{0};
};

}  // namespace kavo::KavoGame
