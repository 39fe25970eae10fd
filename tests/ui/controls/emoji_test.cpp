/*
 * Replaces the sprites of the emoji atlas and checks which of them the provider matches in UTF-16
 * text, and how long the match is. Tests change the atlas first and call Provider::instance()
 * afterwards, which takes the new sprites in or raises if their names are broken.
 */
#include "platform/engine/render/atlas.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/facade/res_mgr_loaders.h"
#include "ui/controls/control_test.h"
#include "ui/controls/emoji/default_emoji_provider.h"

namespace kavo::test {
namespace {

using Provider = DefaultEmojiProvider;

class Emoji : public ControlTest {
protected:
    static void SetSprites(const std::vector<std::string>& names) {
        std::vector<engine::AtlasSprite> sprites;
        for (const std::string& name : names)
            sprites.push_back({.m_name = name, .m_width = 32, .m_height = 32});
        ResMgr::GetAtlas("emoji").As<engine::Atlas>()->SetSprites(sprites);
    }

    /// "<sprite>/<length>".
    static std::string Match(std::u16string_view text) {
        const widgets::Symbol* symbol = Provider::instance()->MatchEmoji(text, 0);
        return symbol ? fmt::format("{}/{}", symbol->m_sprite_name, symbol->Length()) : "";
    }
};

TEST_F(Emoji, ALabelDrawsThemFromTheAtlas) {
    Open("Label", R"("components": [{"type": "Label", "use_emoji": true}])");
    Get<widgets::Label>()->SetText("a\U0001F600\uFE0Fb");
    Get<widgets::Label>()->ProcessText();
    // "a", the emoji and "b" count as three characters, though the text has 1 + 2 + 1 + 1 = 5
    // UTF-16 units.
    EXPECT_EQ(Get<widgets::Label>()->CharacterCount(), 3);
    EXPECT_EQ(Get<widgets::TextureWidget>("Emoji Texture")->MainTexture()->Name(), "emoji_sheet");
}

TEST_F(Emoji, TheLongestSequenceWithASpriteMatches) {
    EXPECT_EQ(Match(u"\u2B50"), "2b50/1");
    SetSprites({"1f600", "1f600-2728", "1f3f3-fe0f-200d-1f308", "2764-fe0f"});
    // Lengths count UTF-16 units, so U+1F600 has 2, and a trailing FE0F joins the match as a
    // third. The flag sequence has 2 + 1 + 1 + 2 = 6, or 5 when the text omits the FE0F of the
    // sprite's name.
    const std::pair<std::u16string, std::string> kCases[] = {
        {u"\U0001F600x", "1f600/2"},
        {u"\U0001F600\uFE0F", "1f600/3"},
        {u"\U0001F600\u2728", "1f600-2728/3"},
        {u"\U0001F3F3\uFE0F\u200D\U0001F308", "1f3f3-fe0f-200d-1f308/6"},
        {u"\U0001F3F3\u200D\U0001F308", "1f3f3-fe0f-200d-1f308/5"},
        {u"\U0001F3F3\u200D", ""},
        {u"\u2764", "2764-fe0f/1"},
        {u"\u2B50", ""},
        {u"", ""},
    };
    for (const auto& [text, match] : kCases)
        EXPECT_EQ(Match(text), match);
}

TEST_F(Emoji, ABrokenAtlasRaisesUntilItIsMended) {
    // "smile" is not hexadecimal, "d83d" is half of a surrogate pair, and 110000 lies beyond the
    // last code point, 10FFFF.
    for (const std::vector<std::string>& names :
         {std::vector<std::string>{"2764"}, {"1f600", "smile"}, {"1f600", "d83d"}, {"1f600", "110000"}}) {
        SetSprites(names);
        EXPECT_THROW(Provider::instance(), Error);
    }
    // An atlas without sprites is valid and simply matches nothing.
    SetSprites({});
    EXPECT_FALSE(Provider::instance()->HasEmojis(u"\U0001F600"));
}

TEST_F(Emoji, AreRecognisedWithoutSprites) {
    EXPECT_TRUE(Provider::StringContainsEmoji(u"1\u20E3", 0));
    EXPECT_FALSE(Provider::StringContainsEmoji(u"1\u20E3", 0, 0));
    EXPECT_FALSE(Provider::StringContainsEmoji(u"\u2605\U00020000", 0));
    // The joined sequence goes as a whole, while U+20000, also a surrogate pair but no emoji,
    // stays.
    EXPECT_EQ(Provider::FilterEmoji(u"a\u2764\uFE0F\U0001F468\u200D\U0001F373\U00020000"), u"a\U00020000");
    EXPECT_EQ(Provider::ConvertCharStr2Unicode(u"\U0001F600a"), "1F600 61");

    Provider::instance()->CheckEmojiMatches(u"a\U0001F373\u2764");
    std::vector<int32_t> lengths;
    for (int32_t i = 0; i < 5; ++i)
        lengths.push_back(Provider::instance()->GetMatchIndexEmojiLength(i));
    // Both halves of the pair at 1 and 2 report its length; the letter and the index past the end
    // give 0.
    EXPECT_THAT(lengths, testing::ElementsAre(0, 2, 2, 1, 0));
}

}  // namespace
}  // namespace kavo::test
