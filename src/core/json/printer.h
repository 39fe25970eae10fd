#pragma once

#include <optional>
#include <string>

#include "core/json/node.h"

/// Writes JSON text, compact or indented with tabs. Characters outside ASCII are not escaped. Any thread may print.
namespace kavo::TinyJSON::Printer {

/// Nothing when the tree holds a NONE node, holds one container twice or is too deep.
std::optional<std::string> String(const Node& node, bool pretty = false);

}  // namespace kavo::TinyJSON::Printer
