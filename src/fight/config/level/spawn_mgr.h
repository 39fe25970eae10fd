#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Spawns the stage's monsters and groups of monsters as its shots ask. Registered by name at the fight's start-up; its
/// work is not built yet.
class SpawnMgr final : public ServerSingleton<SpawnMgr> {};

}  // namespace kavo
