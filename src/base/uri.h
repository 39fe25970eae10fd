#pragma once

#include <string>
#include <string_view>

/// Percent-encoding of UTF-8 text.
namespace kavo {

/// For a whole address: its separators (":", "/", "?", "&", "=", "@", "#", ...) stay, and "%" is escaped.
std::string EscapeUri(std::string_view text);
/// For one name or value inside an address or a form: only letters, digits and "-._~" stay.
std::string EscapeUrl(std::string_view text);

/// Undoes "%XX"; a "%" that starts no such escape stays.
std::string UnescapeUri(std::string_view text);
/// The same, and "+" is a space.
std::string UnescapeUrl(std::string_view text);

}  // namespace kavo
