#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/delegate.h"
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

/// A source calls this when glyphs that it gave out have moved or gone; all text is then built again, and
/// `FontTextureRebuilt` is raised for each font whose characters were requested.
void InvalidateGlyphs();
uint32_t GlyphVersion();

/// One character of a font at one size and style, in pixels from the pen on the baseline with y up, and where its
/// picture lies in the font's texture.
struct CharacterInfo {
    char32_t m_index = 0;
    int32_t m_size = 0;
    engine::FontStyle m_style = engine::FontStyle::Normal;
    float m_advance = 0;
    float m_min_x = 0;
    float m_max_x = 0;
    float m_min_y = 0;
    float m_max_y = 0;
    Vector2 m_uv_top_left{0};
    Vector2 m_uv_top_right{0};
    Vector2 m_uv_bottom_left{0};
    Vector2 m_uv_bottom_right{0};
};

/// Puts the pictures of the text's characters into the font's texture, so that they are there when drawn.
void RequestCharactersInTexture(Ref<engine::Font> font, std::string_view text, int32_t size,
                                engine::FontStyle style = engine::FontStyle::Normal);
/// False for a character that the font can neither draw nor advance over. A space has an advance and no picture.
bool GetCharacterInfo(Ref<engine::Font> font, char32_t character, CharacterInfo& info, int32_t size,
                      engine::FontStyle style = engine::FontStyle::Normal);
/// The texture of the font's newest glyphs; empty while they are plain boxes.
Ref<engine::Texture> FontTexture(Ref<engine::Font> font);
/// Raised with a font when the pictures that it gave out have moved, so that text using it must be laid out again.
Delegate<void(Ref<engine::Font>)>& FontTextureRebuilt();

/// A font that the engine brings: "Arial.ttf" is the system's default font. Empty for any other name.
Ref<engine::Font> BuiltinFont(std::string_view name);

}  // namespace kavo::widgets
