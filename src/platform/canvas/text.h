#pragma once

#include <string>

#include "platform/canvas/graphic.h"
#include "platform/widgets/text_layout.h"

namespace kavo::canvas {

KAVO_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
          LowerRight);

/// A graphic that shows plain text.
class Text : public Graphic {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { Change(m_text, std::move(text)); }
    /// Empty for the default font.
    Ref<engine::Font> GetFont() const { return m_font; }
    void SetFont(Ref<engine::Font> font) { Change(m_font, font); }
    int32_t FontSize() const { return m_font_size; }
    void SetFontSize(int32_t size) { Change(m_font_size, size); }
    engine::FontStyle GetFontStyle() const { return m_font_style; }
    TextAnchor GetAlignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { Change(m_alignment, alignment); }

    /// Without wrapping.
    float PreferredWidth() const override;
    /// At the rectangle's width.
    float PreferredHeight() const override;
    /// How this text is laid out in a rectangle of that size.
    widgets::TextSettings GenerationSettings(Vector2 size) const;

protected:
    void Fill(widgets::Geometry& geometry, const Rect& rect) override;
    uint64_t SourceVersion() const override;

private:
    friend struct TemplateFields;

    widgets::TextLayout LayOut(Vector2 size) const;

    std::string m_text;
    Ref<engine::Font> m_font;
    int32_t m_font_size = 14;
    engine::FontStyle m_font_style = engine::FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_wrap = true;
    /// Leaves out the lines that do not fit the height.
    bool m_truncate = true;
    /// Reads colour tags such as "<color=#FFFFFF00>", whose clear characters still take their room.
    bool m_rich_text = true;
};

/// Lays out a text that is not shown, to learn how much of it would be.
class TextGenerator {
public:
    void Populate(std::string_view text, const widgets::TextSettings& settings);
    /// In UTF-16 units.
    int32_t VisibleCharacterCount() const { return m_layout.m_shown_length; }

private:
    widgets::TextLayout m_layout;
};

}  // namespace kavo::canvas
