#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace kavo::KavoGame {

/// The kinds of tag of the fight UI's rich-text markup.
enum class ERTF_Type : int32_t {
    Char = 0,
    Img = 1,
    Url = 2,
    Url_end = 3,
    Color = 4,
    Color_end = 5,
    Size = 6,
    Size_end = 7,
    Underline = 8,
    Underline_end = 9,
    Bold = 10,
    Bold_end = 11,
    Italic = 12,
    Italic_end = 13,
    Deleteline = 14,
    Deleteline_end = 15,
    Enter = 16,
    Other = 17,
};

/// One tag that the parser recognised, at its place in the parsed text. Positions and lengths count UTF-16 units.
struct RtfParsedItem {
    RtfParsedItem() = default;
    RtfParsedItem(int32_t pos, int32_t length, ERTF_Type type, std::string value)
        : pos(pos), length(length), type(type), value(std::move(value)) {}

    /// Of the tag's "<".
    int32_t pos = 0;
    /// Both angle brackets included.
    int32_t length = 0;
    ERTF_Type type = ERTF_Type::Other;
    /// From the tag's fourth character up to its first ">"; empty for the tags without a value.
    std::string value;
};

/// The tags of a parsed text by the position of their "<".
using RtfParsedMap = OrderedMap<int32_t, RtfParsedItem>;

/// Reads the markup of the fight UI's rich text. The main form leaves every tag in the text and tells where each one
/// lies, so that the layout can walk the text and step over a tag by its length.
class UIRichTextParser {
public:
    static constexpr std::string_view RTF_FORMAT_image = "<e={0}>";
    static constexpr std::string_view RTF_FORMAT_link_start = "<p={0}>";
    static constexpr std::string_view RTF_FORMAT_link_end = "</p>";
    static constexpr std::string_view RTF_FORMAT_color_start = "<c={0}>";
    static constexpr std::string_view RTF_FORMAT_color_end = "</c>";
    static constexpr std::string_view RTF_FORMAT_fontsize_start = "<s={0}>";
    static constexpr std::string_view RTF_FORMAT_fontsize_end = "</s>";
    static constexpr std::string_view RTF_FORMAT_underline_start = "<u>";
    static constexpr std::string_view RTF_FORMAT_underline_end = "</u>";
    static constexpr std::string_view RTF_FORMAT_bold_start = "<b>";
    static constexpr std::string_view RTF_FORMAT_bold_end = "</b>";
    static constexpr std::string_view RTF_FORMAT_italic_start = "<i>";
    static constexpr std::string_view RTF_FORMAT_italic_end = "</i>";
    static constexpr std::string_view RTF_FORMAT_deleteline_start = "<d>";
    static constexpr std::string_view RTF_FORMAT_deleteline_end = "</d>";
    static constexpr std::string_view RTF_FORMAT_enter = "<r>";
    /// The lengths of colour tags with three, six and twelve digits.
    static constexpr int32_t FIXED_LEN_COLOR_BLOCK_MIN = 7;
    static constexpr int32_t FIXED_LEN_COLOR_BLOCK = 10;
    static constexpr int32_t FIXED_LEN_COLOR_MORPH_BLOCK = 16;

    UIRichTextParser() = default;

    /// Gives the text with each "<r>" as a line feed and one more line feed at its end, tags still in place, and
    /// a new map of the tags in it. The scan is lax: a "<" opens a candidate that runs to the next ">", whatever lies
    /// between, and only its length and second character decide what it is.
    static std::u16string Parse(std::u16string_view str, RtfParsedMap& parsedMap);
    static std::string Parse(std::string_view str, RtfParsedMap& parsedMap);

    /// The form that marks each tag in a mask with one element per character of the text: the tag's type × 1000 +
    /// its length at its first character, and its value in `param` at the same position. With `enableRichText` off
    /// nothing is marked and "<r>" stays.
    static std::string Parse(std::string_view str, std::vector<int32_t>& mask, OrderedMap<int32_t, std::string>& param,
                             bool enableRichText);
    /// One step of the mask form: marks every match of `rex` in the text that the mask form is reading.
    static void ParseSingle(std::string_view str, std::string_view rex, ERTF_Type rtfType);

    /// From the fourth character up to the first ">" or the end; "" when there are none.
    static void GetRtfParseValue(const std::string& parseString, std::string& parseValue);

    /// Turns the chat form of an emoji, "/" and one or two digits, into an image tag.
    static std::string ConvertChatStringToRichText(std::string_view emojiString);
    static bool IsPunctuation(char32_t c);
    static std::string GetLog();
};

}  // namespace kavo::KavoGame
