#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Runs the stage's game events: moves, waits, shots and cut-scenes triggered by the logic. Registered by name at the
/// fight's start-up; its work is not built yet.
class GameEventMgr final : public ServerSingleton<GameEventMgr> {};

}  // namespace kavo
