#pragma once

#include "platform/engine/fwd.h"

namespace kavo {

/// Registers the window framework's components and script bindings.
void RegisterFramework(script::Module& lua);

}  // namespace kavo
