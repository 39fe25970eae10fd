#pragma once

#include "platform/engine/fwd.h"

namespace kavo {

/// Registers the network's components and script bindings.
void RegisterNet(script::Module& lua);

}  // namespace kavo
