#pragma once

#include <cstdint>

#include "platform/engine/fwd.h"

/// Real-time waits for the scripts' coroutines. When one is over, "CheckCoroutine" is called with its handle, at most
/// five frames late; a wait of 0 ends with its frame. Handles are reused.
namespace kavo::LuaWaitSeconds {

/// Needs the managers' node.
void Init(script::State& lua);
int32_t AddWaitSeconds(float interval);
void RemoveWait(int32_t index);
void CheckWait();

}  // namespace kavo::LuaWaitSeconds
