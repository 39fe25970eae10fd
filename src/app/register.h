#pragma once

#include "platform/engine/fwd.h"

namespace kavo {

/// Registers the application's components and script bindings.
void RegisterApp(script::Module& lua);

}  // namespace kavo
