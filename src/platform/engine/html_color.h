#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/maths.h"

namespace kavo {

/// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour's name.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace kavo
