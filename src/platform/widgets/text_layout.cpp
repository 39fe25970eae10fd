/*
 * Breaks a text into lines and gives each character its place. ReadItems() first takes the tags
 * out and leaves items that point into the given text. Run() then picks line ends by the room and
 * the line limit, and adding a line copies its items to the layout with indexes into the processed
 * text. The given text is copied along up to m_copied, tags included, so the copying has to keep
 * step with the placing.
 */
#include "platform/widgets/text_layout.h"

#include "base/arithmetic.h"
#include "base/utf16.h"
#include "platform/engine/html_color.h"

namespace kavo::widgets {
namespace {

// AddCutLine() reserves the width of exactly two dots, so a change here needs one there.
constexpr std::u16string_view kEllipsis = u"..";
// sizeof counts the closing zero, so this is 8.
constexpr size_t kLongestTag = sizeof("RRGGBBAA") - 1;
/// So that a width which was rounded from a measured one still holds its text.
constexpr float kTolerance = 0.01f;

/// Follows the tags of a text from left to right.
class Markup {
public:
    explicit Markup(const TextSettings& settings)
        : m_base(settings.m_style), m_brackets(settings.m_markup), m_color_tags(settings.m_color_tags) {}

    /// The length of the tag at the start of `text`, which takes effect; 0 when there is none.
    size_t Read(std::u16string_view text) {
        if (m_color_tags && text.starts_with(u'<'))
            return ReadColorTag(text);
        if (!m_brackets)
            return 0;
        // The search covers the bracket, at most eight characters and the closing bracket;
        // anything longer is plain text. For "[b]" the bracket closes at 2, "b" is applied and the
        // length is 3.
        const size_t close = text.starts_with(u'[') ? text.substr(0, kLongestTag + 2).find(u']') : text.npos;
        return close != text.npos && Apply(FromUtf16(text.substr(1, close - 1))) ? close + 1 : 0;
    }

    TextItem::Look Look() const {
        // Bit 1 is bold and bit 2 is italic. Tags only add to the style of the settings: a base of
        // 2 inside [b] gives 3, and [/i] does not take away an italic base.
        const int32_t style = static_cast<int32_t>(m_base) & 3;
        return {m_colors.empty() ? std::nullopt : std::optional(m_colors.back()),
                static_cast<FontStyle>(style | (m_bold ? 1 : 0) | (m_italic ? 2 : 0)), m_underline};
    }

private:
    // Returns false for content that is no tag, and the brackets then stay visible. The flags do
    // not nest: one [/b] ends any number of [b].
    bool Apply(std::string_view tag) {
        const bool opens = !tag.starts_with('/');
        const std::string_view name = tag.substr(opens ? 0 : 1);
        if (bool* flag = name == "b" ? &m_bold : name == "i" ? &m_italic : name == "u" ? &m_underline : nullptr) {
            *flag = opens;
            return true;
        }
        // Counts as a tag even when no colour is open, so it does not show up as text.
        if (tag == "-") {
            if (!m_colors.empty())
                m_colors.pop_back();
            return true;
        }
        // Other lengths do not reach the parser, so "[FF0]" stays text.
        const auto color = tag.size() == 6 || tag.size() == 8 ? ParseHtmlColor("#" + std::string(tag)) : std::nullopt;
        if (color)
            m_colors.push_back(*color);
        return color.has_value();
    }

    size_t ReadColorTag(std::u16string_view text) {
        constexpr std::u16string_view kOpen = u"<color=#";
        constexpr std::u16string_view kClose = u"</color>";
        if (text.starts_with(kClose)) {
            if (!m_colors.empty())
                m_colors.pop_back();
            return kClose.size();
        }
        const size_t end =
            text.starts_with(kOpen) ? text.substr(0, kOpen.size() + kLongestTag + 1).find(u'>') : text.npos;
        // Wraps round when there is no end, which does no harm because the condition below tests
        // the end first. In "<color=#FF0000>" the end is at 14, which leaves 14 - 8 = 6 digits and
        // a tag length of 15.
        const size_t digits = end - kOpen.size();
        const auto color = end != text.npos && (digits == 6 || digits == 8)
                               ? ParseHtmlColor("#" + FromUtf16(text.substr(kOpen.size(), digits)))
                               : std::nullopt;
        if (!color)
            return 0;
        m_colors.push_back(*color);
        return end + 1;
    }

    FontStyle m_base;
    bool m_brackets;
    bool m_color_tags;
    // The open colours, innermost last, shared by both kinds of tag. When it is empty, the
    // characters have no colour of their own.
    std::vector<Color> m_colors;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
};

// Lays out one text once, since Run() moves the result out. It keeps a view of the text and a
// reference to the settings, so both must outlive it.
class Typesetter {
public:
    Typesetter(std::u16string_view text, const TextSettings& settings) : m_text(text), m_settings(settings) {
        m_layout.m_font = settings.m_font;
        m_layout.m_font_size = std::max(settings.m_size, 0);
        m_layout.m_line_height = engine::GetFontMetrics().LineHeight(settings.m_font, m_layout.m_font_size);
        m_layout.m_line_pitch = m_layout.m_line_height + settings.m_spacing.y;
    }

    TextLayout Run() && {
        ReadItems();
        const int32_t last_line = LineLimit() - 1;
        for (size_t next = 0;;) {
            const bool last = CountOf(m_layout.m_line_widths) == last_line;
            // Words are kept whole except on the last permitted line, which is filled up to its
            // edge because the rest is cut anyway.
            const size_t end = LineEnd(next, !last);
            if (end == m_items.size()) {
                // An empty text comes here at once and still gets a line of width 0, which the
                // maximum below needs. The copy after it picks up tags that follow the last item.
                AddLine(next, end);
                CopyUpTo(m_text.size());
                break;
            }
            if (last) {
                AddCutLine(next, end);
                break;
            }
            AddLine(next, end);
            next = Break(end);
        }
        m_layout.m_shown_length = static_cast<int32_t>(m_copied);
        // The spacing after the last line does not count: three lines of height 20 with a spacing
        // of 4 take 3 * 24 - 4 = 68.
        m_layout.m_size = {
            std::ranges::max(m_layout.m_line_widths),
            m_layout.m_line_pitch * static_cast<float>(m_layout.m_line_widths.size()) - m_settings.m_spacing.y};
        return std::move(m_layout);
    }

private:
    void ReadItems() {
        Markup markup(m_settings);
        for (size_t at = 0; at < m_text.size();) {
            // The look is taken when the item is read, so a tag affects only what comes after it.
            if (const size_t tag = markup.Read(m_text.substr(at)))
                at += tag;
            else
                at += static_cast<size_t>(m_items.emplace_back(ReadItem(at, markup.Look())).m_length);
        }
    }

    TextItem ReadItem(size_t at, const TextItem::Look& look) const {
        TextItem item{.m_character = m_text[at], .m_look = look, .m_index = static_cast<int32_t>(at)};
        const Symbol* symbol = m_settings.m_emoji ? m_settings.m_emoji->MatchEmoji(m_text, item.m_index) : nullptr;
        // A symbol without an advance is treated as a character, which also keeps the division
        // below from dividing by zero. An emoji advances by the font size and its picture is
        // scaled to match: at size 16, a width of 40 with an advance of 32 becomes 20.
        if (symbol && symbol->Length() > 0 && symbol->m_advance > 0) {
            item.m_length = std::min(symbol->Length(), CountOf(m_text) - item.m_index);
            item.m_advance = static_cast<float>(m_layout.m_font_size);
            item.m_picture = {symbol->m_size * item.m_advance / symbol->m_advance, symbol->m_uv};
            return item;
        }
        // Joins a surrogate pair into one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. A first half at the very end of the text stays an item of one unit.
        if ((item.m_character & 0xFC00) == 0xD800 && at + 1 < m_text.size()) {
            item.m_length = 2;
            item.m_character = 0x10000 + ((item.m_character & 0x3FF) << 10) + (m_text[at + 1] & 0x3FF);
        }
        // Control characters, line breaks among them, take no width.
        item.m_advance = item.m_character < ' ' ? 0 : Advance(item.m_character, look);
        return item;
    }

    float Advance(char32_t character, const TextItem::Look& look) const {
        return engine::GetFontMetrics().Advance(m_layout.m_font, character, m_layout.m_font_size, look.m_style);
    }

    int32_t LineLimit() const {
        // The last line needs no spacing after it, so one spacing is added to the room: 68 with a
        // pitch of 24 and a spacing of 4 gives 72 / 24 = 3 lines.
        const float room = m_settings.m_room.y + m_settings.m_spacing.y + kTolerance;
        const int32_t fitting = FloorToInt(m_layout.m_line_pitch > 0 ? room / m_layout.m_line_pitch : kUnlimited);
        return std::max(m_settings.m_max_lines > 0 ? std::min(fitting, m_settings.m_max_lines) : fitting, 1);
    }

    bool Is(size_t item, char32_t character) const {
        // An emoji keeps its first unit as its character, so without the second test it could pass
        // for that character.
        return m_items[item].m_character == character && !m_items[item].m_picture;
    }

    // Looks at the item before as well, so `item` must not be 0. Pictures and wide characters
    // permit a break on either side, other text only at a space.
    bool CanBreakBefore(size_t item) const {
        const auto stands_alone = [](const TextItem& at) {
            return at.m_picture || engine::IsWideCharacter(at.m_character);
        };
        return Is(item, ' ') || stands_alone(m_items[item]) || stands_alone(m_items[item - 1]);
    }

    /// The first item that is not on the line which starts with `first`.
    size_t LineEnd(size_t first, bool keep_words) const {
        float x = 0;
        // While this equals `first` there is no place to break, and a word that is too long is
        // split where the room ends.
        size_t last_break = first;
        for (size_t i = first; i < m_items.size(); ++i) {
            if (Is(i, '\n'))
                return i;
            // Comes before the test of the room, so that a space which no longer fits can itself
            // be the break. With a room of 30 and advances of 10, "ab cd" overflows at "c" and
            // ends at the space, item 2.
            if (i > first && keep_words && CanBreakBefore(i))
                last_break = i;
            // The first item is accepted however wide it is; otherwise a narrow room would give
            // empty lines without end.
            if (i > first && x + m_items[i].m_advance > m_settings.m_room.x + kTolerance)
                return last_break > first ? last_break : i;
            x += m_items[i].m_advance + m_settings.m_spacing.x;
        }
        return m_items.size();
    }

    void CopyUpTo(size_t end) {
        m_layout.m_processed += m_text.substr(m_copied, end - m_copied);
        m_copied = end;
    }

    void AddLine(size_t first, size_t end) {
        m_layout.m_line_widths.push_back(0);
        m_pen = 0;
        for (size_t i = first; i < end; ++i) {
            // Brings along the tags before the item, and must precede Place(), which counts back
            // from the end of the processed text.
            CopyUpTo(static_cast<size_t>(m_items[i].m_index + m_items[i].m_length));
            Place(m_items[i]);
        }
    }

    /// The item's units are the last of the processed text.
    void Place(TextItem item) {
        item.m_index = CountOf(m_layout.m_processed) - item.m_length;
        item.m_line = CountOf(m_layout.m_line_widths) - 1;
        item.m_x = m_pen;
        // Leaves out the spacing after the item. Negative spacing can move the pen below 0, but
        // the width stays at 0 or more.
        m_layout.m_line_widths.back() = std::max(m_pen + item.m_advance, 0.0f);
        m_pen += item.m_advance + m_settings.m_spacing.x;
        m_layout.m_items.push_back(item);
    }

    /// Ends the line before `item` and gives the first item of the next. A space there becomes the line break.
    size_t Break(size_t item) {
        // Copies the tags before the item first, so that the break stands directly before the
        // item.
        CopyUpTo(static_cast<size_t>(m_items[item].m_index));
        m_layout.m_processed += u'\n';
        if (!Is(item, ' ') && !Is(item, '\n'))
            return item;
        // The added break replaces this unit, so it is skipped in the given text. Only one space
        // goes; further ones begin the next line.
        ++m_copied;
        return item + 1;
    }

    // `end` must be an item that exists, which holds because Run() comes here only when items are
    // left over.
    void AddCutLine(size_t first, size_t end) {
        m_layout.m_cut = true;
        if (!m_settings.m_ellipsis)
            return AddLine(first, end);

        const TextItem::Look look = m_items[end].m_look;
        const TextItem dot{.m_character = '.', .m_look = look, .m_advance = Advance('.', look)};
        // Starts with the two dots and the spacing between them. With dots of 4, characters of 10,
        // no spacing and a room of 30, the widths run 8, 18, 28, 38, so two characters are kept.
        // In a very narrow room the dots stand alone.
        float width = 2 * dot.m_advance + m_settings.m_spacing.x;
        size_t kept = first;
        while (kept < end &&
               (width += m_items[kept].m_advance + m_settings.m_spacing.x) <= m_settings.m_room.x + kTolerance)
            ++kept;
        AddLine(first, kept);
        for (const char16_t unit : kEllipsis) {
            // The dots are not from the given text, so m_copied stays put and the shown length
            // leaves them out.
            m_layout.m_processed += unit;
            Place(dot);
        }
    }

    std::u16string_view m_text;
    const TextSettings& m_settings;
    /// With indexes into the given text, and with its line breaks.
    std::vector<TextItem> m_items;
    TextLayout m_layout;
    size_t m_copied = 0;
    float m_pen = 0;
};

}  // namespace

TextLayout LayOutText(std::u16string_view text, const TextSettings& settings) {
    return Typesetter(text, settings).Run();
}

}  // namespace kavo::widgets
