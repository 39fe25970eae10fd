/*
 * Wraps PCRE2 for searching and replacing in UTF-8 text. The constructor compiles a pattern into a
 * `Program`, which copies of a `Regex` share and no search changes. `Match` is the one place that
 * runs a search; `Matches` calls it repeatedly, and both forms of `Replace` build on `Matches`.
 * Offsets are bytes throughout.
 */
#include "base/regex.h"

// PCRE2 needs this before its header is included: it selects the functions that work on 8-bit
// units.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include "base/bytes.h"
#include "base/error.h"
#include "base/utf16.h"

namespace kavo {
namespace {

// Caps the backtracking of one search; going beyond it makes `pcre2_match` return a negative code,
// which `Match` raises as `Error`.
constexpr uint32_t kMatchLimit = 2'000'000;
// PCRE2 counts this in KiB, so it comes to 32 MiB.
constexpr uint32_t kHeapLimitKib = 32 * 1024;

template <auto Free>
struct FreeWith {
    void operator()(auto* pointer) const { Free(pointer); }
};

std::string ErrorText(int code) {
    Bytes text(256, '\0');
    // The call returns the length of the text, or a negative code on failure, which leaves an
    // empty string.
    text.resize(std::max(0, pcre2_get_error_message(code, UnsignedMutable(text), text.size())));
    return text;
}

/// PCRE2 refuses the null pointer that an empty view may hold.
const uint8_t* Subject(std::string_view text) {
    return Unsigned(text.empty() ? "" : text);
}

}  // namespace

struct Regex::Program {
    std::unique_ptr<pcre2_code, FreeWith<pcre2_code_free>> m_code;
    std::unique_ptr<pcre2_match_context, FreeWith<pcre2_match_context_free>> m_limits;
};

Regex::Regex(std::string_view pattern) {
    auto program = std::make_shared<Program>();
    int error = 0;
    size_t error_offset = 0;
    // Broken UTF-8 in a searched text is allowed and simply does not match. `\C` is refused in
    // patterns because it matches a single byte and could split a character.
    program->m_code.reset(pcre2_compile(Subject(pattern), pattern.size(),
                                        PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C,
                                        &error, &error_offset, nullptr));
    if (!program->m_code)
        throw FormatError(fmt::format("pattern \"{}\" at {}: {}", pattern, error_offset, ErrorText(error)));
    program->m_limits.reset(pcre2_match_context_create(nullptr));
    pcre2_set_match_limit(program->m_limits.get(), kMatchLimit);
    pcre2_set_heap_limit(program->m_limits.get(), kHeapLimitKib);
    m_program = std::move(program);
}

bool Regex::IsMatch(std::string_view text) const {
    return Match(text).has_value();
}

std::optional<RegexMatch> Regex::Match(std::string_view text, size_t from) const {
    // A `from` equal to the size is still searched, since an empty match can lie at the very end.
    if (from > text.size())
        return std::nullopt;
    // Made anew for each search, so that threads sharing the program do not share results.
    const std::unique_ptr<pcre2_match_data, FreeWith<pcre2_match_data_free>> data(
        pcre2_match_data_create_from_pattern(m_program->m_code.get(), nullptr));
    // The whole text is passed along with the offset, so look-behind and `\b` see what precedes
    // `from`.
    const int result = pcre2_match(m_program->m_code.get(), Subject(text), text.size(), from, 0, data.get(),
                                   m_program->m_limits.get());
    if (result == PCRE2_ERROR_NOMATCH)
        return std::nullopt;
    if (result < 0)
        throw Error("regular expression: " + ErrorText(result));

    const size_t* bounds = pcre2_get_ovector_pointer(data.get());
    RegexMatch match{bounds[0], std::vector<std::string>(pcre2_get_ovector_count(data.get()))};
    // `result` is one more than the highest group that took part. With "(a)|(b)|(c)" on "b" it is
    // 3: group 1 is unset, group 2 is "b", and group 3 is not visited and stays empty.
    for (int group = 0; group < result; ++group, bounds += 2)
        if (bounds[0] != PCRE2_UNSET)
            match.m_groups[group] = text.substr(bounds[0], bounds[1] - bounds[0]);
    return match;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    size_t from = 0;
    while (std::optional<RegexMatch> match = Match(text, from)) {
        // Taken before the match is moved from, as `End` reads its text.
        std::string_view rest = text.substr(match->End());
        const bool is_empty = match->Text().empty();
        matches.push_back(std::move(*match));
        if (is_empty && rest.empty())
            break;
        // An empty match must step over one whole character, or the next search would find it
        // again forever. "x*" on "axb" gives matches at 0, 1, 2 and 3, of which only the one at 1
        // holds text.
        if (is_empty)
            TakeCodePoint(rest);
        from = text.size() - rest.size();
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [&](const RegexMatch&) { return std::string(replacement); });
}

std::string Regex::ReplaceFirst(std::string_view text, std::string_view replacement) const {
    std::string result(text);
    if (const std::optional<RegexMatch> match = Match(text))
        result.replace(match->m_offset, match->Text().size(), replacement);
    return result;
}

std::string Regex::Replace(std::string_view text,
                           const std::function<std::string(const RegexMatch&)>& replacement) const {
    std::string result;
    size_t copied = 0;
    // Matches are found in the original text, so what a replacement inserts is not searched. Each
    // round copies the gap since the last match, then the replacement: "a1b22" with `\d+` and "-"
    // becomes "a-b-".
    for (const RegexMatch& match : Matches(text)) {
        result.append(text, copied, match.m_offset - copied).append(replacement(match));
        copied = match.End();
    }
    return result.append(text, copied);
}

}  // namespace kavo
