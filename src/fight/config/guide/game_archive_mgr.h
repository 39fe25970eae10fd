#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// The prologue's checkpoint, kept in the stored preferences. Registered by name at the fight's start-up; its work is
/// not built yet.
class GameArchiveMgr final : public ServerSingleton<GameArchiveMgr> {};

}  // namespace kavo
