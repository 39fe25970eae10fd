#pragma once

#include "platform/engine/fwd.h"

namespace kavo {

/// Registers the controls' components and script bindings.
void RegisterControls(script::Module& lua);

}  // namespace kavo
