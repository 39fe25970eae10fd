/*
 * Finds the markup tags in a text and records where each starts, how long it is, its kind and its
 * value, while the tags themselves stay in the text. One form scans for "<" and the next ">" and
 * fills a map; the other runs a set of regexes and fills a mask and a table of values. Both add a
 * line feed at the end and count positions in UTF-16 units of the resulting text, not of the
 * input. A separate converter turns chat codes into emoji tags.
 */
#include "fight/ui/rich_text/ui_rich_text_parser.h"

#include <array>
#include <utility>

#include "base/arithmetic.h"
#include "base/regex.h"
#include "base/text.h"
#include "base/utf16.h"

namespace kavo::KavoGame {
namespace {

struct FixedTag {
    std::u16string_view text;
    ERTF_Type type;
};

constexpr std::array<FixedTag, 7> kEndTags = {{
    {u"</p>", ERTF_Type::Url_end},
    {u"</c>", ERTF_Type::Color_end},
    {u"</s>", ERTF_Type::Size_end},
    {u"</u>", ERTF_Type::Underline_end},
    {u"</b>", ERTF_Type::Bold_end},
    {u"</i>", ERTF_Type::Italic_end},
    {u"</d>", ERTF_Type::Deleteline_end},
}};

constexpr std::array<FixedTag, 4> kStartTags = {{
    {u"<b>", ERTF_Type::Bold},
    {u"<u>", ERTF_Type::Underline},
    {u"<i>", ERTF_Type::Italic},
    {u"<d>", ERTF_Type::Deleteline},
}};

struct MaskPattern {
    std::string_view rex;
    ERTF_Type type;
};

// Stricter than the scan: a colour needs exactly 6 or 12 hex digits, so "<c=12>" gets no mark
// here, while the scan records it as a colour with the value "12".
constexpr std::array<MaskPattern, 15> kMaskPatterns = {{
    {R"(<e=(\d+)>)", ERTF_Type::Img},
    {"<p=(.+?)>", ERTF_Type::Url},
    {"</p>", ERTF_Type::Url_end},
    {"<c=([0-9a-fA-F]{6}|[0-9a-fA-F]{12})>", ERTF_Type::Color},
    {"</c>", ERTF_Type::Color_end},
    {R"(<s=(\d+)>)", ERTF_Type::Size},
    {"</s>", ERTF_Type::Size_end},
    {"<u>", ERTF_Type::Underline},
    {"</u>", ERTF_Type::Underline_end},
    {"<b>", ERTF_Type::Bold},
    {"</b>", ERTF_Type::Bold_end},
    {"<i>", ERTF_Type::Italic},
    {"</i>", ERTF_Type::Italic_end},
    {"<d>", ERTF_Type::Deleteline},
    {"</d>", ERTF_Type::Deleteline_end},
}};

constexpr std::u16string_view kEnter = u"<r>";

// The scratch of one call of the mask form; empty between calls.
std::vector<int32_t> _mask;
OrderedMap<int32_t, std::string> _parms;

// Skips three units and stops at the first ">", or at the end without one: "<s=24>" gives "24".
std::u16string_view ValueOf(std::u16string_view tag) {
    if (tag.size() <= 3)
        return {};
    const std::u16string_view rest = tag.substr(3);
    return rest.substr(0, rest.find(u'>'));
}

ERTF_Type FindFixed(std::u16string_view candidate, std::span<const FixedTag> tags) {
    for (const FixedTag& tag : tags)
        if (tag.text == candidate)
            return tag.type;
    return ERTF_Type::Other;
}

/// Only the length and the second character count: what follows is the value, whatever it holds.
ERTF_Type KindOf(std::u16string_view candidate) {
    // An empty value does not reach the switch: "<e=>" has four units, is looked up among the end
    // tags and is not found there.
    if (candidate.size() == 4)
        return FindFixed(candidate, kEndTags);
    if (candidate.size() == 3)
        return FindFixed(candidate, kStartTags);
    // The "=" is not checked, so "<color>" is a colour with the value "lor", and whoever reads the
    // map has to judge the value. The shortest candidate, "<>", still has a second character and
    // ends in the default.
    switch (candidate[1]) {
        case u'e':
            return ERTF_Type::Img;
        case u'p':
            return ERTF_Type::Url;
        case u'c':
            return ERTF_Type::Color;
        case u's':
            return ERTF_Type::Size;
        default:
            return ERTF_Type::Other;
    }
}

bool HasValue(ERTF_Type type) {
    return type == ERTF_Type::Img || type == ERTF_Type::Url || type == ERTF_Type::Color || type == ERTF_Type::Size;
}

}  // namespace

// Line breaks are replaced before the scan so that the positions fit the returned text: in
// "a<r><b>" the bold tag is recorded at 2 with length 3.
std::u16string UIRichTextParser::Parse(std::u16string_view str, RtfParsedMap& parsedMap) {
    std::u16string text;
    text.reserve(str.size() + 1);
    for (size_t i = 0; i < str.size();) {
        if (str.substr(i, kEnter.size()) == kEnter) {
            text += u'\n';
            i += kEnter.size();
        } else {
            text += str[i++];
        }
    }
    text += u'\n';

    parsedMap = RtfParsedMap();
    std::optional<int32_t> start;
    const int32_t length = CountOf(text);
    for (int32_t i = 0; i < length; ++i) {
        if (!start) {
            if (text[i] == u'<')
                start = i;
            continue;
        }
        // A "<" inside an open candidate does not start a new one: "<<b>" is read as four units,
        // matches no end tag and is left out of the map.
        if (text[i] != u'>')
            continue;
        // The view points into text, which must not change during this loop. The map gets a
        // converted copy of the value.
        const std::u16string_view candidate(text.data() + *start, i - *start + 1);
        const ERTF_Type type = KindOf(candidate);
        if (type != ERTF_Type::Other)
            parsedMap.Set(*start, RtfParsedItem(*start, CountOf(candidate), type,
                                                HasValue(type) ? FromUtf16(ValueOf(candidate)) : std::string()));
        start.reset();
    }
    return text;
}

// The text comes back as UTF-8, but the map still counts UTF-16 units: in "é<b>" the tag is at 1,
// though its byte offset is 2.
std::string UIRichTextParser::Parse(std::string_view str, RtfParsedMap& parsedMap) {
    return FromUtf16(Parse(std::u16string_view(ToUtf16(str)), parsedMap));
}

std::string UIRichTextParser::Parse(std::string_view str, std::vector<int32_t>& mask,
                                    OrderedMap<int32_t, std::string>& param, bool enableRichText) {
    std::string text = std::string(str) + "\n";
    if (enableRichText)
        text = ReplaceAll(text, "<r>", "\n");
    // One entry per UTF-16 unit. With rich text off they all stay 0, and "<r>" stays in the text.
    _mask.assign(static_cast<size_t>(Utf16Length(text)), 0);
    _parms = {};
    if (enableRichText)
        for (const MaskPattern& pattern : kMaskPatterns)
            ParseSingle(text, pattern.rex, pattern.type);
    mask = std::exchange(_mask, {});
    param = std::exchange(_parms, {});
    return text;
}

void UIRichTextParser::ParseSingle(std::string_view str, std::string_view rex, ERTF_Type rtfType) {
    for (const RegexMatch& match : Regex(rex).Matches(str)) {
        const size_t at = static_cast<size_t>(Utf16Length(str.substr(0, match.m_offset)));
        // Outside a call of the mask form there is nothing to mark.
        if (at >= _mask.size())
            continue;
        // Kind and length share one number: divided by 1000 it gives the kind, and the remainder
        // is the length, as long as the tag is shorter than 1000 units.
        _mask[at] = static_cast<int32_t>(rtfType) * 1000 + Utf16Length(match.Text());
        _parms.Set(static_cast<int32_t>(at), match.m_groups.back());
    }
}

void UIRichTextParser::GetRtfParseValue(const std::string& parseString, std::string& parseValue) {
    parseValue = FromUtf16(ValueOf(ToUtf16(parseString)));
}

// A code is a slash with one or two digits: "/123" gives "<e=12>3", "/05" gives "<e=5>", and "/a"
// stays as it is.
std::string UIRichTextParser::ConvertChatStringToRichText(std::string_view emojiString) {
    std::string output;
    // The "/" and the digits so far, while a code is open.
    std::string code;
    const auto close = [&] {
        // The code holds two digits at most, so the conversion cannot overflow. A lone slash is
        // written back, and with no code open nothing is added.
        if (code.size() > 1)
            output += "<e=" + std::to_string(std::stoi(code.substr(1))) + ">";
        else
            output += code;
        code.clear();
    };
    for (const char c : emojiString) {
        if (!code.empty()) {
            if (c >= '0' && c <= '9') {
                code += c;
                if (code.size() == 3)
                    close();
                continue;
            }
            if (code.size() == 1 && c != '/') {
                output += code + c;
                code.clear();
                continue;
            }
            // After digits the code is complete. After a bare slash, a second one sends the first
            // out as text and opens a new code below.
            close();
        }
        if (c == '/')
            code = "/";
        else
            output += c;
    }
    // A code may still be open when the input ends, as in "hi/5".
    close();
    return output;
}

bool UIRichTextParser::IsPunctuation(char32_t c) {
    // Built at the first call and kept.
    static const Regex punctuation(R"([\[【】\]~!！@#,，\.。？\?])");
    std::string text;
    AppendCodePoint(text, c);
    return punctuation.IsMatch(text);
}

std::string UIRichTextParser::GetLog() {
    return "为了避免不必要的性能消耗，富文本的log被屏蔽了=、=";
}

}  // namespace kavo::KavoGame
