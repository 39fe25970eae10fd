#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/font.h"
#include "platform/widgets/glyph_source.h"

struct FT_Bitmap_;
struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace kavo::desktop {

/// Measures and draws characters with FreeType, and packs their pictures into textures. A character comes from the
/// first that has it of the font's own file and the files of the settings "screen.font" and "screen.fallback_font".
class Fonts final : public engine::FontMetrics, public widgets::GlyphSource {
public:
    /// Raises `Error` when neither of the system's fonts can be read.
    Fonts();
    ~Fonts() override;

    float Advance(Ref<engine::Font> font, char32_t character, int32_t size, engine::FontStyle style) override;
    std::optional<widgets::Glyph> Find(Ref<engine::Font> font, char32_t character, int32_t size,
                                       engine::FontStyle style) override;
    Ref<engine::Texture> GetTexture() const override { return m_pages.empty() ? nullptr : m_pages.back(); }

    /// Between pictures: starts over when the textures have become too many.
    void Trim();

private:
    struct Face {
        /// FreeType reads it for as long as the face is open.
        std::shared_ptr<const Bytes> m_file;
        std::shared_ptr<FT_FaceRec_> m_face;
    };
    struct Character {
        /// In pixels at the size that it is drawn at.
        float m_advance = 0;
        bool m_drawn = false;
        std::optional<widgets::Glyph> m_glyph;
    };
    using Key = std::tuple<uint64_t, char32_t, int32_t, engine::FontStyle>;

    Face OpenFace(std::shared_ptr<const Bytes> file) const;
    FT_FaceRec_* FaceFor(Ref<engine::Font> font, char32_t character);
    Character& Look(Ref<engine::Font> font, char32_t character, int32_t pixels, engine::FontStyle style, bool draw);
    std::optional<widgets::Glyph> Pack(const FT_Bitmap_& bitmap, Vector2 top_left);
    void DropPages();

    std::shared_ptr<FT_LibraryRec_> m_library;
    std::vector<Face> m_system_faces;
    std::unordered_map<Ref<engine::Font>, Face> m_font_faces;
    std::map<Key, Character> m_characters;

    /// The last one is filled row by row.
    std::vector<Ref<engine::Texture>> m_pages;
    glm::ivec2 m_cursor{0};
    int32_t m_row_height = 0;
};

}  // namespace kavo::desktop
