#pragma once

#include <map>
#include <memory>
#include <optional>

#include "base/ordered_map.h"
#include "platform/widgets/emoji.h"

namespace kavo {

struct EmojiVO {
    widgets::Symbol symbol;
};

/// Serves every label that uses emoji from the atlas "emoji", whose sprites are named after their code points:
/// "1f600", "1f468-200d-1f373". Positions and lengths count UTF-16 units.
class DefaultEmojiProvider final : public widgets::EmojiProvider {
public:
    using EmojiTable = OrderedMap<std::string, EmojiVO>;

    /// Built on first use. That raises, and is tried again, when there is no such atlas, when a sprite is misnamed, or
    /// when it has sprites but not the default one.
    static std::shared_ptr<DefaultEmojiProvider> instance();
    static void UnInit();

    explicit DefaultEmojiProvider(Ref<engine::Atlas> atlas);

    Ref<engine::Texture> mainTexture() const override;
    /// Whether the atlas has any, whatever the text.
    bool HasEmojis(std::u16string_view text) const override;
    /// The longest sequence that has a sprite. It may run past `length`.
    const widgets::Symbol* MatchEmoji(std::u16string_view text, int32_t offset, int32_t length) override;
    using EmojiProvider::MatchEmoji;
    /// Emoji without a sprite are left to the font.
    std::string ConvertNotExistEmoji2Default(std::string text) override { return text; }
    /// By sprite name.
    const EmojiTable& GetEmojisDict() const { return mEmojisDict; }

    /// Notes where the text has emoji of one code point, whether or not they have a sprite.
    void CheckEmojiMatches(std::u16string_view text);
    /// The length of the noted emoji that covers the index, or 0.
    int32_t GetMatchIndexEmojiLength(int32_t index) const;

    // These go by a fixed table of characters, not by the atlas.

    /// `end` is included, and by default the last unit.
    static bool StringContainsEmoji(std::u16string_view text, int32_t start, std::optional<int32_t> end = {});
    static std::u16string FilterEmoji(std::u16string_view text);
    /// Removes joiners, selectors and keycaps.
    static void FilterEmojiAttachedChar(std::u16string& builder);

    /// The text of a sprite's name.
    static std::u16string GetConvertedString(std::string_view sprite_name);
    /// The code points in upper-case hexadecimal, separated by blanks.
    static std::string ConvertCharStr2Unicode(std::u16string_view textString);
    /// The first of those.
    static std::string GetUnicodeString(std::u16string_view s);
    static std::string Dec2hex(uint32_t n);

private:
    /// One unit, or two from a high surrogate on.
    static std::u16string_view PieceAt(std::u16string_view text, size_t index);

    void LoadEmojis();

    Ref<engine::Atlas> mAtlas;
    EmojiTable mEmojisDict;
    /// By sequence, with all its variants.
    std::map<std::u16string, EmojiVO, std::less<>> mEmojisDictNew;
    std::map<int32_t, EmojiVO> mEmojiMatchCache;
};

}  // namespace kavo
