#include "base/uri.h"

#include <fmt/format.h>

#include "base/digest.h"
#include "base/text.h"

namespace kavo {
namespace {

std::string Escape(std::string_view text, std::string_view kept_marks) {
    std::string result;
    for (const char c : text) {
        if (IsAsciiLetter(c) || IsDigit(c) || kept_marks.find(c) != std::string_view::npos)
            result += c;
        else
            result += fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
    return result;
}

}  // namespace

std::string EscapeUri(std::string_view text) {
    return Escape(text, "-._~:/?#[]@!$&'()*+,;=");
}

std::string EscapeUrl(std::string_view text) {
    return Escape(text, "-._~");
}

std::string UnescapeUri(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto byte = text[0] == '%' && text.size() >= 3 ? FromHex(text.substr(1, 2)) : std::nullopt;
        result += byte ? byte->front() : text[0];
        text.remove_prefix(byte ? 3 : 1);
    }
    return result;
}

std::string UnescapeUrl(std::string_view text) {
    return UnescapeUri(ReplaceAll(text, "+", " "));
}

}  // namespace kavo
