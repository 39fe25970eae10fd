#pragma once

#include "platform/engine/fwd.h"

namespace kavo {

/// Registers the island battle's components and script bindings.
void RegisterBattle(script::Module& lua);

}  // namespace kavo
