/*
 * Builds the emoji tables from the atlas and answers lookups by them. Loading runs at construction
 * and again when the atlas changes: it fills one table by sprite name, feeds the sequences to the
 * shared prefix tree, and reads the tree back into a second table by sequence. Matching asks the
 * tree for the longest sequence and then takes the symbol from the second table. Separately, a
 * text can be scanned for single emoji, whose positions are cached until the next scan.
 */
#include "ui/controls/emoji/default_emoji_provider.h"

#include "base/text.h"
#include "base/utf16.h"
#include "platform/engine/render/atlas.h"
#include "resources/facade/res_mgr_loaders.h"
#include "ui/controls/emoji/util_emoji.h"

namespace kavo {
namespace {

constexpr const char* kDefaultEmoji = "1f600";

std::shared_ptr<DefaultEmojiProvider> mInstance;

EmojiVO MakeEmoji(std::u16string_view sequence, std::string_view sprite_name) {
    EmojiVO emoji;
    emoji.symbol.m_sequence = sequence;
    emoji.symbol.m_sprite_name = sprite_name;
    return emoji;
}

}  // namespace

std::shared_ptr<DefaultEmojiProvider> DefaultEmojiProvider::instance() {
    if (!mInstance) {
        engine::Atlas& atlas = Require(ResMgr::GetAtlas("emoji").As<engine::Atlas>(), "the emoji atlas");
        mInstance = std::make_shared<DefaultEmojiProvider>(&atlas);
        atlas.m_on_changed += {mInstance, &DefaultEmojiProvider::LoadEmojis};
    }
    return mInstance;
}

void DefaultEmojiProvider::UnInit() {
    mInstance.reset();
}

DefaultEmojiProvider::DefaultEmojiProvider(Ref<engine::Atlas> atlas) : mAtlas(atlas) {
    LoadEmojis();
}

void DefaultEmojiProvider::LoadEmojis() {
    // An atlas without sprites leaves the tables as they were.
    if (!mAtlas || mAtlas->Sprites().empty())
        return;
    EmojiTable by_name;
    UtilEmoji::Table sequences;
    for (const engine::AtlasSprite& sprite : mAtlas->Sprites()) {
        by_name.Set(sprite.m_name, MakeEmoji(ToUtf16(sprite.m_name), sprite.m_name));
        sequences.emplace_back(GetConvertedString(sprite.m_name), sprite.m_name);
    }
    // Everything that can reject the atlas's names comes before the members change, so a failed
    // reload keeps the old tables.
    Require(by_name.Find(kDefaultEmoji), "the default emoji");

    mEmojisDict = std::move(by_name);
    UtilEmoji::InitEmoji(sequences);
    mEmojisDictNew.clear();
    for (const auto& [sequence, sprite_name] : UtilEmoji::GetBmKeyDict())
        mEmojisDictNew.emplace(sequence, MakeEmoji(sequence, sprite_name));
}

Ref<engine::Texture> DefaultEmojiProvider::mainTexture() const {
    return mAtlas ? mAtlas->GetTexture() : nullptr;
}

bool DefaultEmojiProvider::HasEmojis(std::u16string_view /*text*/) const {
    return !mEmojisDict.empty();
}

const widgets::Symbol* DefaultEmojiProvider::MatchEmoji(std::u16string_view text, int32_t offset, int32_t length) {
    int32_t found_length = 0;
    if (length < 1 || !UtilEmoji::GetEmojiUrl(text, offset, CountOf(text) - 1, found_length))
        return nullptr;
    const auto found = mEmojisDictNew.find(text.substr(static_cast<size_t>(offset), static_cast<size_t>(found_length)));
    // The tree may know a sequence from an earlier atlas.
    return found != mEmojisDictNew.end() && found->second.symbol.Validate(mAtlas) ? &found->second.symbol : nullptr;
}

void DefaultEmojiProvider::CheckEmojiMatches(std::u16string_view text) {
    mEmojiMatchCache.clear();
    if (!HasEmojis(text))
        return;
    for (size_t i = 0; i < text.size(); ++i) {
        // After a pair the loop still visits its low surrogate, which alone counts as no emoji and
        // is passed over.
        const std::u16string_view piece = PieceAt(text, i);
        if (!StringContainsEmoji(piece, 0))
            continue;
        // The hexadecimal comes in upper case but is looked up in lower case: U+1F600 gives
        // "1F600" and then "1f600".
        const std::string key = ToLower(GetUnicodeString(piece));
        mEmojiMatchCache[static_cast<int32_t>(i)] = MakeEmoji(piece, mEmojisDict.Contains(key) ? key : kDefaultEmoji);
    }
}

int32_t DefaultEmojiProvider::GetMatchIndexEmojiLength(int32_t index) const {
    // A pair noted at 3 covers 3 and 4, so both give 2, while 5 gives 0.
    for (const auto& [start, emoji] : mEmojiMatchCache)
        if (index >= start && index < start + emoji.symbol.Length())
            return emoji.symbol.Length();
    return 0;
}

}  // namespace kavo
