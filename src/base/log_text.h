#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/console.h"

/// Text that comes from elsewhere, as a script's does, can be of any size: the log and error messages take only so
/// much of it, so that no text makes a line of the log or an error larger than that.
namespace kavo {

inline constexpr size_t kLongestMessage = 64 * 1024;

/// The text, or its first `longest` bytes, never ending inside a character, with a note of how many bytes were cut.
std::string CutToLength(std::string_view text, size_t longest = kLongestMessage);

namespace console {

/// Writes `stamp` and the text as one line, but only the text makes two lines alike, so that lines that differ in a
/// stamp such as the time alone still count as repeats.
void WriteStamped(Level level, std::string_view stamp, std::string_view text);

}  // namespace console
}  // namespace kavo
