#pragma once

#include "platform/engine/fwd.h"

namespace kavo::pathfinding {

/// Registers the path grid, the seeker and the steering mover for templates.
void RegisterPathfinding(script::Module& lua);

}  // namespace kavo::pathfinding
