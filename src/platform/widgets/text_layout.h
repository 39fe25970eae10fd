#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/font.h"
#include "platform/widgets/emoji.h"

/// Breaks text into lines, for labels and canvas texts. Indexes count UTF-16 units.
namespace kavo::widgets {

using engine::FontStyle;

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct TextSettings {
    /// Empty for the default font.
    Ref<engine::Font> m_font;
    int32_t m_size = 16;
    FontStyle m_style = FontStyle::Normal;
    /// Extra room between characters and between lines.
    Vector2 m_spacing{0};
    /// Reads [b], [i], [u], their closing tags, [RRGGBB], [RRGGBBAA] and [-].
    bool m_markup = false;
    /// Reads <color=#RRGGBB>, <color=#RRGGBBAA> and </color>. A clear colour hides characters but keeps their room.
    bool m_color_tags = false;
    EmojiProvider* m_emoji = nullptr;

    /// At least one line, and one character on each, is shown however small the room.
    Vector2 m_room{kUnlimited};
    /// 0 for no limit.
    int32_t m_max_lines = 0;
    /// Ends a text that had to be cut with "..".
    bool m_ellipsis = false;
};

/// One character or emoji.
struct TextItem {
    struct Look {
        std::optional<Color> m_color;
        FontStyle m_style = FontStyle::Normal;
        bool m_underline = false;
    };
    struct Picture {
        Vector2 m_size{0};
        Rect m_uv;
    };

    char32_t m_character = 0;
    std::optional<Picture> m_picture;
    Look m_look;
    /// Its place in the processed text.
    int32_t m_index = 0;
    int32_t m_length = 1;
    int32_t m_line = 0;
    /// From the start of its line.
    float m_x = 0;
    float m_advance = 0;
};

struct TextLayout {
    /// The text with its tags, the line breaks that wrapping added, and without what was cut off.
    std::u16string m_processed;
    std::vector<TextItem> m_items;
    std::vector<float> m_line_widths;
    Vector2 m_size{0};
    /// How much of the given text is shown.
    int32_t m_shown_length = 0;
    bool m_cut = false;

    Ref<engine::Font> m_font;
    int32_t m_font_size = 0;
    float m_line_height = 0;
    float m_line_pitch = 0;
};

TextLayout LayOutText(std::u16string_view text, const TextSettings& settings);

}  // namespace kavo::widgets
