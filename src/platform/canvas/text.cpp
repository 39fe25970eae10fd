/*
 * Lays text out for drawing and for measuring through the same settings, so that a preferred size
 * matches what Fill draws; the calls differ only in the room they allow. TextGenerator runs the
 * same layout with settings handed to it.
 */
#include "platform/canvas/text.h"

#include "base/utf16.h"
#include "platform/widgets/glyph_source.h"
#include "platform/widgets/pivot.h"
#include "platform/widgets/placed_text.h"

namespace kavo::canvas {

using widgets::kUnlimited;

float Text::PreferredWidth() const {
    return LayOut(Vector2(kUnlimited)).m_size.x;
}

// Wraps at the present width but sets no limit on the height, so truncation takes no lines out of
// the measure.
float Text::PreferredHeight() const {
    return LayOut({GetRectTransform()->Size().x, kUnlimited}).m_size.y;
}

widgets::TextSettings Text::GenerationSettings(Vector2 size) const {
    // A side whose flag is off gets unlimited room whatever the size: without m_wrap, a width of
    // 100 has no effect.
    return {.m_font = m_font,
            .m_size = m_font_size,
            .m_style = m_font_style,
            .m_color_tags = m_rich_text,
            .m_room = {m_wrap ? size.x : kUnlimited, m_truncate ? size.y : kUnlimited}};
}

widgets::TextLayout Text::LayOut(Vector2 size) const {
    return widgets::LayOutText(ToUtf16(m_text), GenerationSettings(size));
}

void Text::Fill(widgets::Geometry& geometry, const Rect& rect) {
    // Anchors are numbered as pivots are.
    const Vector2 alignment = widgets::PivotOffset(static_cast<widgets::Pivot>(m_alignment));
    const widgets::TextLayout layout = LayOut(rect.Size());
    widgets::PlacedText(layout, rect, alignment).AddGlyphs(geometry, GetColor());
}

uint64_t Text::SourceVersion() const {
    return widgets::GlyphVersion();
}

void TextGenerator::Populate(std::string_view text, const widgets::TextSettings& settings) {
    m_layout = widgets::LayOutText(ToUtf16(text), settings);
}

}  // namespace kavo::canvas
