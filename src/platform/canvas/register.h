#pragma once

#include "platform/engine/fwd.h"

namespace kavo::canvas {

/// Registers the canvas components, their input step and their script bindings.
void RegisterCanvas(script::Module& lua);

}  // namespace kavo::canvas
