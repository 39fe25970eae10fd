#include "platform/widgets/glyph_source.h"

namespace kavo::widgets {
namespace {

class BoxGlyphs final : public GlyphSource {
public:
    std::optional<Glyph> Find(Ref<engine::Font> font, char32_t character, int32_t size,
                              engine::FontStyle style) override {
        if (character == ' ')
            return std::nullopt;
        engine::FontMetrics& metrics = engine::GetFontMetrics();
        return Glyph{{}, {0, 0, metrics.Advance(font, character, size, style), metrics.Ascent(font, size)}, {}};
    }
};

std::shared_ptr<GlyphSource> g_source;
uint32_t g_version = 1;

}  // namespace

GlyphSource& GetGlyphSource() {
    static BoxGlyphs boxes;
    return g_source ? *g_source : boxes;
}

void SetGlyphSource(std::shared_ptr<GlyphSource> source) {
    g_source = std::move(source);
    InvalidateGlyphs();
}

void InvalidateGlyphs() {
    ++g_version;
}

uint32_t GlyphVersion() {
    return g_version;
}

}  // namespace kavo::widgets
