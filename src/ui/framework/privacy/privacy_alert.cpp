/*
 * Turns a text with marked links into plain text and a list of those links, in one pass over its
 * braces.
 */
#include "ui/framework/privacy/privacy_alert.h"

#include "base/text.h"
#include "base/utf16.h"

namespace kavo::PrivacyAlert {

std::string ParseText(std::string_view text, std::vector<Link>& items) {
    items.clear();
    std::string plain;
    size_t copied = 0;
    for (size_t open = text.find('{'); open != std::string_view::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            break;
        const std::vector<std::string> parts = Split(text.substr(open + 1, close - open - 1), '@');
        // Other text in braces is left as it is, braces included, because `copied` does not move
        // past it.
        if (parts.size() == 2 && TrimView(parts[1]).starts_with("http")) {
            // "ab{c@http}" gives the positions 2 and 9, and the plain text "abc".
            items.push_back(
                {Utf16Length(text.substr(0, open)), Utf16Length(text.substr(0, close)), parts[0], Trim(parts[1])});
            plain.append(text.substr(copied, open - copied)).append(parts[0]);
            copied = close + 1;
        }
        open = text.find('{', close);
    }
    return plain.append(text.substr(copied));
}

}  // namespace kavo::PrivacyAlert
