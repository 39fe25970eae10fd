/*
 * Turns a colour's name into its hex form and then reads that form channel by channel, so names
 * and digits share one path. Text that fits neither gives no colour.
 */
#include "platform/engine/html_color.h"

#include <charconv>

#include "base/text.h"

namespace kavo {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#0ff"},      {"black", "#000"},        {"blue", "#00f"},      {"brown", "#a52a2a"},
    {"cyan", "#0ff"},      {"darkblue", "#0000a0"},  {"fuchsia", "#f0f"},   {"green", "#008000"},
    {"grey", "#808080"},   {"lime", "#0f0"},         {"magenta", "#f0f"},   {"maroon", "#800000"},
    {"navy", "#000080"},   {"lightblue", "#add8e6"}, {"red", "#f00"},       {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"},    {"silver", "#c0c0c0"}, {"teal", "#008080"},
    {"white", "#fff"},     {"yellow", "#ff0"},
};

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    for (const auto& [name, digits] : kNamedColors)
        if (EqualsIgnoreCase(name, text))
            text = digits;
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    // Digits per channel. "#f80" has one each, giving 15/15, 8/15 and 0; "#ff8000" has two, giving
    // 255/255, 128/255 and 0.
    const size_t width = text.size() > 4 ? 2 : 1;
    // Alpha stays 1 when the text has no digits for it.
    float channels[] = {0, 0, 0, 1};
    for (size_t i = 0; i * width < text.size(); ++i) {
        const char* first = text.data() + i * width;
        uint32_t value = 0;
        // Parsing has to use up the channel's full width, so "#1g0" is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace kavo
