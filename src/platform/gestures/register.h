#pragma once

#include "platform/engine/fwd.h"

namespace kavo::gestures {

/// Registers the gesture manager and the joystick.
void RegisterGestures(script::Module& lua);

}  // namespace kavo::gestures
