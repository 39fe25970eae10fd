#pragma once

#include "platform/engine/fwd.h"

namespace kavo {

/// Registers the services' components and script bindings.
void RegisterServices(script::Module& lua);

}  // namespace kavo
