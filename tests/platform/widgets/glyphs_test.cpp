/*
 * Replaces the font engine with a glyph source of fixed measures, then checks what the character
 * functions report and who hears that glyphs have moved. The fixture installs one object as both
 * metrics and glyph source, so advances and pictures come from the same numbers.
 */
#include "platform/widgets/glyph_source.h"
#include "support/engine_test.h"

namespace kavo::widgets {
namespace {

/// Every character is 10 wide and spans -2 to 8 at size 10, with its picture in the cell of its number.
class FixedGlyphs final : public GlyphSource, public engine::FontMetrics {
public:
    float Advance(Ref<engine::Font>, char32_t, int32_t size, engine::FontStyle) override {
        return static_cast<float>(size);
    }
    std::optional<Glyph> Find(Ref<engine::Font>, char32_t character, int32_t size, engine::FontStyle) override {
        // Logs each lookup as one character, with "?" for those beyond ASCII, so that a test can
        // see what was asked for.
        m_found += static_cast<char>(character < 0x80 ? character : '?');
        // A space has an advance but no picture.
        if (character == ' ')
            return std::nullopt;
        const auto scale = static_cast<float>(size) / 10;
        // The rectangles hold x, y, width and height. At size 20 the scale is 2, so the glyph
        // spans -4 to 16 vertically.
        return Glyph{{},
                     {0, -2 * scale, 10 * scale, 10 * scale},
                     {static_cast<float>(character % 16) / 16, 0.5f, 0.0625f, 0.5f}};
    }

    std::string m_found;
};

class Glyphs : public test::EngineTest {
protected:
    Glyphs() {
        // m_glyphs is declared further down but is already built here, since members are
        // initialised before the constructor's body.
        engine::SetFontMetrics(m_glyphs);
        SetGlyphSource(m_glyphs);
    }
    ~Glyphs() override {
        // Both are global, so they are taken out again before the next test.
        SetGlyphSource({});
        engine::SetFontMetrics({});
    }

    std::shared_ptr<FixedGlyphs> m_glyphs = std::make_shared<FixedGlyphs>();
};

TEST_F(Glyphs, ACharacterTellsItsAdvanceExtentAndTextureCorners) {
    const Ref<engine::Font> font = BuiltinFont("Arial.ttf");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Name(), "Arial.ttf");
    EXPECT_EQ(BuiltinFont("Arial.ttf"), font);
    EXPECT_FALSE(BuiltinFont("Comic.ttf"));

    // The first character takes three bytes in UTF-8 but must be looked up once, as one character.
    RequestCharactersInTexture(font, "\u2587_ ", 20, engine::FontStyle::Bold);
    EXPECT_EQ(m_glyphs->m_found, "?_ ");
    CharacterInfo info;
    ASSERT_TRUE(GetCharacterInfo(font, U'!', info, 20, engine::FontStyle::Bold));
    EXPECT_EQ(info.m_advance, 20);
    EXPECT_EQ(info.m_style, engine::FontStyle::Bold);
    // '!' is number 33, and 33 % 16 = 1, so its cell runs from 1/16 to 2/16 across and over the
    // upper half of the texture.
    EXPECT_EQ(std::tuple(info.m_min_x, info.m_max_x, info.m_min_y, info.m_max_y), std::tuple(0, 20, -4, 16));
    EXPECT_EQ(info.m_uv_bottom_left, Vector2(0.0625f, 0.5f));
    EXPECT_EQ(info.m_uv_top_left, Vector2(0.0625f, 1));
    EXPECT_EQ(info.m_uv_top_right, Vector2(0.125f, 1));
    EXPECT_EQ(info.m_uv_bottom_right, Vector2(0.125f, 0.5f));

    // A character without a picture still succeeds: it has its advance and an extent of zero.
    ASSERT_TRUE(GetCharacterInfo(font, U' ', info, 20));
    EXPECT_EQ(std::tuple(info.m_advance, info.m_max_x), std::tuple(20, 0));
}

TEST_F(Glyphs, MovedGlyphsTellEveryFontThatWasAskedForCharacters) {
    const Ref<engine::Font> asked = engine::Create<engine::Font>();
    // Never asked for characters, so it has nothing to rebuild and must not be announced.
    engine::Create<engine::Font>();
    const Ref<engine::Font> gone = engine::Create<engine::Font>();
    RequestCharactersInTexture(asked, "a", 10);
    RequestCharactersInTexture(gone, "a", 10);
    // This font was asked but no longer exists, so it has to be left out.
    engine::DestroyNow(gone);
    std::vector<Ref<engine::Font>> rebuilt;
    // Kept in a variable because the same delegate is needed to unsubscribe. It refers to the
    // local list and must not stay subscribed after the test.
    const Delegate<void(Ref<engine::Font>)> listener = [&](Ref<engine::Font> font) { rebuilt.push_back(font); };
    FontTextureRebuilt() += listener;
    InvalidateGlyphs();
    FontTextureRebuilt() -= listener;
    EXPECT_EQ(rebuilt, std::vector{asked});
}

}  // namespace
}  // namespace kavo::widgets
