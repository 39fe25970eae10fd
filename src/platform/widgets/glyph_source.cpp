/*
 * Gives text its glyphs through one replaceable source, with plain boxes as the fallback. Setting
 * a source or invalidating glyphs raises the version and then tells listeners about the fonts
 * remembered from `RequestCharactersInTexture`. `GetCharacterInfo` joins the source's picture with
 * the advance from the engine's font metrics, so the two should describe the same font.
 */
#include "platform/widgets/glyph_source.h"

#include "base/utf16.h"

namespace kavo::widgets {
namespace {

class BoxGlyphs final : public GlyphSource {
public:
    // The box is as wide as the advance and as tall as the ascent, and has no texture.
    std::optional<Glyph> Find(Ref<engine::Font> font, char32_t character, int32_t size,
                              engine::FontStyle style) override {
        if (character == ' ')
            return std::nullopt;
        engine::FontMetrics& metrics = engine::GetFontMetrics();
        return Glyph{{}, {0, 0, metrics.Advance(font, character, size, style), metrics.Ascent(font, size)}, {}};
    }
};

constexpr std::string_view kDefaultFontName = "Arial.ttf";

std::shared_ptr<GlyphSource> g_source;
uint32_t g_version = 1;
/// The fonts that were asked for characters, to be told when their glyphs move.
std::vector<Ref<engine::Font>> g_requested;

void Remember(Ref<engine::Font> font) {
    // Drops fonts that are gone, so that the list does not keep growing with dead entries.
    std::erase_if(g_requested, [](Ref<engine::Font> known) { return !known; });
    if (font && std::ranges::find(g_requested, font) == g_requested.end())
        g_requested.push_back(font);
}

}  // namespace

GlyphSource& GetGlyphSource() {
    static BoxGlyphs boxes;
    return g_source ? *g_source : boxes;
}

void SetGlyphSource(std::shared_ptr<GlyphSource> source) {
    // Put in place before the listeners run, so that text laid out again by them already uses the
    // new source.
    g_source = std::move(source);
    InvalidateGlyphs();
}

void InvalidateGlyphs() {
    ++g_version;
    // Walks a copy, because a listener may request characters and so change `g_requested` during
    // the loop.
    for (const Ref<engine::Font> font : std::vector(g_requested))
        if (font)
            FontTextureRebuilt()(font);
}

uint32_t GlyphVersion() {
    return g_version;
}

void RequestCharactersInTexture(Ref<engine::Font> font, std::string_view text, int32_t size, engine::FontStyle style) {
    Remember(font);
    // `TakeCodePoint` shortens the view, which ends the loop. The glyph itself is dropped; the
    // call is made for what the source does when asked.
    while (!text.empty())
        GetGlyphSource().Find(font, TakeCodePoint(text), size, style);
}

bool GetCharacterInfo(Ref<engine::Font> font, char32_t character, CharacterInfo& info, int32_t size,
                      engine::FontStyle style) {
    const float advance = engine::GetFontMetrics().Advance(font, character, size, style);
    const std::optional<Glyph> glyph = GetGlyphSource().Find(font, character, size, style);
    // A space has no glyph but does have an advance, so it passes with an empty box.
    if (!glyph && advance == 0)
        return false;
    const Rect box = glyph ? glyph->m_box : Rect();
    const Rect uv = glyph ? glyph->m_uv : Rect();
    info = {.m_index = character,
            .m_size = size,
            .m_style = style,
            .m_advance = advance,
            .m_min_x = box.x,
            .m_max_x = box.Max().x,
            .m_min_y = box.y,
            .m_max_y = box.Max().y,
            .m_uv_top_left = {uv.x, uv.Max().y},
            .m_uv_top_right = uv.Max(),
            .m_uv_bottom_left = uv.Min(),
            .m_uv_bottom_right = {uv.Max().x, uv.y}};
    return true;
}

Ref<engine::Texture> FontTexture(Ref<engine::Font>) {
    return GetGlyphSource().GetTexture();
}

Delegate<void(Ref<engine::Font>)>& FontTextureRebuilt() {
    static Delegate<void(Ref<engine::Font>)> rebuilt;
    return rebuilt;
}

Ref<engine::Font> BuiltinFont(std::string_view name) {
    // An asset that lives on for the process; made again if something destroyed it.
    static Ref<engine::Font> font;
    if (name != kDefaultFontName)
        return {};
    if (!font) {
        font = engine::Create<engine::Font>();
        font->SetName(std::string(kDefaultFontName));
    }
    return font;
}

}  // namespace kavo::widgets
