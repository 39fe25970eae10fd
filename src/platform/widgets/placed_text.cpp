#include "platform/widgets/placed_text.h"

#include "platform/widgets/glyph_source.h"

namespace kavo::widgets {
namespace {

/// As shares of the font size.
constexpr float kStrokeWidth = 0.07f;
constexpr float kUnderlineDrop = 0.14f;

}  // namespace

Vector2 PlacedText::LineOrigin(int32_t line) const {
    const Vector2 spare = m_box.Size() - Vector2(m_layout.m_line_widths[static_cast<size_t>(line)], m_layout.m_size.y);
    const float above_last =
        m_layout.m_size.y - m_layout.m_line_height - m_layout.m_line_pitch * static_cast<float>(line);
    return m_box.Min() + spare * m_alignment + Vector2(0, above_last);
}

Rect PlacedText::Cell(const TextItem& item) const {
    const Vector2 origin = LineOrigin(item.m_line);
    return {origin.x + item.m_x, origin.y, item.m_advance, m_layout.m_line_height};
}

int32_t PlacedText::IndexAt(Vector2 point) const {
    for (const TextItem& item : m_layout.m_items)
        if (Cell(item).Contains(point))
            return item.m_index;
    return -1;
}

void PlacedText::AddGlyphs(Geometry& geometry, Color color, size_t count) const {
    const auto items = std::span(m_layout.m_items).first(std::min(count, m_layout.m_items.size()));
    const auto size = static_cast<float>(m_layout.m_font_size);
    const float descent =
        m_layout.m_line_height - engine::GetFontMetrics().Ascent(m_layout.m_font, m_layout.m_font_size);
    const auto pen = [&](const TextItem& item) { return Cell(item).Min() + Vector2(0, descent); };
    const auto ink = [&](const TextItem& item) {
        return item.m_look.m_color ? *item.m_look.m_color * kWhite.WithAlpha(color.a) : color;
    };

    for (const TextItem& item : items) {
        if (item.m_picture || item.m_character < ' ')
            continue;
        const std::optional<Glyph> glyph =
            GetGlyphSource().Find(m_layout.m_font, item.m_character, m_layout.m_font_size, item.m_look.m_style);
        if (glyph) {
            const Rect box = Rect::FromMinMax(pen(item) + glyph->m_box.Min(), pen(item) + glyph->m_box.Max());
            geometry.Add(glyph->m_texture, MakeQuad(box, glyph->m_uv, ink(item)));
        }
    }
    // Lines have no texture, so they come last and cost one draw call between them.
    for (const TextItem& item : items) {
        if (item.m_look.m_underline) {
            const Rect line{pen(item).x, pen(item).y - size * kUnderlineDrop, item.m_advance, size * kStrokeWidth};
            geometry.Add({}, MakeQuad(line, {}, ink(item)));
        }
    }
}

std::vector<Quad> PlacedText::PictureQuads(EmojiAlignment alignment, size_t count) const {
    std::vector<float> excess(m_layout.m_line_widths.size());
    for (const TextItem& item : m_layout.m_items) {
        float& most = excess[static_cast<size_t>(item.m_line)];
        if (item.m_picture)
            most = std::max(most, item.m_picture->m_size.y - m_layout.m_line_height);
    }
    const float drop = alignment == EmojiAlignment::Top ? 0 : alignment == EmojiAlignment::Bottom ? 1 : 0.5f;

    std::vector<Quad> quads;
    for (const TextItem& item : std::span(m_layout.m_items).first(std::min(count, m_layout.m_items.size()))) {
        if (!item.m_picture)
            continue;
        const Vector2 size = item.m_picture->m_size;
        const Rect cell = Cell(item);
        const float top = cell.Max().y - excess[static_cast<size_t>(item.m_line)] * drop;
        quads.push_back(MakeQuad({cell.x, top - size.y, size.x, size.y}, item.m_picture->m_uv,
                                 kWhite.WithAlpha(item.m_look.m_color.value_or(kWhite).a)));
    }
    return quads;
}

Rect PlacedText::CaretRect() const {
    if (m_layout.m_line_widths.empty())
        return {};
    const Vector2 origin = LineOrigin(static_cast<int32_t>(m_layout.m_line_widths.size()) - 1);
    return {origin.x + m_layout.m_line_widths.back(), origin.y, static_cast<float>(m_layout.m_font_size) * kStrokeWidth,
            m_layout.m_line_height};
}

void AddEffect(Geometry& geometry, TextEffect effect, Vector2 distance, Color color) {
    if (effect < TextEffect::Shadow || effect > TextEffect::Outline8)
        return;
    std::array<Vector2, 8> offsets{{{1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (Vector2& offset : offsets)
        offset *= distance;
    const size_t count = effect == TextEffect::Shadow ? 1 : effect == TextEffect::Outline ? 4 : 8;
    geometry.AddBackdrop(std::span(offsets).first(count), color);
}

}  // namespace kavo::widgets
