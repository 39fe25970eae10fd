#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/fwd.h"

/// The preview items that an item control can carry in its template: "2:3,1:1" is three items of the objects panel's
/// second child and then one of its first.
namespace kavo::EditorItems {

/// `items`, or one item of each child when that is empty.
std::string OrDefault(std::string_view items, const Node& objects_panel);

/// The template name of each item. Empty entries are skipped; a malformed one raises.
std::vector<std::string> TemplateNames(std::string_view items, const Node& objects_panel);

}  // namespace kavo::EditorItems
