#pragma once

#include "platform/engine/fwd.h"

namespace kavo::behaviour {

/// Registers the behaviour tree component and binds trees and tasks.
void RegisterBehaviour(script::Module& lua);

}  // namespace kavo::behaviour
