#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"

/// How labels show character sequences as pictures. Positions and lengths count UTF-16 units.
namespace kavo::widgets {

KAVO_ENUM(EmojiAlignment, Top, Center, Bottom);

/// A character sequence and the sprite that stands for it.
struct Symbol {
    int32_t Length() const { return static_cast<int32_t>(m_sequence.size()); }
    /// Looks the sprite up and takes its size, advance and texture rectangle; false when the atlas has none.
    bool Validate(Ref<engine::Atlas> atlas);

    std::u16string m_sequence;
    std::string m_sprite_name;
    Vector2 m_size{0};
    float m_advance = 0;
    Rect m_uv;
};

class EmojiProvider {
public:
    virtual ~EmojiProvider() = default;

    virtual Ref<engine::Texture> mainTexture() const = 0;
    virtual bool HasEmojis(std::u16string_view text) const = 0;
    /// The validated symbol that starts at `offset`, or null. The label copies what it needs at once.
    virtual const Symbol* MatchEmoji(std::u16string_view text, int32_t offset, int32_t length) = 0;
    /// The filter for every new text of a label.
    virtual std::string ConvertNotExistEmoji2Default(std::string text) = 0;

    const Symbol* MatchEmoji(std::u16string_view text, int32_t offset) {
        return text.empty() ? nullptr : MatchEmoji(text, offset, static_cast<int32_t>(text.size()) - offset);
    }
};

/// `get` is asked whenever a label that uses emoji has no provider of its own.
void SetDefaultEmojiProvider(std::function<std::shared_ptr<EmojiProvider>()> get);
std::shared_ptr<EmojiProvider> GetDefaultEmojiProvider();

}  // namespace kavo::widgets
