#pragma once

#include "platform/engine/fwd.h"

namespace kavo::canvas {

/// Registers the canvas components and their input step.
void RegisterCanvas(script::Module& lua);

}  // namespace kavo::canvas
