#pragma once

#include "platform/widgets/geometry.h"
#include "platform/widgets/text_layout.h"

/// Turns laid-out text into quads.
namespace kavo::widgets {

/// A layout placed in a box. `alignment` runs from (0, 0) for the bottom left to (1, 1) for the top right.
class PlacedText {
public:
    PlacedText(const TextLayout& layout, const Rect& box, Vector2 alignment)
        : m_layout(layout), m_box(box), m_alignment(alignment) {}

    /// The index in the processed text of the character at the point, or -1.
    int32_t IndexAt(Vector2 point) const;
    /// Adds the characters among the first `count` items. A colour tag replaces `color` but keeps its alpha.
    void AddGlyphs(Geometry& geometry, Color color, size_t count = std::numeric_limits<size_t>::max()) const;
    /// The emoji among the first `count` items.
    std::vector<Quad> PictureQuads(EmojiAlignment alignment, size_t count) const;
    /// A thin bar behind the last character.
    Rect CaretRect() const;

private:
    /// The bottom left corner of a line.
    Vector2 LineOrigin(int32_t line) const;
    Rect Cell(const TextItem& item) const;

    const TextLayout& m_layout;
    Rect m_box;
    Vector2 m_alignment;
};

KAVO_ENUM(TextEffect, None, Shadow, Outline, Outline8);

/// Puts a shadow or an outline behind everything in `geometry`.
void AddEffect(Geometry& geometry, TextEffect effect, Vector2 distance, Color color);

}  // namespace kavo::widgets
