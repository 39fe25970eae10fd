#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Carries the frame-sync messages: into the next local frame in single-player play, over the battle connection online.
/// Registered by name at the fight's start-up; its work is not built yet.
class BattleNetRunTime final : public ServerSingleton<BattleNetRunTime> {};

}  // namespace kavo
