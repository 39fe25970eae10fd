/*
 * Installs one Fonts object as glyph source and as font metrics, asks for two characters at size
 * 28 and checks that each has an area and a place on the font's texture.
 */
#include "platform/desktop/fonts.h"

#include "support/engine_test.h"

namespace kavo::desktop {
namespace {

class SystemFonts : public test::EngineTest {};

TEST_F(SystemFonts, TheBuiltInFontDrawsTheBlockAndTheUnderscoreThatLinesAreMadeOf) {
    const auto fonts = std::make_shared<Fonts>();
    widgets::SetGlyphSource(fonts);
    engine::SetFontMetrics(fonts);
    const Ref<engine::Font> font = widgets::BuiltinFont("Arial.ttf");
    widgets::RequestCharactersInTexture(font, "\u2587_", 28);
    for (const char32_t character : {U'\u2587', U'_'}) {
        widgets::CharacterInfo info;
        ASSERT_TRUE(widgets::GetCharacterInfo(font, character, info, 28));
        EXPECT_GT(info.m_advance, 0);
        EXPECT_GT(info.m_max_y, info.m_min_y);
        EXPECT_GT(info.m_uv_top_right.x, info.m_uv_top_left.x);
        EXPECT_GT(info.m_uv_top_left.y, info.m_uv_bottom_left.y);
    }
    EXPECT_TRUE(widgets::FontTexture(font));
    // Both sources are set through free functions and not on the fixture, so they are emptied here
    // for whatever runs next.
    widgets::SetGlyphSource({});
    engine::SetFontMetrics({});
}

}  // namespace
}  // namespace kavo::desktop
