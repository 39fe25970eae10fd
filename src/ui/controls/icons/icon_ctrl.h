#pragma once

#include <string>

#include "platform/engine/fwd.h"

/// Puts icon textures on nodes.
namespace kavo::IconCtrl {

/// False while no texture is available.
bool LoadIcon(Ref<Node> node, const std::string& icon_name, bool is_default);

}  // namespace kavo::IconCtrl
