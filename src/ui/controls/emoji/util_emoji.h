#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The prefix tree of all emoji sequences that have been loaded, by UTF-16 units. A "url" is a sprite's name. Sequences
/// are never removed.
namespace kavo::UtilEmoji {

/// Pairs of a sequence and its sprite.
using Table = std::vector<std::pair<std::u16string, std::string>>;

inline constexpr char16_t kEmojiSelector = 0xFE0F;

/// Each sequence also matches without its emoji selectors, and with one at its end.
void InitEmoji(const Table& table);
/// All that the tree accepts.
Table GetBmKeyDict();
/// The sprite and, in `len`, the length of the longest sequence from `startIndex` to at most `endIndex`.
std::optional<std::string_view> GetEmojiUrl(std::u16string_view text, int32_t startIndex, int32_t endIndex,
                                            int32_t& len);

}  // namespace kavo::UtilEmoji
