#include "base/log_text.h"

#include <fmt/format.h>

namespace kavo {

std::string CutToLength(std::string_view text, size_t longest) {
    if (text.size() <= longest)
        return std::string(text);
    constexpr size_t kLongestCharacter = 4;
    const auto is_continuation = [&](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    size_t cut = longest;
    // Bytes that are not UTF-8 may all look like continuations: a character has at most three.
    while (cut > 0 && longest - cut < kLongestCharacter - 1 && is_continuation(cut))
        --cut;
    return fmt::format("{}... ({} bytes cut)", text.substr(0, cut), text.size() - cut);
}

}  // namespace kavo
