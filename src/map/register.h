#pragma once

#include "platform/engine/fwd.h"

namespace kavo {

/// Registers the world map's and the city's components and script bindings.
void RegisterMap(script::Module& lua);

}  // namespace kavo
