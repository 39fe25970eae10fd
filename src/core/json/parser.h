#pragma once

#include <string_view>

#include "core/json/node.h"

/// Reads JSON text. Beyond the standard it accepts block comments, containers left open at the end, and closing
/// brackets, commas and colons outside any container; it refuses an exponent after a bare zero. A zero byte ends the
/// text. Any thread may read.
namespace kavo::TinyJSON::Parser {

/// A NONE node when the text cannot be read or holds no value.
Node Load(std::string_view text);

/// The same, but a container left open fails the read: for files, where it means that the end was lost.
Node LoadComplete(std::string_view text);

}  // namespace kavo::TinyJSON::Parser
