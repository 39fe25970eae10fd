#pragma once

namespace kavo::engine::Physics {

/// While it is off, colliders hear of no contacts. Rays hit them either way.
inline bool g_auto_simulation = true;

}  // namespace kavo::engine::Physics
