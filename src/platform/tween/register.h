#pragma once

#include "platform/engine/fwd.h"

namespace kavo::tween {

/// Binds the tween handle and its enums.
void RegisterTween(script::Module& lua);

}  // namespace kavo::tween
