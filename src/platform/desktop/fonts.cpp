/*
 * Measures characters with FreeType, draws them, and packs the pictures into texture pages of 1024
 * by 1024. Both Advance and Find go through Look, which remembers results by font, character,
 * pixel size and style; only Find asks it for a picture, which Pack then copies into the last
 * page. Remembered pictures point at their pages, so DropPages clears both together. Trim may
 * destroy pages that glyphs already handed out still use, so it has to run between pictures.
 */
#include "platform/desktop/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include "base/console.h"
#include "base/files.h"
#include "base/settings.h"
#include "platform/engine/render/texture.h"

namespace kavo::desktop {

using engine::Font;
using engine::FontStyle;

namespace {

constexpr int32_t kPageSide = 1024;
// Checked only in Trim, so one picture may go past it while it is being drawn.
constexpr size_t kMaxPages = 8;
/// Keeps filtering from reaching a neighbour.
constexpr int32_t kGap = 1;
/// Larger text is stretched.
constexpr int32_t kMaxPixels = 192;
/// FreeType's lengths are in 64ths of a pixel.
constexpr float kUnitsPerPixel = 64;

int32_t PixelsFor(int32_t size) {
    return Clamp(size, 1, kMaxPixels);
}

// Size 384 is drawn at 192 pixels and stretched by 2, while sizes from 1 to 192 give exactly 1.
// Size 0 is drawn at 1 pixel and stretched by 0, so it takes no room.
float StretchFor(int32_t size) {
    return static_cast<float>(size) / static_cast<float>(PixelsFor(size));
}

/// Puts the character's outline into the face's glyph slot.
bool LoadOutline(FT_Face face, char32_t character, int32_t pixels, FontStyle style) {
    // FreeType returns zero for success. Embedded bitmaps are refused because slanting works on
    // outlines alone.
    if (FT_Set_Pixel_Sizes(face, 0, pixels) || FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT))
        return false;
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic)
        FT_GlyphSlot_Embolden(face->glyph);
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic)
        FT_GlyphSlot_Oblique(face->glyph);
    return true;
}

}  // namespace

Fonts::Fonts() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        throw Error("cannot start FreeType");
    // The library is declared before the faces, so it is released after them; closing a face needs
    // it.
    m_library.reset(library, FT_Done_FreeType);

    for (const char* setting : {"screen.font", "screen.fallback_font"}) {
        const std::string path = settings::Text(setting);
        // A file that cannot be read turns into empty bytes, which OpenFace answers with an empty
        // face. One missing font is therefore a warning, and only the lack of both is an error.
        if (Face face = OpenFace(std::make_shared<Bytes>(files::TryRead(path).value_or(""))); face.m_face)
            m_system_faces.push_back(std::move(face));
        else
            console::LogWarning("Cannot read the font " + path);
    }
    if (m_system_faces.empty())
        throw Error("there is no font: see the setting screen.font");
}

Fonts::~Fonts() {
    DropPages();
}

Fonts::Face Fonts::OpenFace(std::shared_ptr<const Bytes> file) const {
    FT_Face face = nullptr;
    if (file->empty() || FT_New_Memory_Face(m_library.get(), Unsigned(*file), std::ssize(*file), 0, &face))
        return {};
    // The bytes are declared before the face in Face, so the face closes first.
    return {std::move(file), {face, FT_Done_Face}};
}

FT_Face Fonts::FaceFor(Ref<Font> font, char32_t character) {
    const auto has_character = [character](const Face& face) {
        return face.m_face && FT_Get_Char_Index(face.m_face.get(), character) != 0;
    };
    if (font) {
        const auto [own, is_new] = m_font_faces.try_emplace(font);
        // A file that fails to open leaves an empty face in the map, so it is not tried again for
        // each character.
        if (is_new)
            own->second = OpenFace(font->File());
        if (has_character(own->second))
            return own->second.m_face.get();
    }
    // The order of the settings is the order of the search. When no face has the character, the
    // first one supplies its glyph for missing characters; the constructor ensures that there is
    // one.
    const auto found = std::ranges::find_if(m_system_faces, has_character);
    return (found != m_system_faces.end() ? *found : m_system_faces.front()).m_face.get();
}

Fonts::Character& Fonts::Look(Ref<Font> font, char32_t character, int32_t pixels, FontStyle style, bool draw) {
    // Fonts without a file of their own share id 0, and so share the characters of the system's
    // faces.
    const uint64_t font_id = font && !font->File()->empty() ? font.Id() : 0;
    const auto [entry, is_new] = m_characters.try_emplace({font_id, character, pixels, style});
    Character& known = entry->second;
    // An entry that was only measured is completed when its picture is first wanted.
    if (!is_new && (known.m_drawn || !draw))
        return known;

    // Set before anything can fail, so that a character without a picture, such as a space, is not
    // drawn again on every call.
    known.m_drawn = draw;
    const FT_Face face = FaceFor(font, character);
    if (character < ' ' || !LoadOutline(face, character, pixels, style))
        return known;
    // The next load overwrites the slot, so the advance and the bitmap are taken from it at once.
    const FT_GlyphSlot slot = face->glyph;
    known.m_advance = static_cast<float>(slot->advance.x) / kUnitsPerPixel;
    if (draw && !FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL))
        known.m_glyph = Pack(slot->bitmap, {slot->bitmap_left, slot->bitmap_top});
    return known;
}

// Fills the page in rows: a 10 by 12 bitmap takes a 12 by 14 cell, and the next row starts above
// the tallest cell of this one. Empty bitmaps and cells larger than a page give no glyph.
std::optional<widgets::Glyph> Fonts::Pack(const FT_Bitmap& bitmap, Vector2 top_left) {
    const glm::ivec2 size(bitmap.width, bitmap.rows);
    const glm::ivec2 cell = size + 2 * kGap;
    if (size.x <= 0 || size.y <= 0 || cell.x > kPageSide || cell.y > kPageSide)
        return std::nullopt;
    if (m_cursor.x + cell.x > kPageSide)
        m_cursor = {0, m_cursor.y + std::exchange(m_row_height, 0)};
    if (!GetTexture() || m_cursor.y + cell.y > kPageSide) {
        // Transparent white, not transparent black, so that filtering at a glyph's edge does not
        // darken it.
        m_pages.push_back(engine::Create<engine::Texture>(kPageSide, kPageSide, kWhite.WithAlpha(0)));
        m_pages.back()->SetName("Glyphs");
        m_cursor = {0, 0};
        m_row_height = 0;
    }

    engine::Texture& page = *m_pages.back();
    // FreeType's first row is the top one, while y grows upwards in the page, so rows are written
    // in reverse. Rows are found by the pitch because it may exceed the width.
    for (int32_t row = 0; row < size.y; ++row)
        for (int32_t column = 0; column < size.x; ++column)
            page.SetPixel(m_cursor.x + kGap + column, m_cursor.y + kGap + size.y - 1 - row,
                          kWhite.WithAlpha(bitmap.buffer[row * bitmap.pitch + column] / 255.0f));

    // The picture includes its gap, so that its edges fade out when it is scaled.
    const Vector2 corner = top_left - Vector2(kGap, size.y + kGap);
    // The box is relative to the pen on the baseline: a 10 by 12 bitmap with top_left (1, 9) spans
    // (0, -4) to (12, 10).
    const widgets::Glyph glyph{
        &page, Rect::FromMinMax(corner, corner + Vector2(cell)),
        Rect::FromMinMax(Vector2(m_cursor) / page.Size(), Vector2(m_cursor + cell) / page.Size())};
    m_cursor.x += cell.x;
    m_row_height = std::max(m_row_height, cell.y);
    return glyph;
}

float Fonts::Advance(Ref<Font> font, char32_t character, int32_t size, FontStyle style) {
    return Look(font, character, PixelsFor(size), style, false).m_advance * StretchFor(size);
}

std::optional<widgets::Glyph> Fonts::Find(Ref<Font> font, char32_t character, int32_t size, FontStyle style) {
    std::optional<widgets::Glyph> glyph = Look(font, character, PixelsFor(size), style, true).m_glyph;
    // This is a copy, so the remembered box stays unstretched for other large sizes that share it.
    if (glyph)
        glyph->m_box = Rect::FromMinMax(glyph->m_box.Min() * StretchFor(size), glyph->m_box.Max() * StretchFor(size));
    return glyph;
}

void Fonts::Trim() {
    std::erase_if(m_font_faces, [](const auto& entry) { return !entry.first; });
    if (m_pages.size() > kMaxPages)
        DropPages();
}

// The cursor needs no reset, because Pack starts at the corner of a new page when there is none.
void Fonts::DropPages() {
    for (const Ref<engine::Texture> page : std::exchange(m_pages, {}))
        engine::DestroyNow(page);
    m_characters.clear();
    widgets::InvalidateGlyphs();
}

}  // namespace kavo::desktop
