/*
 * Walks a Node tree recursively and appends its JSON text to one string. Write sends containers to
 * WriteContainer, which calls Write again for each entry, and handles scalars itself. A false
 * result passes straight up through the recursion, and String then drops the partial text. Depth
 * and the set of containers already met are shared by the whole walk, so a Writer serves one tree.
 */
#include "core/json/printer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <fmt/format.h>

#include "base/number_format.h"

namespace kavo::TinyJSON::Printer {
namespace {

class Writer {
public:
    explicit Writer(bool pretty) : m_pretty(pretty) {}

    bool Write(const Node& node) {
        if (node.IsArray())
            return WriteContainer(node.AsArray(), '[', ']');
        if (node.IsTable())
            return WriteContainer(node.AsTable(), '{', '}');
        if (node.IsString())
            WriteString(node.AsString());
        else if (node.IsBool())
            m_text += node.AsBool() ? "true" : "false";
        else if (node.GetKind() == Node::Kind::DOUBLE)
            WriteDouble(node.AsNumber());
        else
            m_text += node.ToString();
        // ToString adds nothing for NONE, so this result is what makes the print fail.
        return node.IsAny();
    }

    std::string TakeText() { return std::move(m_text); }

private:
    bool Write(const Node::Table::value_type& member) {
        WriteString(member.first);
        m_text += m_pretty ? ": " : ":";
        return Write(member.second);
    }

    template <class Container>
    bool WriteContainer(const Container& entries, char opener, char closer) {
        // Containers are known by address and never leave the set, so one that contains itself
        // stops here, and so does one that appears twice side by side. The depth test allows 256
        // nested levels.
        if (m_depth == kMaxDepth || !m_written.insert(&entries).second)
            return false;
        m_text += opener;
        ++m_depth;
        bool first = true;
        for (const auto& entry : entries) {
            if (!std::exchange(first, false))
                m_text += ',';
            BreakLine();
            if (!Write(entry))
                return false;
        }
        --m_depth;
        // An empty container stays "[]" or "{}" even in pretty mode. The depth is already lowered,
        // so the closer lines up with the line that opened it.
        if (!entries.empty())
            BreakLine();
        m_text += closer;
        return true;
    }

    /// JSON has no word for the infinities or not-a-number: they are written as the nearest number that reads back
    /// finite, and as null. Fifteen digits round the largest doubles up past the largest one.
    void WriteDouble(double value) {
        static constexpr double kLargestWritten = 1.79769313486231e308;
        // Tested first because std::clamp does not catch not-a-number, for which its comparisons
        // are false.
        if (std::isnan(value))
            m_text += "null";
        else
            m_text += FormatDouble(std::clamp(value, -kLargestWritten, kLargestWritten));
    }

    void BreakLine() {
        if (m_pretty)
            m_text.append(1, '\n').append(m_depth, '\t');
    }

    void WriteString(std::string_view text) {
        constexpr std::string_view kEscaped = "\"\\\b\t\n\f\r";
        constexpr std::string_view kLetters = "\"\\btnfr";
        m_text += '"';
        for (const char c : text) {
            if (static_cast<uint8_t>(c) >= 0x20 && c != '"' && c != '\\')
                m_text += c;
            else if (const size_t index = kEscaped.find(c); index != std::string_view::npos)
                m_text += {'\\', kLetters[index]};
            else
                m_text += fmt::format("\\u{:04X}", static_cast<int>(c));
        }
        m_text += '"';
    }

    bool m_pretty;
    size_t m_depth = 0;
    std::string m_text;
    std::unordered_set<const void*> m_written;
};

}  // namespace

std::optional<std::string> String(const Node& node, bool pretty) {
    Writer writer(pretty);
    if (!writer.Write(node))
        return std::nullopt;
    return writer.TakeText();
}

}  // namespace kavo::TinyJSON::Printer
