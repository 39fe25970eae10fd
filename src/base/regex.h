#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavo {

struct RegexMatch {
    /// The whole match.
    const std::string& Text() const { return m_groups[0]; }
    size_t End() const { return m_offset + Text().size(); }

    /// In bytes; `Utf16Length` of the text before it gives the position that scripts see.
    size_t m_offset = 0;
    /// The whole match, then each group; one that took no part is empty.
    std::vector<std::string> m_groups;
};

/// A compiled regular expression over UTF-8 text, in which `\w`, `\d` and `\s` cover all of Unicode. Any thread may
/// use it. A search that backtracks beyond reason raises `Error` instead of hanging the game.
class Regex {
public:
    /// Raises `FormatError` for a malformed pattern.
    explicit Regex(std::string_view pattern);

    /// Whether it matches somewhere.
    bool IsMatch(std::string_view text) const;
    /// The first match at or after the byte `from`.
    std::optional<RegexMatch> Match(std::string_view text, size_t from = 0) const;
    /// All matches from left to right, empty ones included.
    std::vector<RegexMatch> Matches(std::string_view text) const;

    /// `replacement` is taken literally.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string ReplaceFirst(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replacement) const;

private:
    struct Program;
    std::shared_ptr<const Program> m_program;
};

}  // namespace kavo
