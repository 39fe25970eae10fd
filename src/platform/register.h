#pragma once

#include "platform/engine/fwd.h"

namespace kavo {

/// Registers the components, asset kinds, per-frame work and script bindings of every platform folder.
void RegisterPlatform(script::Module& lua);

}  // namespace kavo
