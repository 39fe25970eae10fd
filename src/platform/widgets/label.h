#pragma once

#include <memory>
#include <string>

#include "platform/widgets/placed_text.h"
#include "platform/widgets/widget.h"

namespace kavo::widgets {

/// `Clamp` keeps the size and cuts the text with ".."; `ResizeHeight` keeps the width.
KAVO_ENUM(Overflow, Clamp, ResizeFreely, ResizeHeight);
/// `Automatic` follows the pivot.
KAVO_ENUM(Alignment, Automatic, Left, Center, Right);

/// A widget that shows text. Changes are processed when the size or the processed text is next asked for.
class Label final : public Widget {
public:
    /// As it was set, with its tags.
    const std::string& Text() const { return m_text; }
    /// Without emoji, characters beyond the Basic Multilingual Plane are dropped.
    void SetText(std::string text);
    /// With its tags and the line breaks of wrapping, and without what did not fit.
    std::string ProcessedText() const;
    /// Lays the text out now, which may change the size.
    void ProcessText();
    /// The room that the characters take.
    Vector2 PrintedSize() const { return Layout().m_size; }
    bool IsCut() const { return Layout().m_cut; }
    void MakePixelPerfect() override;

    /// The UTF-16 index in the processed text of the character at the point, or -1.
    int32_t CharacterIndexAt(Vector2 local_point) const { return Placed().IndexAt(local_point); }
    int32_t CharacterIndexAtWorld(Vector3 world_point) const;

    /// Empty for the default font.
    Ref<engine::Font> GetFont() const { return m_font; }
    void SetFont(Ref<engine::Font> font) { Change(m_font, font); }
    /// The font when it is a dynamic (true-type) one; else empty.
    Ref<engine::Font> DynamicFont() const;
    int32_t FontSize() const { return m_font_size; }
    void SetFontSize(int32_t size) { Change(m_font_size, size); }
    FontStyle GetFontStyle() const { return m_font_style; }
    void SetFontStyle(FontStyle style) { Change(m_font_style, style); }
    TextEffect GetEffect() const { return m_effect; }
    void SetEffect(TextEffect effect) { Restyle(m_effect, effect); }
    Color EffectColor() const { return m_effect_color; }
    void SetEffectColor(Color color) { Restyle(m_effect_color, color); }
    int32_t SpacingX() const { return m_spacing_x; }
    int32_t SpacingY() const { return m_spacing_y; }
    void SetSpacing(int32_t x, int32_t y);
    Alignment GetAlignment() const { return m_alignment; }
    void SetAlignment(Alignment alignment) { Change(m_alignment, alignment); }
    bool SupportsMarkup() const { return m_markup; }
    void SetSupportsMarkup(bool markup) { Change(m_markup, markup); }
    Overflow GetOverflow() const { return m_overflow; }
    void SetOverflow(Overflow overflow) { Change(m_overflow, overflow); }
    /// 0 for no limit.
    int32_t MaxLineCount() const { return m_max_lines; }
    void SetMaxLineCount(int32_t count) { Change(m_max_lines, count); }
    bool IsMultiLine() const { return m_max_lines != 1; }

    bool UsesEmoji() const { return m_use_emoji; }
    void SetUseEmoji(bool use) { Change(m_use_emoji, use); }
    /// The label's own provider, else the default one; null while emoji are off.
    std::shared_ptr<EmojiProvider> GetEmojiProvider() const;
    /// Ignored while emoji are off.
    void SetEmojiProvider(std::shared_ptr<EmojiProvider> provider);
    EmojiAlignment GetEmojiAlignment() const { return m_emoji_alignment; }
    void SetEmojiAlignment(EmojiAlignment alignment) { Change(m_emoji_alignment, alignment); }
    bool HasEmoji() const;

    /// Characters and emoji, without tags and line breaks.
    int32_t CharacterCount() const { return static_cast<int32_t>(Layout().m_items.size()); }
    /// Draws only the first characters, where they are in the whole text; nothing draws all.
    void SetRevealedCount(std::optional<int32_t> count);
    std::optional<int32_t> RevealedCount() const { return m_revealed; }
    void SetCaretShown(bool shown) { Restyle(m_caret, shown); }

    Ref<engine::Texture> MainTexture() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct TemplateFields;

    void Fill(Geometry& geometry) override;
    void Settle() override;
    bool IsSourceStale() const override;
    void MarkChanged() override;

    /// For changes that leave the layout as it is.
    template <class T>
    void Restyle(T& member, T value) {
        if (std::exchange(member, value) != value)
            Widget::MarkChanged();
    }

    const TextLayout& Layout() const;
    PlacedText Placed() const;
    TextSettings Settings() const;
    size_t DrawnCount() const;
    void PlaceEmojiWidget(Ref<engine::Texture> texture);
    void FollowWithEmojiWidget();

    std::string m_text;
    Ref<engine::Font> m_font;
    int32_t m_font_size = 20;
    FontStyle m_font_style = FontStyle::Normal;
    TextEffect m_effect = TextEffect::None;
    Color m_effect_color = kBlack;
    Vector2 m_effect_distance{1};
    int32_t m_spacing_x = 0;
    int32_t m_spacing_y = 0;
    Alignment m_alignment = Alignment::Automatic;
    bool m_markup = true;
    Overflow m_overflow = Overflow::ResizeFreely;
    int32_t m_max_lines = 0;

    bool m_use_emoji = false;
    std::shared_ptr<EmojiProvider> m_emoji_provider;
    EmojiAlignment m_emoji_alignment = EmojiAlignment::Center;
    Ref<TextureWidget> m_emoji_widget;
    bool m_has_emoji = false;

    std::optional<int32_t> m_revealed;
    bool m_caret = false;
    TextLayout m_layout;
    bool m_pending = true;
    uint32_t m_filled_version = 0;
};

}  // namespace kavo::widgets
