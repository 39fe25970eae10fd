/*
 * Turns JSON text into a Node tree in one pass, without recursion. Scanner consumes characters and
 * yields strings, numbers and keywords; Reader looks at the first character of each word, asks
 * Scanner for the rest and attaches the result to the innermost open container. A stack of open
 * containers, each with the kind of word it expects next, enforces the grammar. The first bad word
 * ends the read with NONE. Load and LoadComplete differ only in how they treat containers still on
 * the stack at the end.
 */
#include "core/json/parser.h"

#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <optional>

#include <utf8.h>

namespace kavo::TinyJSON::Parser {
namespace {

constexpr int64_t kMaxPowerOfTen = 308;
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The table holds 1e0 to 1e308, parsed from text instead of multiplied up, so rounding errors do
// not pile up. Negative exponents divide by the positive power; beyond the table the result is
// infinity or zero.
double PowerOfTen(int64_t exponent) {
    static const auto kPowers = [] {
        std::array<double, kMaxPowerOfTen + 1> powers{};
        for (size_t i = 0; i < powers.size(); ++i) {
            const std::string text = "1e" + std::to_string(i);
            std::from_chars(text.data(), text.data() + text.size(), powers[i]);
        }
        return powers;
    }();
    if (exponent > kMaxPowerOfTen)
        return std::numeric_limits<double>::infinity();
    if (exponent < -kMaxPowerOfTen)
        return 0;
    return exponent >= 0 ? At(kPowers, exponent) : 1 / At(kPowers, -exponent);
}

template <class Integer>
Integer SaturatedValue(std::string_view digits) {
    // std::from_chars leaves its target untouched when the number is out of range, so the preset
    // maximum is the result for too many digits. Callers pass at least one digit, and digits only.
    Integer value = std::numeric_limits<Integer>::max();
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Picks the narrowest kind by magnitude: 7 becomes UINT, -7 INT and 4294967296 LONG. Because the
// magnitude saturates at the int64_t maximum, negating it cannot overflow.
Node IntegerNode(bool negative, std::string_view digits) {
    const auto magnitude = SaturatedValue<int64_t>(digits);
    if (negative)
        return std::in_range<int32_t>(magnitude) ? Node::NewInt(static_cast<int32_t>(-magnitude))
                                                 : Node::NewLong(-magnitude);
    return std::in_range<uint32_t>(magnitude) ? Node::NewUInt(static_cast<uint32_t>(magnitude))
                                              : Node::NewLong(magnitude);
}

// Mantissa times a power of ten is not correctly rounded, but it is what every other client computes.
Node FloatNode(bool negative, std::string_view whole, std::string_view fraction, int64_t exponent) {
    // Both digit runs form one whole number, and the fraction's length is taken off the exponent.
    // For 12.5e-1 the mantissa is 125 and the exponent -1 - 1 = -2, giving 125 * 0.01 = 1.25.
    double mantissa = 0;
    for (const std::string_view digits : {whole, fraction})
        for (const char digit : digits)
            mantissa = mantissa * 10 + (digit - '0');
    // Zero stays zero whatever its exponent: times an overflowing power of ten it would be NaN.
    const double scale = mantissa == 0 ? 1 : PowerOfTen(exponent - std::ssize(fraction));
    // Subtracting from 0 instead of negating makes "-0.0" a positive zero.
    return Node::NewNumber((negative ? 0 - mantissa : mantissa) * scale);
}

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsControl(char c) {
    // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
    // negative and pass for control characters.
    return static_cast<uint8_t>(c) < 0x20;
}

/// Cuts the text into words. Each reader starts at its word's first byte and gives NONE or false for a bad word.
class Scanner {
public:
    // With the text cut at its first zero byte, a '\0' from Peek can only mean the end.
    explicit Scanner(std::string_view text) : m_rest(text.substr(0, text.find('\0'))) {}

    char Peek() const { return m_rest.empty() ? '\0' : m_rest.front(); }

    char Take() {
        const char c = Peek();
        // Removes nothing at the end, so Take may be called there repeatedly and keeps giving
        // '\0'.
        m_rest.remove_prefix(c != '\0');
        return c;
    }

    bool Skip(char wanted) { return Peek() == wanted && Take(); }

    bool SkipComment() {
        if (!Skip("/*"))
            return false;
        // At the end of the text Take gives '\0', which is a control character and not white, so
        // an unclosed comment fails instead of looping forever.
        while (!Skip("*/"))
            if (const char c = Take(); IsControl(c) && !IsWhite(c))
                return false;
        return true;
    }

    bool ReadString(std::string& text) {
        text.clear();
        Take();
        for (;;) {
            // The run stops at a quote, a backslash, a control character or the end. The last two
            // match neither Skip below, so a raw line break or a missing closing quote fails the
            // string.
            text += TakeWhile([](char c) { return c != '"' && c != '\\' && !IsControl(c); });
            if (Skip('"'))
                break;
            if (!Skip('\\') || !ReadEscape(text))
                return false;
        }
        // Checked once the whole string is assembled; malformed bytes are replaced and do not fail
        // the read.
        if (!utf8::is_valid(text))
            text = utf8::replace_invalid(text);
        return true;
    }

    /// A number, true, false or null.
    Node ReadBareWord() {
        Node node = ReadKeywordOrNumber();
        const char next = Peek();
        // Refuses words that merely begin well, such as "truex" or "12abc". A colon is not in the
        // list, so a number or keyword cannot serve as a name.
        const bool ended = next == ',' || next == '}' || next == ']' || next == '/' || next == '\0' || IsWhite(next);
        return ended ? node : Node();
    }

private:
    bool Skip(std::string_view wanted) {
        if (!m_rest.starts_with(wanted))
            return false;
        m_rest.remove_prefix(wanted.size());
        return true;
    }

    template <class Test>
    std::string_view TakeWhile(Test test) {
        const std::string_view run(m_rest.begin(), std::find_if_not(m_rest.begin(), m_rest.end(), test));
        m_rest.remove_prefix(run.size());
        return run;
    }

    std::string_view TakeDigits() {
        return TakeWhile([](char c) { return c >= '0' && c <= '9'; });
    }

    Node ReadKeywordOrNumber() {
        if (Skip("true"))
            return Node::NewBool(true);
        if (Skip("false"))
            return Node::NewBool(false);
        return Skip("null") ? Node::NewNull() : ReadNumber();
    }

    Node ReadNumber() {
        const bool negative = Skip('-');
        const std::string_view whole = TakeDigits();
        // Refuses a missing whole part, as in "-" or ".5", and leading zeros, as in "012"; a
        // single "0" passes.
        if (whole.empty() || (whole.size() > 1 && whole[0] == '0'))
            return {};
        std::string_view fraction;
        if (Skip('.') && (fraction = TakeDigits()).empty())
            return {};
        if (!Skip('e') && !Skip('E'))
            return fraction.empty() ? IntegerNode(negative, whole) : FloatNode(negative, whole, fraction, 0);

        const bool shrinks = !Skip('+') && Skip('-');
        const std::string_view digits = TakeDigits();
        if (digits.empty() || (whole == "0" && fraction.empty()))
            return {};
        // Saturated as 32 bits but kept in 64, so that negating it or subtracting the fraction's
        // length cannot overflow.
        const int64_t exponent = SaturatedValue<int32_t>(digits);
        return FloatNode(negative, whole, fraction, shrinks ? -exponent : exponent);
    }

    bool ReadEscape(std::string& text) {
        constexpr std::string_view kLetters = "\"\\/bfnrt";
        constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
        if (Skip('u'))
            return ReadUnicodeEscape(text);
        // The two strings run in parallel: 'n' is found at 5, where kMeanings holds the line feed.
        // At the end of the text Take gives '\0', which is not found.
        const size_t index = kLetters.find(Take());
        if (index == std::string_view::npos)
            return false;
        text += kMeanings[index];
        return true;
    }

    std::optional<char32_t> ReadCodeUnit() {
        constexpr size_t kDigits = 4;
        uint16_t unit = 0;
        const char* begin = m_rest.data();
        // The pointer must have passed all four characters, since from_chars would also accept
        // fewer digits, as in "12G4".
        if (m_rest.size() < kDigits || std::from_chars(begin, begin + kDigits, unit, 16).ptr != begin + kDigits)
            return std::nullopt;
        m_rest.remove_prefix(kDigits);
        return unit;
    }

    bool ReadUnicodeEscape(std::string& text) {
        const auto is_high = [](char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; };
        const auto is_low = [](char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; };
        const std::optional<char32_t> unit = ReadCodeUnit();
        if (!unit)
            return false;
        // A surrogate without its partner becomes the replacement character, because utf8::append
        // throws on a surrogate.
        char32_t character = is_high(*unit) || is_low(*unit) ? kReplacementCharacter : *unit;
        // Works on a copy, so a second escape that is not a low surrogate stays unread and is
        // handled on its own. For D83D and DE00 the sum is 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (Scanner ahead = *this; is_high(*unit) && ahead.Skip("\\u")) {
            if (const char32_t low = ahead.ReadCodeUnit().value_or(0); is_low(low)) {
                character = 0x10000 + ((*unit - 0xD800) << 10) + (low - 0xDC00);
                *this = ahead;
            }
        }
        utf8::append(character, text);
        return true;
    }

    std::string_view m_rest;
};

/// Checks each word against the innermost open container and builds the tree.
class Reader {
public:
    explicit Reader(std::string_view text) : m_scanner(text) {}

    Node Read() {
        while (m_scanner.Peek() != '\0')
            if (!ReadWord())
                return {};
        return m_root;
    }

    bool HasOpenContainer() const { return !m_open.empty(); }

private:
    // FirstName and FirstValue differ from Name and Value in allowing the container to close at
    // once: "[]" passes, but "[1,]" fails.
    enum class Expect { FirstName, Name, Colon, FirstValue, Value, Separator };

    struct OpenContainer {
        Node m_node;
        Expect m_expect;
    };

    bool ReadWord() {
        const char first = m_scanner.Peek();
        if (IsWhite(first))
            return m_scanner.Take();
        switch (first) {
            case '/':
                return m_scanner.SkipComment();
            case '"':
                return ReadString();
            case '{':
                return m_scanner.Take() && Open(Node::NewTable(), Expect::FirstName);
            case '[':
                return m_scanner.Take() && Open(Node::NewArray(), Expect::FirstValue);
            case '}':
            case ']':
            case ',':
            case ':':
                return m_scanner.Take() && (m_open.empty() || Punctuate(first));
            default:
                return Attach(m_scanner.ReadBareWord());
        }
    }

    bool ReadString() {
        if (!m_open.empty() && (Expects(Expect::FirstName) || Expects(Expect::Name))) {
            // The name waits in m_key until its value is attached. Attach uses it for a nested
            // container before that container's own names overwrite it.
            m_open.back().m_expect = Expect::Colon;
            return m_scanner.ReadString(m_key);
        }
        std::string text;
        return m_scanner.ReadString(text) && Attach(Node::NewString(std::move(text)));
    }

    bool Punctuate(char mark) {
        const bool in_table = m_open.back().m_node.IsTable();
        if (mark == ':')
            return Advance(Expect::Colon, Expect::Value);
        if (mark == ',')
            return Advance(Expect::Separator, in_table ? Expect::Name : Expect::Value);
        // Worked out before the pop, because Expects reads the top of the stack.
        const bool may_close = Expects(Expect::Separator) || Expects(Expect::FirstName) || Expects(Expect::FirstValue);
        m_open.pop_back();
        return may_close && mark == (in_table ? '}' : ']');
    }

    bool Open(Node container, Expect first) {
        // Attached to the parent before the push, while the parent is still the top. The tree and
        // the stack then share one container, so later entries appear in both.
        if (m_open.size() == kMaxDepth || !Attach(container))
            return false;
        m_open.push_back({std::move(container), first});
        return true;
    }

    bool Attach(Node node) {
        if (!node.IsAny())
            return false;
        // Only one value may stand outside containers: in "1 2" the second finds m_root already
        // filled and fails.
        if (m_open.empty())
            return !std::exchange(m_root, std::move(node)).IsAny();
        if (!Advance(Expect::Value, Expect::Separator) && !Advance(Expect::FirstValue, Expect::Separator))
            return false;
        Node& container = m_open.back().m_node;
        if (container.IsTable())
            container.Set(m_key, std::move(node));
        else
            container.AsArray().push_back(std::move(node));
        return true;
    }

    // Needs an open container; callers check m_open first.
    bool Expects(Expect what) const { return m_open.back().m_expect == what; }

    bool Advance(Expect from, Expect to) {
        if (!Expects(from))
            return false;
        m_open.back().m_expect = to;
        return true;
    }

    Scanner m_scanner;
    Node m_root;
    std::vector<OpenContainer> m_open;
    std::string m_key;
};

}  // namespace

Node Load(std::string_view text) {
    return Reader(text).Read();
}

Node LoadComplete(std::string_view text) {
    Reader reader(text);
    const Node root = reader.Read();
    // For "[1" Load gives an array of one element, while this gives NONE.
    return reader.HasOpenContainer() ? Node() : root;
}

}  // namespace kavo::TinyJSON::Parser
