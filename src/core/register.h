#pragma once

#include "platform/engine/fwd.h"

namespace kavo {

/// Registers the shared game services' components and script bindings.
void RegisterCore(script::Module& lua);

}  // namespace kavo
