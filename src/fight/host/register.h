#pragma once

#include "platform/engine/fwd.h"

namespace kavo {

/// Registers the fight's components and script bindings, of every side.
void RegisterFight(script::Module& lua);

}  // namespace kavo
