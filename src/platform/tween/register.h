#pragma once

#include "platform/engine/fwd.h"

namespace kavo::tween {

/// Lets the frame step the tweens, and binds their handle.
void RegisterTween(script::Module& lua);

}  // namespace kavo::tween
