#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// The fight's music and sound effects. Registered by name at the fight's start-up; its work is not built yet.
class SoundMgr final : public ServerSingleton<SoundMgr> {};

}  // namespace kavo
