#pragma once

#include <memory>
#include <optional>

#include "platform/engine/maths.h"
#include "platform/engine/render/font.h"

namespace kavo::widgets {

/// The picture of one character.
struct Glyph {
    Ref<engine::Texture> m_texture;
    /// From the pen on the baseline, with y up, in the unit of the font size.
    Rect m_box;
    Rect m_uv;
};

/// Where text gets its pictures from. The presenter sets one that goes with its `FontMetrics`.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;

    /// Nothing for a character that draws nothing. An empty font is the default one.
    virtual std::optional<Glyph> Find(Ref<engine::Font> font, char32_t character, int32_t size,
                                      engine::FontStyle style) = 0;
    /// The texture that new glyphs go into.
    virtual Ref<engine::Texture> GetTexture() const { return {}; }
};

/// Until another is set, every character is a plain box.
GlyphSource& GetGlyphSource();
void SetGlyphSource(std::shared_ptr<GlyphSource> source);

/// A source calls this when glyphs that it gave out have moved or gone; all text is then built again.
void InvalidateGlyphs();
uint32_t GlyphVersion();

}  // namespace kavo::widgets
