#pragma once

#include "platform/engine/fwd.h"

/// Gives the dragons' shared materials their built-in shaders. False when there is no active renderer to take one.
namespace kavo::ShaderUtil {

/// The first skinned mesh at or below the node.
bool FixDragonModel(Ref<Node> trans);
/// The first plain mesh.
bool FixDragonFence(Ref<Node> trans);

}  // namespace kavo::ShaderUtil
