/*
 * Stores sequences in a prefix tree with one node per UTF-16 unit, where a node with a sprite name
 * ends a valid sequence. Loading also enters the variants with and without selectors, so lookups
 * need no special case for them.
 */
#include "ui/controls/emoji/util_emoji.h"

#include <map>
#include <memory>

#include "base/error.h"

namespace kavo::UtilEmoji {
namespace {

struct EmojiTreeNode {
    EmojiTreeNode& Child(char16_t unit) {
        std::unique_ptr<EmojiTreeNode>& child = Dict[unit];
        if (!child)
            child = std::make_unique<EmojiTreeNode>();
        return *child;
    }

    std::map<char16_t, std::unique_ptr<EmojiTreeNode>> Dict;
    std::optional<std::string> Url;
};

EmojiTreeNode _emojiTree;

void CreateEmojiUrlTree(EmojiTreeNode& root, std::u16string_view key, const std::string& url) {
    if (key.empty())
        return;
    EmojiTreeNode* node = &root;
    for (size_t i = 0; i + 1 < key.size(); ++i) {
        node = &node->Child(key[i]);
        // The shortened key is entered from the root and may drop further selectors in turn, so
        // each combination gets in. The full key goes on here as well.
        if (i > 0 && key[i] == kEmojiSelector)
            CreateEmojiUrlTree(root, std::u16string(key).erase(i, 1), url);
    }
    EmojiTreeNode& last = node->Child(key.back());
    // A key that ends in a selector also marks the node before it; another key gets an extra child
    // for the selector.
    EmojiTreeNode& variant = key.back() == kEmojiSelector ? *node : last.Child(kEmojiSelector);
    last.Url = variant.Url = url;
}

void InnerGetAllEmojis(const EmojiTreeNode& node, const std::u16string& prefix, Table& table) {
    for (const auto& [unit, child] : node.Dict) {
        if (child->Url)
            table.emplace_back(prefix + unit, *child->Url);
        InnerGetAllEmojis(*child, prefix + unit, table);
    }
}

}  // namespace

void InitEmoji(const Table& table) {
    for (const auto& [text, url] : table)
        CreateEmojiUrlTree(_emojiTree, text, url);
}

Table GetBmKeyDict() {
    Table table;
    InnerGetAllEmojis(_emojiTree, {}, table);
    return table;
}

std::optional<std::string_view> GetEmojiUrl(std::u16string_view text, int32_t startIndex, int32_t endIndex,
                                            int32_t& len) {
    std::optional<std::string_view> url;
    len = 0;
    const EmojiTreeNode* node = &_emojiTree;
    for (int32_t i = startIndex; i <= endIndex; ++i) {
        const auto child = node->Dict.find(At(text, i));
        if (child == node->Dict.end())
            break;
        node = child->second.get();
        // The walk goes on after a match, in search of a longer one. If it then breaks off, the
        // last match stands.
        if (node->Url) {
            url = *node->Url;
            len = i - startIndex + 1;
        }
    }
    return url;
}

}  // namespace kavo::UtilEmoji
