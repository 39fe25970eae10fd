#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Runs a stage's shots (waves) in order, each with its start events and completion. Registered by name at the fight's
/// start-up; its work is not built yet.
class GameShotMgr final : public ServerSingleton<GameShotMgr> {};

}  // namespace kavo
