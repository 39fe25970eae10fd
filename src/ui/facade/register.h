#pragma once

#include "platform/engine/fwd.h"

namespace kavo {

/// Registers the facade's script bindings.
void RegisterFacade(script::Module& lua);

}  // namespace kavo
