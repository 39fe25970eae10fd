#pragma once

#include "platform/engine/fwd.h"

namespace kavo::engine {

/// Registers the engine's components, asset kinds, per-frame work and script bindings.
void RegisterEngine(script::Module& lua);

void BindMaths(script::Module& lua);
void BindScene(script::Module& lua);
/// Cameras, and the assets and components that the game hands to scripts.
void BindSystems(script::Module& lua);

}  // namespace kavo::engine
