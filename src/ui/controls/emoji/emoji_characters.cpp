/*
 * Decides which characters are emoji and converts between UTF-16 text, code points and sprite
 * names. The tests look at one unit and, where there is one, the unit after it, because characters
 * above 0xFFFF take a surrogate pair. Filtering goes through the text piece by piece and then
 * strips the marks that were attached to the removed emoji. All of it is stateless and independent
 * of the atlas.
 */
#include "base/arithmetic.h"
#include "base/parse.h"
#include "base/text.h"
#include "base/utf16.h"
#include "platform/engine/maths.h"
#include "ui/controls/emoji/default_emoji_provider.h"
#include "ui/controls/emoji/util_emoji.h"

namespace kavo {
namespace {

using UtilEmoji::kEmojiSelector;
constexpr char16_t kTextSelector = 0xFE0E;
constexpr char16_t kJoiner = 0x200D;
constexpr char16_t kKeycap = 0x20E3;

/// Both ends are included.
struct Range {
    // Left implicit so that the table below can list single characters as bare numbers.
    constexpr Range(int32_t only) : Range(only, only) {}
    constexpr Range(int32_t first, int32_t last) : m_first(first), m_last(last) {}
    // The wide parameter takes an unsigned 32-bit code without turning large ones negative.
    constexpr bool Holds(int64_t character) const { return character >= m_first && character <= m_last; }

    int32_t m_first;
    int32_t m_last;
};

constexpr Range kCodePoints{0, 0x10FFFF};
constexpr Range kHighSurrogates{0xD800, 0xDBFF};
constexpr Range kLowSurrogates{0xDC00, 0xDFFF};
constexpr Range kPictographs{0x1D000, 0x1F9FF};

// clang-format off
constexpr Range kSymbols[] = {
    // Latin-1 and punctuation.
    0x00A9, 0x00AE, 0x203C, 0x2049,
    // Letterlike, arrows, technical.
    0x2122, 0x2139, {0x2194, 0x2199}, {0x21A9, 0x21AA}, {0x231A, 0x231B}, 0x2328, 0x23CF, {0x23E9, 0x23F3},
    {0x23F8, 0x23FA},
    // Geometric shapes.
    {0x25AA, 0x25AB}, 0x25B6, 0x25C0, {0x25FB, 0x25FE},
    // Miscellaneous symbols.
    {0x2600, 0x2604}, 0x260E, 0x2611, {0x2614, 0x2615}, 0x2618, 0x261D, 0x2620, {0x2622, 0x2623}, 0x2626, 0x262A,
    {0x262E, 0x262F}, {0x2638, 0x263A}, {0x2648, 0x2653}, 0x2660, 0x2663, {0x2665, 0x2666}, 0x2668, 0x267B, 0x267F,
    {0x2692, 0x2694}, {0x2696, 0x2697}, 0x2699, {0x269B, 0x269C}, {0x26A0, 0x26A1}, {0x26AA, 0x26AB}, {0x26B0, 0x26B1},
    {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, 0x26C8, {0x26CE, 0x26CF}, 0x26D1, {0x26D3, 0x26D4}, {0x26E9, 0x26EA},
    {0x26F0, 0x26F5}, {0x26F7, 0x26FA}, 0x26FD,
    // Dingbats.
    0x2702, 0x2705, {0x2708, 0x270D}, 0x270F, 0x2712, 0x2714, 0x2716, 0x271D, 0x2721, 0x2728, {0x2733, 0x2734}, 0x2744,
    0x2747, 0x274C, 0x274E, {0x2753, 0x2755}, 0x2757, {0x2763, 0x2764}, {0x2795, 0x2797}, 0x27A1, 0x27B0, 0x27BF,
    // More arrows and shapes.
    {0x2934, 0x2935}, {0x2B05, 0x2B07}, {0x2B1B, 0x2B1C}, 0x2B50, 0x2B55,
    // CJK symbols.
    0x3030, 0x303D, 0x3297, 0x3299,
};
// clang-format on

int32_t Combine(char16_t high, char16_t low) {
    // Each surrogate carries ten bits: 0xD83D and 0xDE00 give 0x3D * 0x400 + 0x200 + 0x10000,
    // which is 0x1F600.
    return (high - kHighSurrogates.m_first) * 0x400 + (low - kLowSurrogates.m_first) + 0x10000;
}

bool IsEmoji(char16_t unit, std::optional<char16_t> next) {
    // A high surrogate means nothing alone, so without a following unit it is no emoji.
    if (kHighSurrogates.Holds(unit))
        return next && kPictographs.Holds(Combine(unit, *next));
    // Whatever stands directly before a keycap counts, even a plain digit.
    return next == kKeycap || std::ranges::any_of(kSymbols, [&](Range range) { return range.Holds(unit); });
}

}  // namespace

std::u16string_view DefaultEmojiProvider::PieceAt(std::u16string_view text, size_t index) {
    // `index` must lie inside the text. For a high surrogate that ends it, substr stops there and
    // gives one unit.
    return text.substr(index, kHighSurrogates.Holds(text[index]) ? 2 : 1);
}

bool DefaultEmojiProvider::StringContainsEmoji(std::u16string_view text, int32_t start, std::optional<int32_t> end) {
    const int32_t last = Clamp(end.value_or(CountOf(text) - 1), start, CountOf(text) - 1);
    // The unit after `last` is not consulted, so a pair or keycap that the range cuts in two does
    // not count.
    for (int32_t i = start; i <= last; ++i)
        if (IsEmoji(At(text, i), i < last ? std::optional(At(text, i + 1)) : std::nullopt))
            return true;
    return false;
}

std::u16string DefaultEmojiProvider::FilterEmoji(std::u16string_view text) {
    std::u16string kept;
    for (size_t i = 0; i < text.size(); ++i) {
        if (const std::u16string_view piece = PieceAt(text, i); StringContainsEmoji(piece, 0))
            i += piece.size() - 1;
        else
            kept += text[i];
    }
    // This comes last because joiners and selectors between removed emoji are still in the text. A
    // keycap digit is judged here without its keycap, so "1", 0xFE0F, 0x20E3 leaves "1".
    FilterEmojiAttachedChar(kept);
    return kept;
}

void DefaultEmojiProvider::FilterEmojiAttachedChar(std::u16string& builder) {
    std::erase_if(builder, [](char16_t unit) {
        return unit == kTextSelector || unit == kEmojiSelector || unit == kJoiner || unit == kKeycap;
    });
}

std::u16string DefaultEmojiProvider::GetConvertedString(std::string_view sprite_name) {
    std::string text;
    for (const std::string& piece : Split(sprite_name, '-')) {
        // Surrogates are refused because they are halves of a UTF-16 pair and no characters of
        // their own. "1f468-200d-1f373" passes as three code points and becomes five units.
        const std::optional<uint32_t> code = TryParseHex(piece);
        if (!code || !kCodePoints.Holds(*code) || kHighSurrogates.Holds(*code) || kLowSurrogates.Holds(*code))
            throw FormatError(fmt::format("the emoji \"{}\" is not named after its code points", sprite_name));
        AppendCodePoint(text, *code);
    }
    return ToUtf16(text);
}

std::string DefaultEmojiProvider::ConvertCharStr2Unicode(std::u16string_view textString) {
    std::string list;
    char16_t high = 0;
    for (const char16_t unit : textString) {
        // Taking the stored surrogate out at every step lets it pair only with the unit directly
        // after it.
        const char16_t waiting = std::exchange(high, 0);
        if (waiting && kLowSurrogates.Holds(unit)) {
            list += Dec2hex(static_cast<uint32_t>(Combine(waiting, unit))) + " ";
            continue;
        }
        // The unit that failed to complete the pair is not lost: it is handled below in its own
        // right.
        if (waiting)
            list += "Error in convertChar2CP: surrogate out of range " + Dec2hex(waiting) + "!";
        if (kHighSurrogates.Holds(unit))
            high = unit;
        else
            list += Dec2hex(unit) + " ";
    }
    if (!list.empty())
        list.pop_back();
    return list;
}

std::string DefaultEmojiProvider::GetUnicodeString(std::u16string_view s) {
    return std::string(Before(ConvertCharStr2Unicode(s), " "));
}

std::string DefaultEmojiProvider::Dec2hex(uint32_t n) {
    return fmt::format("{:X}", n);
}

}  // namespace kavo
